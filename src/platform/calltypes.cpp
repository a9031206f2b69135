/*
 * Copies of a CallAction share one State. The first copy to answer runs the callback, and every
 * later fulfill or fail does nothing.
 */
#include "calltypes.h"

CallAction::CallAction(Kind kind, QUuid callUUID, bool flag, std::function<void(Outcome)> onAnswer)
    : m_kind(kind)
    , m_callUUID(callUUID)
    , m_flag(flag)
    , m_state(std::make_shared<State>())
{
    m_state->onAnswer = std::move(onAnswer);
}

void CallAction::answer(Outcome outcome) const
{
    if (m_state->answered) {
        return;
    }
    m_state->answered = true;
    if (m_state->onAnswer) {
        m_state->onAnswer(outcome);
    }
}
