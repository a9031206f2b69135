/*
 * Checks the findings in a fixed order and returns the sentence for the first check that fails; a
 * duration the file does not state passes.
 */
#include "recordingcheck.h"

std::optional<QString> RecordingCheck::refusalFor(const Findings &findings)
{
    if (!findings.isRegularFile) {
        return QStringLiteral("This file can’t be opened.");
    }
    if (findings.bytes > maximumBytes) {
        // With the shown limits the sentences read 200 MB and 30 minutes.
        return QStringLiteral("This file is too large for a call recording (more than %1 MB).")
            .arg(maximumBytes / (1024 * 1024));
    }
    if (!findings.isPlayableAudio) {
        return QStringLiteral("This file isn’t a playable audio file.");
    }
    if (findings.duration && *findings.duration > maximumDuration) {
        return QStringLiteral("This recording is too long for a call (more than %1 minutes).")
            .arg(static_cast<int>(maximumDuration / 60));
    }
    return std::nullopt;
}
