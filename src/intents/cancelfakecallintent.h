#pragma once

#include "intenterror.h"

#include <QString>

#include <optional>

class AppIntentHandler;

// The shortcut action that cancels whatever call is scheduled.
class CancelFakeCallIntent
{
public:
    static inline const QString identifier = QStringLiteral("CancelFakeCallIntent");
    static inline const QString title = QStringLiteral("Cancel Scheduled Call");

    // No error means done, with nothing to show or return.
    [[nodiscard]] std::optional<IntentError> perform(AppIntentHandler &handler) const;
};
