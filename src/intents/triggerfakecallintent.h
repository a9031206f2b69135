#pragma once

#include "contactoption.h"
#include "delayoption.h"
#include "intenterror.h"
#include "intentparameter.h"

#include <QList>
#include <QString>

#include <optional>

class AppIntentHandler;

// The shortcut action that schedules a call from a chosen caller after a chosen delay.
class TriggerFakeCallIntent
{
public:
    static inline const QString identifier = QStringLiteral("TriggerFakeCallIntent");
    static inline const QString title = QStringLiteral("Trigger Fake Call");

    ContactOption contact = ContactOption::mom;
    DelayOption delay = DelayOption::thirtySeconds;

    // "contact" and "delay", with their titles, defaults and offered values.
    [[nodiscard]] static QList<IntentParameter> parameters();

    // No error means done, with nothing to show or return.
    [[nodiscard]] std::optional<IntentError> perform(AppIntentHandler &handler) const;
};
