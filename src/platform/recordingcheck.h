#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// Decides whether a file may become a call's recording before it is imported: a playable audio
// file of a sensible size and length. Backends read the file on a thread of their own and answer
// on the main thread, so that a huge or odd file never holds up a call that is due.
class RecordingCheck
{
public:
    // What a look at the file found.
    struct Findings {
        bool isRegularFile = false;
        qint64 bytes = 0;
        // Has an audio stream that can be decoded.
        bool isPlayableAudio = false;
        // seconds; none when the file does not say
        std::optional<double> duration;
    };

    // Larger than any voice recording of that length needs: 30 minutes of 16-bit 44.1 kHz mono
    // WAV is 159 MB; compressed formats take a tenth of that.
    static constexpr qint64 maximumBytes = 200LL * 1024 * 1024;
    // Far longer than any staged call or scene.
    static constexpr double maximumDuration = 30 * 60;

    // The sentence shown in the picker for a file that cannot be imported, or none.
    [[nodiscard]] static std::optional<QString> refusalFor(const Findings &findings);

    using Answer = std::function<void(const std::optional<QString> &refusal)>;

    virtual ~RecordingCheck() = default;
    // Looks at `url` and calls `answer` on the main thread, later, with refusalFor's verdict.
    virtual void check(const QUrl &url, Answer answer) = 0;
};
