#pragma once

#include "platform/audiosession.h"

#include <atomic>

// Tags the application's sound streams with a PulseAudio/PipeWire media role, which the sound
// server uses for routing and ducking: "phone" for calls (the earpiece on Linux phones), "music"
// for plain playback. The sound server learns the role once, when Qt first connects to it, so a
// change after that is refused rather than reported as done.
class PulseAudioSession final : public AudioSession
{
public:
    static constexpr const char *roleVariable = "PULSE_PROP_media.role";

    std::optional<QString> setCategory(Category category, Mode mode, int options) override;
    [[nodiscard]] static QString roleFor(Category category, Mode mode);

    // Called by whatever is about to make Qt connect to the sound server.
    static void noteConnecting();

private:
    static inline std::atomic<bool> s_isConnected = false;
};
