#include "quickfakecallintent.h"

#include "appintenthandler.h"

std::optional<IntentError> QuickFakeCallIntent::perform() const
{
    AppIntentHandler *handler = AppIntentHandler::shared();
    // Only reachable before start-up has installed the handler: say so rather than crash.
    if (!handler) {
        return IntentError::callFailed;
    }
    return perform(*handler);
}

std::optional<IntentError> QuickFakeCallIntent::perform(AppIntentHandler &handler) const
{
    handler.triggerEmergencyCall();
    return std::nullopt;
}
