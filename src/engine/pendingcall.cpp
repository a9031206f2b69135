/*
 * Maps a delay to a delivery method with inclusive limits: 5 → Immediate, 12 → Timer, 31 →
 * Notification.
 */
#include "pendingcall.h"

SchedulingMethod schedulingMethodForDelay(double seconds)
{
    if (seconds <= SchedulingLimit::immediate) {
        return SchedulingMethod::Immediate;
    }
    if (seconds <= SchedulingLimit::timer) {
        return SchedulingMethod::Timer;
    }
    return SchedulingMethod::Notification;
}
