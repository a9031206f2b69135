/*
 * Asks the handler for the emergency call and never reports an error.
 */
#include "quickfakecallintent.h"

#include "appintenthandler.h"

std::optional<IntentError> QuickFakeCallIntent::perform(AppIntentHandler &handler) const
{
    handler.triggerEmergencyCall();
    return std::nullopt;
}
