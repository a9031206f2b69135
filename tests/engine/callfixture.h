#pragma once

#include "enginefixture.h"

// An engine with a call that has just been presented (ringing), the log cleared.
struct RingingFixture : EngineFixture {
    explicit RingingFixture(const Caller &caller = Caller::defaultCallers().first(),
                            const std::optional<QUrl> &recording = std::nullopt)
    {
        engine().scheduleCall(caller, recording, std::nullopt, 0.0);
        runLoop.runPending();
        log.clear();
    }
    [[nodiscard]] QUuid callId() const { return provider.reports.last().callUUID; }
    [[nodiscard]] std::optional<CallAction::Outcome> outcome(qsizetype action) const
    {
        return provider.actions.at(action).outcome;
    }
    // Answers and lets the system activate the audio session, as after a tap on Answer.
    void answerAndActivate()
    {
        provider.answer(callId());
        runLoop.runPending();
        provider.activateAudioSession();
        runLoop.runPending();
        log.clear();
    }
    // Engine back at rest after a call.
    [[nodiscard]] bool isIdleAfterCall()
    {
        return engine().callState() == CallState::idle() && !engine().activeCallUUID() &&
               !engine().hasVibrationTimer() && !engine().audioPlayer() &&
               !engine().currentCaller() && !engine().currentCustomAudioURL();
    }
};
