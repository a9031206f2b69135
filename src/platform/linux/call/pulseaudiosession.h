#pragma once

#include "platform/audiosession.h"

// Tags the application's sound streams with a PulseAudio/PipeWire media role, which the sound
// server uses for routing and ducking: "phone" for calls (the earpiece on Linux phones), "music"
// for plain playback. The role is read when the first stream opens, so it is set early.
class PulseAudioSession final : public AudioSession
{
public:
    static constexpr const char *roleVariable = "PULSE_PROP_media.role";

    std::optional<QString> setCategory(Category category, Mode mode, int options) override;
    [[nodiscard]] static QString roleFor(Category category, Mode mode);
};
