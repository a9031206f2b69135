#pragma once

#include "intenterror.h"

#include <QString>

#include <optional>

class AppIntentHandler;

// The shortcut action that has the emergency caller ring a few seconds later.
class QuickFakeCallIntent
{
public:
    static inline const QString identifier = QStringLiteral("QuickFakeCallIntent");
    static inline const QString title = QStringLiteral("Immediate Emergency Call");

    // No error means done, with nothing to show or return.
    [[nodiscard]] std::optional<IntentError> perform(AppIntentHandler &handler) const;
};
