#include "cancelfakecallintent.h"

#include "appintenthandler.h"

std::optional<IntentError> CancelFakeCallIntent::perform() const
{
    AppIntentHandler *handler = AppIntentHandler::shared();
    // Only reachable before start-up has installed the handler: say so rather than crash.
    if (!handler) {
        return IntentError::callFailed;
    }
    return perform(*handler);
}

std::optional<IntentError> CancelFakeCallIntent::perform(AppIntentHandler &handler) const
{
    handler.cancelScheduledCalls();
    return std::nullopt;
}
