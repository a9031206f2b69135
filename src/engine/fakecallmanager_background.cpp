// The keep-alive half of the engine: the wake-up notification and the background task that let
// a scheduled call survive the application leaving the screen.
#include "fakecallmanager.h"

#include "platform/log.h"
#include "platform/runloop.h"
#include "platform/usernotificationcenter.h"

#include <QPointer>

#include <cmath>

namespace {

// Truncates toward zero for log text, e.g. 29.9 gives "29" and -0.5 gives "0".
QString wholeSeconds(double seconds)
{
    return QString::number(static_cast<qint64>(std::trunc(seconds)));
}

} // namespace

// An infinite value or one above foregroundTimeThreshold counts as foreground; callers then log no
// countdown and start no monitoring.
bool FakeCallManager::isForegroundTime(double remaining)
{
    return std::isinf(remaining) || remaining > foregroundTimeThreshold;
}

// Derived only from the call id, so removeWakeupNotification and every later schedule for the same
// call use the same request identifier.
QString FakeCallManager::wakeupIdentifier(const QUuid &id)
{
    return QStringLiteral("wakeup_") + Log::uuid(id);
}

// One category with two actions: triggering opens the application (Foreground), cancelling is
// marked Destructive.
void FakeCallManager::registerNotificationCategories()
{
    const NotificationCategory category{
        wakeupCategory,
        {NotificationAction{triggerCallAction, QStringLiteral("Trigger Call Now"),
                            NotificationAction::Foreground},
         NotificationAction{cancelCallAction, QStringLiteral("Cancel"),
                            NotificationAction::Destructive}}};
    m_services.notificationCenter.setNotificationCategories({category});
    // The timer rings every call while the process runs, so a wake-up must never come first:
    // it is shown only when the call has not rung well after its due second.
    m_services.notificationCenter.setBackupDelay(wakeupBackupDelay);
}

// The shown name falls back to caller.name; userInfo carries the call id as text so the
// notification can be matched to its pending call, and the result of adding is only logged.
void FakeCallManager::scheduleWakeupNotification(const QDateTime &date, const QUuid &id,
                                                 const Caller &caller,
                                                 const std::optional<QString> &displayName)
{
    const QString name = displayName.value_or(caller.name);
    NotificationContent content;
    content.title = QStringLiteral("📞 Scheduled Call Ready");
    content.body = QStringLiteral("Tap to trigger your call from %1").arg(name);
    content.playsDefaultSound = true;
    content.badge = 1;
    content.categoryIdentifier = wakeupCategory;
    content.userInfo = {{QStringLiteral("callID"), Log::uuid(id)},
                        {QStringLiteral("action"), QStringLiteral("trigger_call")},
                        {QStringLiteral("callerName"), name}};

    const NotificationRequest request{wakeupIdentifier(id), content,
                                      CalendarTrigger::matching(date)};
    // The date is captured by value so the log line still has it when the completion runs later.
    m_services.notificationCenter.add(request, [date](const std::optional<QString> &error) {
        if (error) {
            Log::line(QStringLiteral("❌ Failed to schedule notification: %1").arg(*error));
        } else {
            Log::line(QStringLiteral("✅ Notification scheduled for %1").arg(Log::date(date)));
        }
    });
}

void FakeCallManager::removeWakeupNotification(const QUuid &id)
{
    m_services.notificationCenter.removePendingNotificationRequests({wakeupIdentifier(id)});
}

// The badge reset is posted to the run loop while delivered notifications are removed at once;
// pending wake-ups are left in place.
void FakeCallManager::clearDeliveredNotifications()
{
    m_services.runLoop.post([self = QPointer(this)] {
        if (self) {
            self->m_services.application.setBadgeNumber(0);
        }
    });
    m_services.notificationCenter.removeAllDeliveredNotifications();
    Log::line(QStringLiteral("🧹 Notifications cleared"));
}

// Only one task at a time: a second start while an id is held only logs; the expiry handler is
// guarded by QPointer in case the manager is gone.
void FakeCallManager::startBackgroundTask()
{
    if (m_backgroundTaskID != Application::invalidBackgroundTask) {
        Log::line(QStringLiteral("⚠️ Background task already running"));
        return;
    }
    Log::line(QStringLiteral("🔄 Starting background task with monitoring..."));
    m_backgroundTaskID =
        m_services.application.beginBackgroundTask(backgroundTaskName, [self = QPointer(this)] {
            if (self) {
                self->handleBackgroundTaskExpiry();
            }
        });

    const double remaining = m_services.application.backgroundTimeRemaining();
    // In the foreground there is no countdown to watch, so no monitor is started.
    if (isForegroundTime(remaining)) {
        Log::line(QStringLiteral("✅ Background task started (app in foreground)"));
        return;
    }
    Log::line(
        QStringLiteral("✅ Background task started (~%1s available)").arg(wholeSeconds(remaining)));
    startBackgroundTimeMonitor();
}

// Any previous timer is invalidated first, so at most one repeating monitor runs, firing every
// backgroundMonitorInterval seconds.
void FakeCallManager::startBackgroundTimeMonitor()
{
    if (m_backgroundTimeMonitor) {
        m_backgroundTimeMonitor->invalidate();
    }
    m_backgroundTimeMonitor =
        m_services.runLoop.scheduleTimer(backgroundMonitorInterval, true, [self = QPointer(this)] {
            if (self) {
                self->checkBackgroundTime();
            }
        });
}

void FakeCallManager::checkBackgroundTime()
{
    const double remaining = m_services.application.backgroundTimeRemaining();
    if (isForegroundTime(remaining)) {
        return;
    }
    Log::line(QStringLiteral("🔋 Background time remaining: %1s").arg(wholeSeconds(remaining)));
    // Below lowBackgroundTime the wake-ups for pending calls are put in place, so a call survives
    // if the process is suspended.
    if (remaining < lowBackgroundTime) {
        Log::line(QStringLiteral("⚠️ Low background time: %1s - ensuring notification fallback")
                      .arg(wholeSeconds(remaining)));
        ensureNotificationFallback();
    }
}

// The fallback is scheduled before the task is ended, because once it ends the process may be
// suspended and the timers stop.
void FakeCallManager::handleBackgroundTaskExpiry()
{
    const double remaining = m_services.application.backgroundTimeRemaining();
    if (isForegroundTime(remaining)) {
        Log::line(QStringLiteral("⚠️ Background task expiring. Remaining: ∞ (foreground)"));
    } else {
        Log::line(QStringLiteral("⚠️ Background task expiring. Remaining: %1s")
                      .arg(wholeSeconds(remaining)));
    }
    ensureNotificationFallback();
    endBackgroundTask();
}

// For each pending call t is the seconds until it is due, e.g. now 10:00:00 and due 10:00:45 gives
// t = 45; above notificationFallbackMargin a wake-up is scheduled, between 0 and the margin it is
// only logged, and calls already due (t ≤ 0) are skipped.
void FakeCallManager::ensureNotificationFallback()
{
    const QDateTime now = m_services.runLoop.now();
    // Copied: scheduling a notification never changes the pending calls, but stay safe.
    const auto pending = m_pendingCalls;
    for (auto it = pending.cbegin(); it != pending.cend(); ++it) {
        const double t = double(now.msecsTo(it->scheduledDate)) / 1000.0;
        if (t > notificationFallbackMargin) {
            Log::line(QStringLiteral("🔔 Ensuring notification fallback for call in %1s")
                          .arg(wholeSeconds(t)));
            // The name is already resolved to caller.name here, so scheduleWakeupNotification's
            // own fallback is not what decides it.
            scheduleWakeupNotification(it->scheduledDate, it.key(), it->caller,
                                       it->displayName.value_or(it->caller.name));
        } else if (t > 0.0) {
            Log::line(
                QStringLiteral("⏰ Call in %1s - timer should still trigger").arg(wholeSeconds(t)));
        }
    }
}

// A no-op without a task; resetting the id to invalidBackgroundTask lets startBackgroundTask begin
// a fresh one later.
void FakeCallManager::endBackgroundTask()
{
    if (m_backgroundTaskID == Application::invalidBackgroundTask) {
        return;
    }
    if (m_backgroundTimeMonitor) {
        m_backgroundTimeMonitor->invalidate();
        m_backgroundTimeMonitor.reset();
    }
    m_services.application.endBackgroundTask(m_backgroundTaskID);
    m_backgroundTaskID = Application::invalidBackgroundTask;
    Log::line(QStringLiteral("✅ Background task ended"));
}
