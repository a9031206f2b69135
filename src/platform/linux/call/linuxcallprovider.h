#pragma once

#include "callscreen.h"
#include "recentcalls.h"

#include "platform/callcontroller.h"
#include "platform/callprovider.h"

#include <QDateTime>
#include <QObject>
#include <QUrl>
#include <QUuid>

#include <memory>
#include <optional>

class CallAudioRoute;
class QQmlEngine;
class QQuickWindow;
class RingTone;
class RunLoop;
class RunLoopTimer;

// Presents incoming calls in a window of our own and reports what the user does with them to the
// delegate, each action queued on the main queue like a system call service would. One call at a
// time: a new report replaces the call on screen.
class LinuxCallProvider final : public QObject, public CallProvider, public CallController
{
    Q_OBJECT

public:
    // seconds a call rings unanswered before it is given up, as a phone network would
    static constexpr double unansweredTimeout = 45.0;
    // seconds the ended call stays on screen before the window closes
    static constexpr double closeDelay = 1.0;
    // seconds between two updates of the duration counter
    static constexpr double durationTick = 1.0;
    // logical pixels: a screen narrower than this is a phone, where the call fills the screen
    static constexpr int phoneScreenWidth = 600;

    static inline const QUrl windowSource =
        QUrl(QStringLiteral("qrc:/Calvento/Call/CallWindow.qml"));

    // Everything passed in must outlive the provider.
    LinuxCallProvider(RunLoop &runLoop, CallAudioRoute &route, RingTone &ringTone,
                      RecentCalls &recentCalls, QObject *parent = nullptr);
    ~LinuxCallProvider() override;

    // CallProvider
    void setConfiguration(const CallProviderConfiguration &configuration) override;
    void setDelegate(CallProviderDelegate *delegate) override { m_delegate = delegate; }
    void reportNewIncomingCall(const QUuid &callUUID, const CallUpdate &update,
                               std::function<void(std::optional<QString> error)> done) override;
    // Makes the window, hidden with the caller filled in, and loads the ring tone.
    void prepareIncomingCall(const CallUpdate &update) override;

    // CallController
    void requestTransaction(const CallTransaction &transaction,
                            std::function<void(std::optional<QString> error)> done) override;

    [[nodiscard]] CallScreen *screen() { return &m_screen; }
    // While the discreet icon is chosen, the window shows it and "Phone" instead of the app.
    void setDiscreet(bool discreet);
    // Null until the first call was shown.
    [[nodiscard]] QQuickWindow *window() const { return m_window; }
    [[nodiscard]] std::optional<QUuid> currentCallUUID() const;

private:
    struct Call {
        QUuid id;
        QString name;
        QString number;
        QDateTime reportedAt;
        std::optional<QDateTime> answeredAt;
        bool isAudioActive = false;
    };

    std::optional<QString> ensureWindow();
    void applyWindowIcon();
    void showWindow();
    void answer();
    void endCall();
    void hold();
    // Ends the call on screen and hands the engine the matching action (end or set-held).
    void finishAndDeliver(CallAction::Kind kind);
    void toggleMute();
    void toggleSpeaker();
    // Leaves the call: no more ringing or counting, a recent-calls entry, the window closing.
    void finishCall();
    void updateDuration();
    void deliver(std::function<void(CallProviderDelegate &)> callback);
    [[nodiscard]] bool isCurrent(const QUuid &id) const { return m_call && m_call->id == id; }

    RunLoop &m_runLoop;
    CallAudioRoute &m_route;
    RingTone &m_ringTone;
    RecentCalls &m_recentCalls;
    CallProviderDelegate *m_delegate = nullptr;
    CallProviderConfiguration m_configuration;
    CallScreen m_screen;
    std::unique_ptr<QQmlEngine> m_qml;
    QQuickWindow *m_window = nullptr;
    std::optional<Call> m_call;
    std::shared_ptr<RunLoopTimer> m_unansweredTimer;
    std::shared_ptr<RunLoopTimer> m_durationTimer;
    std::shared_ptr<RunLoopTimer> m_closeTimer;
};
