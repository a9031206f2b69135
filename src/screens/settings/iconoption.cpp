/*
 * Holds the fixed list of icon choices and the lookups on it: a display name by id, and a preview
 * resource chosen by whether the option is the default one.
 */
#include "iconoption.h"

const QList<IconOption> &IconOption::all()
{
    static const QList<IconOption> options = {
        {defaultId, QStringLiteral("Default"), QStringLiteral("AppIcon"), true},
        {QStringLiteral("AppIconAlt"), QStringLiteral("Stealth"), QStringLiteral("AppIconAlt"),
         false},
    };
    return options;
}

QString IconOption::nameFor(const QList<IconOption> &options, const QString &id)
{
    for (const IconOption &option : options) {
        if (option.id == id) {
            return option.name;
        }
    }
    // An unknown or stale stored id reads as the default's name.
    return fallbackName;
}

QString IconOption::previewImageName() const
{
    return isDefault ? QStringLiteral("AppIconPreview") : QStringLiteral("AppIconAltPreview");
}
