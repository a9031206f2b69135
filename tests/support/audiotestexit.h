#pragma once

#include <cstdio>
#include <cstdlib>

// Debian's Qt 6.4 PulseAudio backend can abort while it tears its engine down at exit
// ("m->io_events_please_scan == 0" in libpulse), after every test has passed and the verdict is
// printed. Tests that play sound leave without that teardown, so the verdict stands.
[[noreturn]] inline void exitAfterAudioTests(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}
