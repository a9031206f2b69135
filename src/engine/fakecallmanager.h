#pragma once

#include "callstate.h"
#include "pendingcall.h"

#include "callers/caller.h"
#include "platform/application.h"
#include "platform/audioplayer.h"
#include "platform/callprovider.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QUrl>
#include <QUuid>

#include <memory>
#include <optional>

class AudioSession;
class Bundle;
class CallController;
class FileAccess;
class Haptics;
class NotificationBus;
class RunLoop;
class RunLoopTimer;
class UserNotificationCenter;

// The call engine: holds the one scheduled call, keeps the process alive until it is due,
// presents it as an incoming call and plays its recording. Everything runs on the main thread.
class FakeCallManager : public QObject, public CallProviderDelegate, public AudioPlayerDelegate
{
    Q_OBJECT
    Q_PROPERTY(CallState callState READ callState NOTIFY callStateChanged)
    Q_PROPERTY(bool isReady READ isReady NOTIFY isReadyChanged)

public:
    struct Services {
        RunLoop &runLoop;
        Application &application;
        UserNotificationCenter &notificationCenter;
        NotificationBus &notificationBus;
        CallProvider &callProvider;
        CallController &callController;
        AudioSession &audioSession;
        AudioPlayerFactory &audioPlayerFactory;
        Haptics &haptics;
        Bundle &bundle;
        FileAccess &fileAccess;
    };

    // seconds between two buzzes while a call rings
    static constexpr double vibrationInterval = 1.5;
    // seconds between two looks at the remaining background time
    static constexpr double backgroundMonitorInterval = 5.0;
    // seconds: more remaining background time than this means the app is in the foreground
    static constexpr double foregroundTimeThreshold = 1000.0;
    // seconds: below this the wake-up notifications are re-armed on every look
    static constexpr double lowBackgroundTime = 10.0;
    // seconds: a call nearer than this is left to its timer
    static constexpr double notificationFallbackMargin = 5.0;
    // seconds "Remind Me" puts a declined call off
    static constexpr double reminderDelay = 300.0;
    // seconds a wake-up notification waits once its due second has passed, for the timer to
    // ring first
    static constexpr double wakeupBackupDelay = 5.0;

    static inline const QString backgroundTaskName = QStringLiteral("com.calvento.callScheduling");
    static inline const QString wakeupCategory = QStringLiteral("CALL_WAKEUP");
    static inline const QString triggerCallAction = QStringLiteral("TRIGGER_CALL");
    static inline const QString cancelCallAction = QStringLiteral("CANCEL_CALL");
    static inline const QString alternativeActionNotification =
        QStringLiteral("com.calvento.callAlternativeActionSelected");

    explicit FakeCallManager(const Services &services, QObject *parent = nullptr);
    ~FakeCallManager() override;

    [[nodiscard]] CallState callState() const { return m_callState; }
    [[nodiscard]] bool isReady() const { return m_isReady; }

    // Cancels whatever was pending and schedules one call `delay` seconds from now. Returns the
    // call id (not the id the call is later presented under).
    QUuid scheduleCall(const Caller &caller, const std::optional<QUrl> &customAudioURL,
                       const std::optional<QString> &displayName, double delay);
    // Cancels every pending call; a call already ringing or in progress is left alone.
    Q_INVOKABLE void cancelAllScheduledCalls();
    // The call on screen comes again `reminderDelay` seconds after it ends, as the same caller
    // with the same recording (the call window's "Remind Me"). Nothing without a call on screen.
    void remindAfterCall();

    void startCallTimer(const QUuid &id, double delay);
    // Readies the call's screen and recording before it is due.
    void prepareCall(const Caller &caller, const std::optional<QUrl> &customAudioURL,
                     const std::optional<QString> &displayName);
    void triggerCall(const QUuid &id);

    // Keep-alive and wake-up notification.
    void registerNotificationCategories();
    void scheduleWakeupNotification(const QDateTime &date, const QUuid &id, const Caller &caller,
                                    const std::optional<QString> &displayName);
    void removeWakeupNotification(const QUuid &id);
    void clearDeliveredNotifications();
    void startBackgroundTask();
    void endBackgroundTask();
    void ensureNotificationFallback();
    [[nodiscard]] static QString wakeupIdentifier(const QUuid &id);

    // Presentation.
    [[nodiscard]] static CallUpdate incomingCallUpdate(const Caller &caller,
                                                       const std::optional<QString> &displayName);
    void reportIncomingCall(const Caller &caller, const std::optional<QUrl> &customAudioURL,
                            const std::optional<QString> &displayName);
    void handleCallEnded(const QUuid &id);
    void endCall();

    // Audio.
    void configureAudioSession();
    void prepareAudio();
    void startAudio();
    void stopAudio();

    // CallProviderDelegate
    void providerDidReset() override;
    void performAnswerCallAction(const CallAction &action) override;
    void performEndCallAction(const CallAction &action) override;
    void performSetHeldCallAction(const CallAction &action) override;
    void performSetMutedCallAction(const CallAction &action) override;
    void didActivateAudioSession() override;
    void didDeactivateAudioSession() override;

    // AudioPlayerDelegate
    void audioPlayerDidFinishPlaying(AudioPlayer *player, bool successfully) override;
    void audioPlayerDecodeErrorDidOccur(AudioPlayer *player,
                                        const std::optional<QString> &error) override;

    // Read access for the application and its tests.
    [[nodiscard]] const QMap<QUuid, PendingCall> &pendingCalls() const { return m_pendingCalls; }
    [[nodiscard]] std::optional<QUuid> activeCallUUID() const { return m_activeCallUUID; }
    [[nodiscard]] std::optional<Caller> currentCaller() const { return m_currentCaller; }
    [[nodiscard]] std::optional<QUrl> currentCustomAudioURL() const
    {
        return m_currentCustomAudioURL;
    }
    [[nodiscard]] Application::BackgroundTaskId backgroundTaskID() const
    {
        return m_backgroundTaskID;
    }
    [[nodiscard]] bool hasBackgroundTimeMonitor() const;
    [[nodiscard]] bool hasVibrationTimer() const;
    [[nodiscard]] bool hasCallTimer(const QUuid &id) const;
    [[nodiscard]] AudioPlayer *audioPlayer() const { return m_audioPlayer.get(); }

Q_SIGNALS:
    void callStateChanged();
    void isReadyChanged();
    // A reminder of remindAfterCall was scheduled, due at `scheduledDate`.
    void reminderScheduled(const QDateTime &scheduledDate);

private:
    void setCallState(const CallState &state);
    void startBackgroundTimeMonitor();
    void checkBackgroundTime();
    void handleBackgroundTaskExpiry();
    void stopVibration();
    void autoEndAfterPlayback();
    [[nodiscard]] static bool isForegroundTime(double remaining);

    Services m_services;

    CallState m_callState;
    bool m_isReady = false;
    std::optional<QUuid> m_activeCallUUID;
    QMap<QUuid, PendingCall> m_pendingCalls;
    QMap<QUuid, std::shared_ptr<RunLoopTimer>> m_callTimers;
    std::unique_ptr<AudioPlayer> m_audioPlayer;
    std::optional<Caller> m_currentCaller;
    std::optional<QUrl> m_currentCustomAudioURL;
    // The call on screen whose end schedules it again.
    std::optional<QUuid> m_remindAfter;
    Application::BackgroundTaskId m_backgroundTaskID = Application::invalidBackgroundTask;
    std::shared_ptr<RunLoopTimer> m_backgroundTimeMonitor;
    std::shared_ptr<RunLoopTimer> m_vibrationTimer;
};
