#pragma once

#include "callers/caller.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

// How a call is delivered, chosen from its delay in seconds. Kept with the pending call for the
// record; delivery itself follows the delay.
enum class SchedulingMethod { Immediate, Timer, Notification };

namespace SchedulingLimit {
// seconds: up to this delay a call needs no background task
inline constexpr double immediate = 5.0;
// seconds: up to this delay the timer is the primary path, beyond it the notification
inline constexpr double timer = 30.0;
} // namespace SchedulingLimit

[[nodiscard]] SchedulingMethod schedulingMethodForDelay(double seconds);

// One scheduled call, waiting for its time.
struct PendingCall {
    Caller caller;
    QDateTime scheduledDate;
    SchedulingMethod method = SchedulingMethod::Immediate;
    std::optional<QUrl> customAudioURL;
    // As given to the scheduler; absent when none was passed.
    std::optional<QString> displayName;

    friend bool operator==(const PendingCall &, const PendingCall &) = default;
};
