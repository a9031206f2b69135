#pragma once

#include "callview.h"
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
class RingTone;
class RunLoop;
class RunLoopTimer;

// Presents incoming calls in the call window (a `CallView` the screens make) and reports what the
// user does with them to the delegate, each action queued on the main queue like a system call
// service would. One call at a time: a new report replaces the call on screen.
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

    // Everything passed in must outlive the provider.
    LinuxCallProvider(RunLoop &runLoop, CallAudioRoute &route, RingTone &ringTone,
                      RecentCalls &recentCalls, CallView &view, QObject *parent = nullptr);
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

    [[nodiscard]] std::optional<QUuid> currentCallUUID() const;
    // Whether a call, or the ended one for a moment, is on screen.
    [[nodiscard]] bool isShowingCall() const { return m_view.isVisible(); }

private:
    struct Call {
        QUuid id;
        QString name;
        QString number;
        QDateTime reportedAt;
        std::optional<QDateTime> answeredAt;
        bool isAudioActive = false;
    };

    void handle(CallView::Request request);
    std::optional<QString> ensureWindow();
    void showWindow();
    void setPhase(CallView::Phase phase);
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
    CallView &m_view;
    CallProviderConfiguration m_configuration;
    CallView::Phase m_phase = CallView::Phase::Idle;
    bool m_isMuted = false;
    bool m_isSpeakerOn = false;
    std::optional<Call> m_call;
    std::shared_ptr<RunLoopTimer> m_unansweredTimer;
    std::shared_ptr<RunLoopTimer> m_durationTimer;
    std::shared_ptr<RunLoopTimer> m_closeTimer;
};
