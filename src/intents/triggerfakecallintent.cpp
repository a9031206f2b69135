/*
 * Describes the two parameters to the shortcut layer and, when performed, hands the chosen contact
 * and delay to the handler.
 */
#include "triggerfakecallintent.h"

#include "appintenthandler.h"

QList<IntentParameter> TriggerFakeCallIntent::parameters()
{
    // A default-built intent supplies the defaults, so they follow the member initialisers: "mom"
    // and "thirty".
    const TriggerFakeCallIntent defaults;
    return {
        {QStringLiteral("contact"), QStringLiteral("Contact"), ContactOption::typeDisplayName,
         defaults.contact.rawValue(), ContactOption::allRawValues()},
        {QStringLiteral("delay"), QStringLiteral("Delay"), DelayOption::typeDisplayName,
         defaults.delay.rawValue(), DelayOption::allRawValues()},
    };
}

std::optional<IntentError> TriggerFakeCallIntent::perform(AppIntentHandler &handler) const
{
    handler.triggerFakeCall(contact, delay);
    return std::nullopt;
}
