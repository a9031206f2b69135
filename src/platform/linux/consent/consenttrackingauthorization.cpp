/*
 * Keeps the user's tracking answer in the preferences and asks through the prompt only while none
 * is stored. A stored answer is handed back through the run loop rather than inside the request. A
 * fresh answer is saved before the caller hears it.
 */
#include "consenttrackingauthorization.h"

#include "consentprompt.h"

#include "platform/preferencesstore.h"
#include "platform/runloop.h"

ConsentTrackingAuthorization::ConsentTrackingAuthorization(PreferencesStore &preferences,
                                                           ConsentPrompt &prompt, RunLoop &runLoop)
    : m_preferences(preferences)
    , m_prompt(prompt)
    , m_runLoop(runLoop)
{
}

TrackingAuthorization::Status ConsentTrackingAuthorization::status() const
{
    // A missing key reads as 0, so it falls through to NotDetermined.
    switch (m_preferences.integer(statusKey, 0)) {
    case int(Status::Denied):
        return Status::Denied;
    case int(Status::Authorized):
        return Status::Authorized;
    default:
        return Status::NotDetermined;
    }
}

void ConsentTrackingAuthorization::requestAuthorization(std::function<void(Status)> answer)
{
    const Status known = status();
    if (known != Status::NotDetermined) {
        // Answered on the main queue like a fresh answer, never inside the call.
        m_runLoop.post([known, answer = std::move(answer)] {
            if (answer) {
                answer(known);
            }
        });
        return;
    }
    m_prompt.ask([this, answer = std::move(answer)](bool allowed) {
        const Status chosen = allowed ? Status::Authorized : Status::Denied;
        // Saved before answer runs, so a status() call made from the callback already sees the
        // choice.
        m_preferences.setInteger(statusKey, qint64(chosen));
        if (answer) {
            answer(chosen);
        }
    });
}
