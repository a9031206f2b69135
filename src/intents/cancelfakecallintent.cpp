/*
 * Runs the cancel shortcut through the handler and always reports success.
 */
#include "cancelfakecallintent.h"

#include "appintenthandler.h"

std::optional<IntentError> CancelFakeCallIntent::perform(AppIntentHandler &handler) const
{
    handler.cancelScheduledCalls();
    return std::nullopt;
}
