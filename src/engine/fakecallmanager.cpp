/*
 * Implements setup, scheduling, cancelling and triggering of one simulated incoming call.
 * scheduleCall records a PendingCall under a fresh id, readies the presentation on a later turn,
 * and arms both a timer and a wake-up notification. Whichever path reaches triggerCall first
 * removes the pending entry, so the later one finds nothing and only logs. Queued work and timers
 * hold a QPointer, so firing after destruction does nothing. State changes pass through
 * setCallState, which signals only on a real change.
 */
#include "fakecallmanager.h"

#include "platform/bundle.h"
#include "platform/callcontroller.h"
#include "platform/log.h"
#include "platform/runloop.h"

#include <QPointer>

FakeCallManager::FakeCallManager(const Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
    // One call at a time with phone-number handles, no video and no custom ringtone. The app icon
    // is set only when the bundle has that image.
    CallProviderConfiguration configuration;
    configuration.supportsVideo = false;
    configuration.maximumCallsPerCallGroup = 1;
    configuration.maximumCallGroups = 1;
    configuration.supportedHandleTypes = {CallHandle::Type::PhoneNumber};
    configuration.includesCallsInRecents = true;
    configuration.ringtoneSound = std::nullopt;
    if (const auto icon = m_services.bundle.imageData(QStringLiteral("AppIcon"))) {
        configuration.iconTemplateImageData = *icon;
    }
    m_services.callProvider.setConfiguration(configuration);
    // The delegate is set before isReady is signalled, and it is cleared again in the destructor.
    m_services.callProvider.setDelegate(this);

    configureAudioSession();
    registerNotificationCategories();

    m_isReady = true;
    Q_EMIT isReadyChanged();
    Log::line(QStringLiteral(
        "✅ FakeCallManager initialized (iOS 18 optimized with WWDC best practices)"));
}

FakeCallManager::~FakeCallManager()
{
    Log::line(QStringLiteral("🗑 FakeCallManager deinitialized - cleaning up..."));
    // Every call timer is invalidated before the map is emptied. Vibration, the background
    // monitor, audio and the background task are then stopped in turn.
    for (const auto &timer : std::as_const(m_callTimers)) {
        timer->invalidate();
    }
    m_callTimers.clear();
    stopVibration();
    if (m_backgroundTimeMonitor) {
        m_backgroundTimeMonitor->invalidate();
        m_backgroundTimeMonitor.reset();
    }
    stopAudio();
    endBackgroundTask();
    m_services.callProvider.setDelegate(nullptr);
    Log::line(QStringLiteral("✅ FakeCallManager cleaned up successfully"));
}

void FakeCallManager::setCallState(const CallState &state)
{
    // Re-setting an equal state, same kind and same id, emits nothing.
    if (m_callState == state) {
        return;
    }
    m_callState = state;
    Q_EMIT callStateChanged();
}

QUuid FakeCallManager::scheduleCall(const Caller &caller, const std::optional<QUrl> &customAudioURL,
                                    const std::optional<QString> &displayName, double delay)
{
    // The display name, when given, replaces the caller's name in the logs and the wake-up
    // notification. The PendingCall keeps both the name and the caller.
    const QString name = displayName.value_or(caller.name);
    Log::line(QStringLiteral("📱 Scheduling call from %1 in %2s").arg(name, Log::number(delay)));
    Log::line(QStringLiteral("🔋 Background time available: %1s")
                  .arg(Log::number(m_services.application.backgroundTimeRemaining())));

    m_currentCaller = caller;
    m_currentCustomAudioURL = customAudioURL;

    // Drops any earlier pending call with its timer and notification, so at most one call is
    // pending afterwards. It also sets the state to idle, which the next line turns to scheduling.
    cancelAllScheduledCalls();

    const QUuid id = QUuid::createUuid();
    // The delay is in seconds and rounded to whole milliseconds: 2.5 gives a date 2500 ms after
    // now.
    const QDateTime scheduledDate =
        m_services.runLoop.now().addMSecs(static_cast<qint64>(std::llround(delay * 1000.0)));
    m_pendingCalls.insert(id, PendingCall{caller, scheduledDate, schedulingMethodForDelay(delay),
                                          customAudioURL, displayName});
    setCallState(CallState::scheduling());
    // Ringing on time: the call's screen and sound get ready while it waits, on the next turn so
    // that the request that scheduled it is answered first.
    m_services.runLoop.post([self = QPointer(this), caller, customAudioURL, displayName] {
        if (self) {
            self->prepareCall(caller, customAudioURL, displayName);
        }
    });

    // Both branches arm a timer and a notification; only their order and the log differ, with
    // SchedulingLimit::timer as the boundary.
    if (delay <= SchedulingLimit::timer) {
        startCallTimer(id, delay);
        scheduleWakeupNotification(scheduledDate, id, caller, name);
        Log::line(QStringLiteral("✅ AUTO-TRIGGER mode (≤30s):"));
        Log::line(QStringLiteral("   • Timer: %1s (primary)").arg(Log::number(delay)));
        Log::line(QStringLiteral("   • Notification: backup only"));
    } else {
        scheduleWakeupNotification(scheduledDate, id, caller, name);
        startCallTimer(id, delay);
        Log::line(QStringLiteral("✅ NOTIFICATION mode (>30s):"));
        Log::line(QStringLiteral("   • Notification: %1 (primary)").arg(Log::date(scheduledDate)));
        Log::line(QStringLiteral("   • Timer: backup (may fail after 30s)"));
        Log::line(QStringLiteral("   ⚠️ User will need to tap notification"));
    }

    // Delays up to SchedulingLimit::immediate start no background task.
    if (delay > SchedulingLimit::immediate) {
        startBackgroundTask();
    }
    return id;
}

void FakeCallManager::cancelAllScheduledCalls()
{
    for (const auto &timer : std::as_const(m_callTimers)) {
        timer->invalidate();
    }
    m_callTimers.clear();

    // Each pending id's wake-up notification is withdrawn before the map is emptied, since the ids
    // are needed to find them.
    for (auto it = m_pendingCalls.cbegin(); it != m_pendingCalls.cend(); ++it) {
        removeWakeupNotification(it.key());
    }
    m_pendingCalls.clear();

    endBackgroundTask();
    clearDeliveredNotifications();

    setCallState(CallState::idle());
    Log::line(QStringLiteral("🗑 All scheduled calls cancelled"));
}

void FakeCallManager::prepareCall(const Caller &caller, const std::optional<QUrl> &customAudioURL,
                                  const std::optional<QString> &displayName)
{
    m_services.callProvider.prepareIncomingCall(incomingCallUpdate(caller, displayName));
    // A custom recording takes precedence; otherwise the caller's bundled mp3 is used. When
    // neither exists, no player is prepared.
    const std::optional<QUrl> recording =
        customAudioURL
            ? customAudioURL
            : m_services.bundle.urlForResource(caller.audioFileName, QStringLiteral("mp3"));
    if (recording) {
        m_services.audioPlayerFactory.preparePlayer(*recording);
    }
}

void FakeCallManager::startCallTimer(const QUuid &id, double delay)
{
    // A one-shot timer, since repeat is false.
    auto timer = m_services.runLoop.scheduleTimer(delay, false, [self = QPointer(this), id] {
        if (!self) {
            return;
        }
        Log::line(QStringLiteral("⏰ Timer fired - triggering call"));
        self->triggerCall(id);
    });
    m_callTimers.insert(id, std::move(timer));
    Log::line(QStringLiteral("✅ Timer scheduled for %1s").arg(Log::number(delay)));
}

void FakeCallManager::triggerCall(const QUuid &id)
{
    // An id already triggered or cancelled is not found, so the second of the timer and
    // notification paths stops here.
    const auto it = m_pendingCalls.constFind(id);
    if (it == m_pendingCalls.cend()) {
        Log::line(QStringLiteral("❌ No pending call found for ID: %1").arg(Log::uuid(id)));
        return;
    }
    // Copied before removal, since the iterator no longer points at valid data after remove.
    const PendingCall pending = *it;
    Log::line(QStringLiteral("🔔 Triggering call from %1")
                  .arg(pending.displayName.value_or(pending.caller.name)));

    m_pendingCalls.remove(id);
    // take also removes the timer from the map. Invalidating it stops the timer when the trigger
    // came from the notification instead.
    if (const auto timer = m_callTimers.take(id)) {
        timer->invalidate();
    }

    removeWakeupNotification(id);
    clearDeliveredNotifications();

    reportIncomingCall(pending.caller, pending.customAudioURL, pending.displayName);

    // The background task only had to keep the process alive until the call was presented.
    endBackgroundTask();
}

bool FakeCallManager::hasBackgroundTimeMonitor() const
{
    // A timer that was invalidated but not yet released counts as absent.
    return m_backgroundTimeMonitor && m_backgroundTimeMonitor->isValid();
}

bool FakeCallManager::hasVibrationTimer() const
{
    return m_vibrationTimer && m_vibrationTimer->isValid();
}

bool FakeCallManager::hasCallTimer(const QUuid &id) const
{
    // value returns a null pointer for an unknown id, which reads as false.
    const auto timer = m_callTimers.value(id);
    return timer && timer->isValid();
}
