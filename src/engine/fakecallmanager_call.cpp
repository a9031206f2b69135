// The presentation half of the engine: reporting the incoming call, following what the user
// does with it, and ending it.
#include "fakecallmanager.h"

#include "platform/callcontroller.h"
#include "platform/haptics.h"
#include "platform/log.h"
#include "platform/notificationbus.h"
#include "platform/runloop.h"

#include <QPointer>

// Each presentation gets a fresh UUID, which becomes the active call and the ringing state; the
// caller and custom URL are stored before prepareAudio because it reads both.
void FakeCallManager::reportIncomingCall(const Caller &caller,
                                         const std::optional<QUrl> &customAudioURL,
                                         const std::optional<QString> &displayName)
{
    const QUuid presentationId = QUuid::createUuid();
    m_activeCallUUID = presentationId;
    setCallState(CallState::ringing(presentationId));
    m_currentCaller = caller;
    m_currentCustomAudioURL = customAudioURL;

    prepareAudio();

    m_services.haptics.vibrate();
    // Cancels any earlier vibration timer, so only one repeating timer vibrates after the
    // immediate pulse above.
    stopVibration();
    m_vibrationTimer =
        m_services.runLoop.scheduleTimer(vibrationInterval, true, [self = QPointer(this)] {
            if (self) {
                self->m_services.haptics.vibrate();
            }
        });

    const CallUpdate update = incomingCallUpdate(caller, displayName);
    Log::line(QStringLiteral("📱 CallKit will show: %1").arg(update.localizedCallerName));

    // If the system rejects the call, handleCallEnded is run with this presentation's id; when
    // another call has become active meanwhile, the id no longer matches, so state and caller stay
    // but vibration, audio and the background task are still stopped.
    m_services.callProvider.reportNewIncomingCall(
        presentationId, update,
        [self = QPointer(this), presentationId](const std::optional<QString> &error) {
            if (!error) {
                Log::line(QStringLiteral("✅ Incoming call reported successfully"));
                return;
            }
            Log::line(QStringLiteral("❌ Failed to report incoming call: %1").arg(*error));
            if (self) {
                self->handleCallEnded(presentationId);
            }
        });
}

// A voice-only update with holding, grouping and DTMF turned off; the shown name prefers
// displayName over caller.name.
CallUpdate FakeCallManager::incomingCallUpdate(const Caller &caller,
                                               const std::optional<QString> &displayName)
{
    CallUpdate update;
    update.remoteHandle = CallHandle{CallHandle::Type::PhoneNumber, caller.phoneNumber};
    update.localizedCallerName = displayName.value_or(caller.name);
    update.callerRelationship = caller.relationship;
    update.hasVideo = false;
    update.supportsHolding = false;
    update.supportsGrouping = false;
    update.supportsUngrouping = false;
    update.supportsDTMF = false;
    return update;
}

// Flags the current call for a reminder when it ends; with no active call this clears the flag.
void FakeCallManager::remindAfterCall()
{
    m_remindAfter = m_activeCallUUID;
}

// Caller and URL are copied before they are reset, so the reminder can still be built; a reminder
// is only set when the ending id is the active one, was flagged, and has a caller.
void FakeCallManager::handleCallEnded(const QUuid &id)
{
    const bool wasActive = m_activeCallUUID && *m_activeCallUUID == id;
    const std::optional<Caller> caller = m_currentCaller;
    const std::optional<QUrl> customAudioURL = m_currentCustomAudioURL;
    const bool remind = wasActive && m_remindAfter == id && caller;
    if (wasActive) {
        m_activeCallUUID.reset();
        m_remindAfter.reset();
        setCallState(CallState::idle());
    }
    stopVibration();
    // Before the recording is forgotten, so that access to the user's file is given back.
    stopAudio();
    if (wasActive) {
        m_currentCaller.reset();
        m_currentCustomAudioURL.reset();
    }
    endBackgroundTask();
    clearDeliveredNotifications();
    // Once this call has let go of everything, so that the reminder keeps what it takes.
    if (remind) {
        // The reminder has no display name and rings after reminderDelay; the emitted date is read
        // back from the pending entry the scheduler just created.
        const QUuid reminder = scheduleCall(*caller, customAudioURL, std::nullopt, reminderDelay);
        Q_EMIT reminderScheduled(m_pendingCalls.value(reminder).scheduledDate);
    }
}

// Only requests the end; cleanup arrives through performEndCallAction and then handleCallEnded,
// and a failed request is only logged.
void FakeCallManager::endCall()
{
    if (!m_activeCallUUID) {
        return;
    }
    const CallTransaction transaction{{EndCallAction{*m_activeCallUUID}}};
    m_services.callController.requestTransaction(
        transaction, [](const std::optional<QString> &error) {
            if (error) {
                Log::line(QStringLiteral("❌ Failed to end call: %1").arg(*error));
            }
        });
}

void FakeCallManager::stopVibration()
{
    if (m_vibrationTimer) {
        m_vibrationTimer->invalidate();
        m_vibrationTimer.reset();
    }
}

// Ends whatever call is active once the run loop gets to it.
void FakeCallManager::providerDidReset()
{
    Log::line(QStringLiteral("☎️ Provider did reset"));
    m_services.runLoop.post([self = QPointer(this)] {
        if (self && self->m_activeCallUUID) {
            self->handleCallEnded(*self->m_activeCallUUID);
        }
    });
}

// If the call has ended by the time this runs, the answer action fails; otherwise vibration stops
// and the state turns active with the action's UUID, while audio waits for the session activation.
void FakeCallManager::performAnswerCallAction(const CallAction &action)
{
    Log::line(QStringLiteral("☎️ Call answered"));
    m_services.runLoop.post([self = QPointer(this), action] {
        if (!self) {
            return;
        }
        if (!self->m_activeCallUUID) {
            action.fail();
            return;
        }
        self->stopVibration();
        self->setCallState(CallState::active(action.callUUID()));
        action.fulfill();
    });
}

void FakeCallManager::performEndCallAction(const CallAction &action)
{
    Log::line(QStringLiteral("☎️ Call ended"));
    m_services.runLoop.post([self = QPointer(this), id = action.callUUID()] {
        if (self) {
            self->handleCallEnded(id);
        }
    });
    // Fulfilled at once, while the cleanup runs later on the run loop.
    action.fulfill();
}

// The held action is used as a message-or-remind choice: it posts alternativeActionNotification
// with the call id, then ends the call.
void FakeCallManager::performSetHeldCallAction(const CallAction &action)
{
    Log::line(QStringLiteral("☎️ Call action: held/message/remind"));
    m_services.runLoop.post([self = QPointer(this), id = action.callUUID()] {
        if (!self) {
            return;
        }
        self->m_services.notificationBus.post(
            alternativeActionNotification,
            {{QStringLiteral("callUUID"), Log::uuid(id)},
             {QStringLiteral("action"), QStringLiteral("message_or_remind")}});
        self->handleCallEnded(id);
    });
    action.fulfill();
}

// Mute is only logged and fulfilled; playback is unaffected.
void FakeCallManager::performSetMutedCallAction(const CallAction &action)
{
    Log::line(QStringLiteral("☎️ Mute toggled: %1")
                  .arg(action.flag() ? QStringLiteral("true") : QStringLiteral("false")));
    action.fulfill();
}

// Playback starts only now, when the session is live, not when the call is answered.
void FakeCallManager::didActivateAudioSession()
{
    Log::line(QStringLiteral("🔊 Audio session activated by CallKit"));
    m_services.runLoop.post([self = QPointer(this)] {
        if (self) {
            self->startAudio();
        }
    });
}

void FakeCallManager::didDeactivateAudioSession()
{
    Log::line(QStringLiteral("🔊 Audio session deactivated by CallKit"));
    m_services.runLoop.post([self = QPointer(this)] {
        if (self) {
            self->stopAudio();
        }
    });
}
