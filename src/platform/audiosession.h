#pragma once

#include <QString>

#include <optional>

// How the application's sound mixes with the rest of the system.
class AudioSession
{
public:
    enum class Category { Playback, PlayAndRecord };
    enum class Mode { Default, VoiceChat };
    enum Option : int { MixWithOthers = 1 };

    virtual ~AudioSession() = default;
    // Returns the error text on failure.
    virtual std::optional<QString> setCategory(Category category, Mode mode, int options) = 0;
};
