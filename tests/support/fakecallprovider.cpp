/*
 * The fake provider records configurations, reports and user actions, and the fake controller
 * records transactions. Both answer through the shared RunLoop, so completion handlers run only
 * when the test runs the loop. User actions reach the delegate synchronously, each tied to a
 * record in actions whose outcome the action's callback fills in later. A granted transaction
 * turns each of its end actions into a provider end, as if the user ended the call.
 */
#include "fakecallprovider.h"

#include "platform/runloop.h"

FakeCallProvider::FakeCallProvider(RunLoop &runLoop)
    : m_runLoop(runLoop)
{
}

void FakeCallProvider::setConfiguration(const CallProviderConfiguration &configuration)
{
    configurations.append(configuration);
}

void FakeCallProvider::reportNewIncomingCall(const QUuid &callUUID, const CallUpdate &update,
                                             std::function<void(std::optional<QString>)> done)
{
    reports.append({callUUID, update});
    // The error is captured when the call is reported, so changing reportError afterwards does not
    // alter an answer already queued.
    m_runLoop.post([done = std::move(done), error = reportError] {
        if (done) {
            done(error);
        }
    });
}

qsizetype FakeCallProvider::perform(CallAction::Kind kind, const QUuid &callUUID, bool flag)
{
    const qsizetype index = actions.size();
    actions.append({kind, callUUID, std::nullopt});
    // The callback captures the index rather than a reference because appending to actions may
    // move its elements. It also captures this, so the provider must outlive any action the
    // delegate keeps.
    const CallAction action(kind, callUUID, flag, [this, index](CallAction::Outcome outcome) {
        actions[index].outcome = outcome;
    });
    if (m_delegate) {
        switch (kind) {
        case CallAction::Kind::Answer:
            m_delegate->performAnswerCallAction(action);
            break;
        case CallAction::Kind::End:
            m_delegate->performEndCallAction(action);
            break;
        case CallAction::Kind::SetHeld:
            m_delegate->performSetHeldCallAction(action);
            break;
        case CallAction::Kind::SetMuted:
            m_delegate->performSetMutedCallAction(action);
            break;
        }
    }
    return index;
}

qsizetype FakeCallProvider::answer(const QUuid &callUUID)
{
    return perform(CallAction::Kind::Answer, callUUID, false);
}

qsizetype FakeCallProvider::end(const QUuid &callUUID)
{
    return perform(CallAction::Kind::End, callUUID, false);
}

qsizetype FakeCallProvider::hold(const QUuid &callUUID)
{
    return perform(CallAction::Kind::SetHeld, callUUID, true);
}

qsizetype FakeCallProvider::mute(const QUuid &callUUID, bool muted)
{
    return perform(CallAction::Kind::SetMuted, callUUID, muted);
}

void FakeCallProvider::reset()
{
    if (m_delegate) {
        m_delegate->providerDidReset();
    }
}

void FakeCallProvider::activateAudioSession()
{
    if (m_delegate) {
        m_delegate->didActivateAudioSession();
    }
}

void FakeCallProvider::deactivateAudioSession()
{
    if (m_delegate) {
        m_delegate->didDeactivateAudioSession();
    }
}

FakeCallController::FakeCallController(RunLoop &runLoop, FakeCallProvider &provider)
    : m_runLoop(runLoop)
    , m_provider(provider)
{
}

void FakeCallController::requestTransaction(const CallTransaction &transaction,
                                            std::function<void(std::optional<QString>)> done)
{
    transactions.append(transaction);
    // done runs before the end actions, so the engine hears that the transaction was granted
    // before the delegate is asked to end the call. A failure skips the end actions entirely.
    m_runLoop.post([this, transaction, done = std::move(done), failure = error] {
        if (done) {
            done(failure);
        }
        if (failure) {
            return;
        }
        for (const EndCallAction &action : transaction.actions) {
            m_provider.end(action.callUUID);
        }
    });
}
