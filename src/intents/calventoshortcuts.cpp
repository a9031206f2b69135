/*
 * Holds the fixed list of three ready-made shortcuts, built once and handed out by reference, and
 * expands their phrases for a given application name.
 */
#include "calventoshortcuts.h"

#include "cancelfakecallintent.h"
#include "quickfakecallintent.h"
#include "triggerfakecallintent.h"

const QList<AppShortcut> &CalventoShortcuts::appShortcuts()
{
    // A function-local static, built on first call and shared afterwards; the order is emergency,
    // trigger, cancel.
    static const QList<AppShortcut> shortcuts{
        {QuickFakeCallIntent::identifier,
         {QStringLiteral("Emergency call in {applicationName}"),
          QStringLiteral("Emergency {applicationName}"), QStringLiteral("SOS {applicationName}"),
          QStringLiteral("Help {applicationName}"), QStringLiteral("Rescue {applicationName}")},
         QStringLiteral("🚨 Emergency"),
         QStringLiteral("phone.badge.plus")},
        {TriggerFakeCallIntent::identifier,
         {QStringLiteral("Trigger {applicationName}"),
          QStringLiteral("Fake call {applicationName}"),
          QStringLiteral("Activate {applicationName}"),
          QStringLiteral("Call me {applicationName}")},
         QStringLiteral("📞 Fake Call"),
         QStringLiteral("phone.fill")},
        {CancelFakeCallIntent::identifier,
         {QStringLiteral("Cancel {applicationName}"), QStringLiteral("Stop {applicationName}"),
          QStringLiteral("Abort {applicationName}")},
         QStringLiteral("❌ Cancel"),
         QStringLiteral("xmark.circle")},
    };
    return shortcuts;
}

QStringList CalventoShortcuts::phrases(const AppShortcut &shortcut, const QString &applicationName)
{
    QStringList result;
    for (const QString &phrase : shortcut.phrases) {
        // Copied first because replace changes the string in place; every occurrence is replaced,
        // e.g. "SOS {applicationName}" with "MyApp" gives "SOS MyApp".
        result.append(QString(phrase).replace(applicationNameToken, applicationName));
    }
    return result;
}
