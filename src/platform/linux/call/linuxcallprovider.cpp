/*
 * Drives one incoming call at a time through a CallView window. Reporting a call shows it ringing,
 * with a tone and an unanswered timeout, and window requests are dispatched to the answer, end,
 * hold, mute and speaker handlers. finishCall stops the timers and the sound, files the call in
 * RecentCalls, and hides the window after closeDelay. The state these steps share is m_call,
 * m_phase and the timers. Delegate callbacks are posted to the run loop rather than called inline,
 * and a QPointer drops each one if the provider is gone.
 */
#include "linuxcallprovider.h"

#include "callaudioroute.h"
#include "ringtone.h"

#include "platform/log.h"
#include "platform/runloop.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

LinuxCallProvider::LinuxCallProvider(RunLoop &runLoop, CallAudioRoute &route, RingTone &ringTone,
                                     RecentCalls &recentCalls, CallView &view, QObject *parent)
    : QObject(parent)
    , m_runLoop(runLoop)
    , m_route(route)
    , m_ringTone(ringTone)
    , m_recentCalls(recentCalls)
    , m_view(view)
{
    // The view may outlive this provider, so the handler holds a QPointer; the destructor also
    // clears the handler.
    m_view.setRequestHandler([self = QPointer(this)](CallView::Request request) {
        if (self) {
            self->handle(request);
        }
    });
}

LinuxCallProvider::~LinuxCallProvider()
{
    // The view and the ring tone are only referenced, so the destructor detaches the handler and
    // silences any tone still ringing.
    m_view.setRequestHandler({});
    m_ringTone.stop();
}

void LinuxCallProvider::setConfiguration(const CallProviderConfiguration &configuration)
{
    m_configuration = configuration;
    m_view.setIconData(configuration.iconTemplateImageData);
}

void LinuxCallProvider::handle(CallView::Request request)
{
    switch (request) {
    case CallView::Request::Answer:
        answer();
        break;
    case CallView::Request::Decline:
    case CallView::Request::HangUp:
        endCall();
        break;
    case CallView::Request::Hold:
        hold();
        break;
    case CallView::Request::ToggleMute:
        toggleMute();
        break;
    case CallView::Request::ToggleSpeaker:
        toggleSpeaker();
        break;
    }
}

void LinuxCallProvider::setPhase(CallView::Phase phase)
{
    m_phase = phase;
    m_view.setPhase(phase);
}

std::optional<QUuid> LinuxCallProvider::currentCallUUID() const
{
    return m_call ? std::optional<QUuid>(m_call->id) : std::nullopt;
}

void LinuxCallProvider::reportNewIncomingCall(
    const QUuid &callUUID, const CallUpdate &update,
    std::function<void(std::optional<QString> error)> done)
{
    // done is run from the run loop, never before this method returns, even on the early failure
    // path.
    const auto answerLater = [this, done = std::move(done)](std::optional<QString> error) {
        m_runLoop.post([done, error] {
            if (done) {
                done(error);
            }
        });
    };
    if (const auto error = ensureWindow()) {
        answerLater(error);
        return;
    }
    if (m_call) {
        finishCall(); // the new call takes the screen; the old one is filed as it stands
    }
    // A pending close from the previous call would otherwise hide this new call's window.
    if (m_closeTimer) {
        m_closeTimer->invalidate();
        m_closeTimer.reset();
    }

    const QString number = update.remoteHandle ? update.remoteHandle->value : QString();
    m_call = Call{callUUID, update.localizedCallerName, number, m_runLoop.now(), {}, false};
    m_view.showCaller(update.localizedCallerName, number, update.callerRelationship);
    m_isMuted = false;
    m_view.setMuted(false);
    m_view.setDurationSeconds(0);
    setPhase(CallView::Phase::Ringing);
    m_ringTone.start();
    // After unansweredTimeout the call ends, unless it was answered or a newer call replaced it;
    // the id check makes a stale timer do nothing.
    m_unansweredTimer =
        m_runLoop.scheduleTimer(unansweredTimeout, false, [self = QPointer(this), callUUID] {
            if (self && self->isCurrent(callUUID) && !self->m_call->answeredAt) {
                self->endCall();
            }
        });
    showWindow();
    answerLater(std::nullopt);
}

void LinuxCallProvider::prepareIncomingCall(const CallUpdate &update)
{
    if (ensureWindow()) {
        return; // reporting the call will say why; nothing will ring
    }
    m_ringTone.prepare();
    // A call still on screen keeps its window as it is; the next one fills it in as it rings.
    if (m_call || m_view.isVisible()) {
        return;
    }
    m_view.showCaller(update.localizedCallerName,
                      update.remoteHandle ? update.remoteHandle->value : QString(),
                      update.callerRelationship);
    // The native window exists before it is first shown.
    m_view.realize();
}

void LinuxCallProvider::requestTransaction(const CallTransaction &transaction,
                                           std::function<void(std::optional<QString> error)> done)
{
    std::optional<QString> error;
    // An empty transaction fails. With several actions, every id must be the current call's, and
    // the last id that is not names the error.
    if (transaction.actions.isEmpty()) {
        error = QStringLiteral("The transaction holds no action");
    }
    for (const EndCallAction &action : transaction.actions) {
        if (!isCurrent(action.callUUID)) {
            error = QStringLiteral("No call with id %1").arg(Log::uuid(action.callUUID));
        }
    }
    m_runLoop.post([done = std::move(done), error] {
        if (done) {
            done(error);
        }
    });
    // A valid transaction ends the current call once, however many of its actions name it.
    if (!error) {
        endCall();
    }
}

std::optional<QString> LinuxCallProvider::ensureWindow()
{
    return m_view.prepare();
}

void LinuxCallProvider::showWindow()
{
    const QScreen *display = QGuiApplication::primaryScreen();
    // A primary screen narrower than phoneScreenWidth counts as a phone: the call fills the screen
    // and starts at the earpiece level. With no screen at all, the call is treated as being on a
    // desktop.
    const bool isPhone = display && display->availableGeometry().width() < phoneScreenWidth;
    // A phone has an earpiece to hold to the ear; a desktop plays through its speakers.
    m_route.setSpeakerOn(!isPhone);
    m_isSpeakerOn = !isPhone;
    m_view.setSpeakerOn(m_isSpeakerOn);
    m_view.show(isPhone);
}

void LinuxCallProvider::answer()
{
    // Ignored when there is no call, when the call was already answered, or when it is not
    // ringing.
    if (!m_call || m_call->answeredAt || m_phase != CallView::Phase::Ringing) {
        return;
    }
    m_ringTone.stop();
    m_unansweredTimer.reset();
    m_call->answeredAt = m_runLoop.now();
    setPhase(CallView::Phase::Active);
    m_durationTimer = m_runLoop.scheduleTimer(durationTick, true, [self = QPointer(this)] {
        if (self) {
            self->updateDuration();
        }
    });

    const QUuid id = m_call->id;
    // The delegate hears of the answer through a CallAction. Only a Fulfilled answer marks the
    // audio active and announces the audio session, while Failed files the call as it stands. An
    // answer that arrives after another call took over is discarded.
    deliver([self = QPointer(this), id](CallProviderDelegate &delegate) {
        delegate.performAnswerCallAction(CallAction(
            CallAction::Kind::Answer, id, false, [self, id](CallAction::Outcome outcome) {
                if (!self || !self->isCurrent(id)) {
                    return;
                }
                if (outcome == CallAction::Outcome::Failed) {
                    self->finishCall();
                    return;
                }
                // Like a phone, the call's audio starts only once the answer went through.
                self->m_call->isAudioActive = true;
                self->deliver([](CallProviderDelegate &d) { d.didActivateAudioSession(); });
            }));
    });
}

void LinuxCallProvider::endCall()
{
    finishAndDeliver(CallAction::Kind::End);
}

void LinuxCallProvider::hold()
{
    finishAndDeliver(CallAction::Kind::SetHeld);
}

void LinuxCallProvider::finishAndDeliver(CallAction::Kind kind)
{
    // Ignored when no call is current, so a HangUp after the unanswered timeout files nothing a
    // second time.
    if (!m_call || m_phase == CallView::Phase::Ended) {
        return;
    }
    const QUuid id = m_call->id;
    const bool hadAudio = m_call->isAudioActive;
    // Hold is treated like ending: the call is filed and the window goes to Ended. The delegate
    // tells the two apart only by the action's kind.
    finishCall();
    deliver([id, hadAudio, kind, self = QPointer(this)](CallProviderDelegate &delegate) {
        const bool held = kind == CallAction::Kind::SetHeld;
        // Audio deactivation is announced only if the answer had activated the audio, and only
        // once the delegate answers the action, whatever the outcome.
        const CallAction action(kind, id, held, [self, hadAudio](CallAction::Outcome) {
            if (self && hadAudio) {
                self->deliver([](CallProviderDelegate &d) { d.didDeactivateAudioSession(); });
            }
        });
        if (held) {
            delegate.performSetHeldCallAction(action);
        } else {
            delegate.performEndCallAction(action);
        }
    });
}

void LinuxCallProvider::toggleMute()
{
    if (!m_call || m_phase != CallView::Phase::Active) {
        return;
    }
    const QUuid id = m_call->id;
    // The view flips at once and the delegate is asked afterwards; a Failed answer for the same
    // call flips the view back.
    const bool muted = !m_isMuted;
    m_isMuted = muted;
    m_view.setMuted(muted);
    deliver([id, muted, self = QPointer(this)](CallProviderDelegate &delegate) {
        delegate.performSetMutedCallAction(CallAction(
            CallAction::Kind::SetMuted, id, muted, [self, id, muted](CallAction::Outcome outcome) {
                if (self && self->isCurrent(id) && outcome == CallAction::Outcome::Failed) {
                    self->m_isMuted = !muted;
                    self->m_view.setMuted(!muted);
                }
            }));
    });
}

void LinuxCallProvider::toggleSpeaker()
{
    if (!m_call || m_phase != CallView::Phase::Active) {
        return;
    }
    // The speaker toggle stays local: the route changes the gain of players already sounding, and
    // no delegate action is sent.
    m_route.setSpeakerOn(!m_route.isSpeakerOn());
    m_isSpeakerOn = m_route.isSpeakerOn();
    m_view.setSpeakerOn(m_isSpeakerOn);
}

void LinuxCallProvider::finishCall()
{
    if (!m_call) {
        return;
    }
    m_ringTone.stop();
    m_unansweredTimer.reset();
    m_durationTimer.reset();
    const QDateTime endedAt = m_runLoop.now();
    // For example, a call answered 5 s after it was reported and ended 65 s after the answer is
    // filed with durationSeconds 65. An unanswered call is filed with 0 and answered false.
    RecentCalls::Entry entry;
    entry.time = m_call->reportedAt;
    entry.name = m_call->name;
    entry.number = m_call->number;
    entry.answered = m_call->answeredAt.has_value();
    entry.durationSeconds = m_call->answeredAt ? m_call->answeredAt->secsTo(endedAt) : 0;
    m_recentCalls.append(entry);
    // m_call is cleared before the close timer is set, so the timer's check can tell whether a
    // newer call has arrived since.
    m_call.reset();

    setPhase(CallView::Phase::Ended);
    m_closeTimer = m_runLoop.scheduleTimer(closeDelay, false, [self = QPointer(this)] {
        if (!self || self->m_call) {
            return;
        }
        // Hidden, not closed: the last window closing would quit an app running without one.
        self->m_view.hide();
        self->setPhase(CallView::Phase::Idle);
    });
}

void LinuxCallProvider::updateDuration()
{
    if (m_call && m_call->answeredAt) {
        // Each tick recomputes the time from answeredAt rather than counting ticks, so a late tick
        // does not make the shown time drift.
        m_view.setDurationSeconds(m_call->answeredAt->secsTo(m_runLoop.now()));
    }
}

void LinuxCallProvider::deliver(std::function<void(CallProviderDelegate &)> callback)
{
    m_runLoop.post([self = QPointer(this), callback = std::move(callback)] {
        // The delegate is read when the post runs, not when it is queued.
        if (self && self->m_delegate) {
            callback(*self->m_delegate);
        }
    });
}
