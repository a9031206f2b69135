/*
 * Checks the hand-written desktop entry against the app's own shortcut table. For each ready-made
 * shortcut it parses the file named by DESKTOP_ENTRY and finds the action key in the main group's
 * Actions list. It then compares that action's Exec line with the expected command and its Name
 * with the shortcut's short title, and requires every phrase of the shortcut to appear among the
 * Keywords. Each data row pairs an action key with an intent identifier and the command line the
 * entry must run.
 */
#include "app/launcher/applicationservice.h"
#include "intents/calventoshortcuts.h"
#include "intents/cancelfakecallintent.h"
#include "intents/quickfakecallintent.h"
#include "intents/triggerfakecallintent.h"

#include <QFile>
#include <QMap>
#include <QTest>

namespace {

// Groups of a desktop entry, each a map of its keys; enough of the format for this file.
QMap<QString, QMap<QString, QString>> readDesktopEntry(const QString &path)
{
    // Keys seen before any group header land under the empty group name; a repeated key keeps its
    // last value, since insert replaces.
    QMap<QString, QMap<QString, QString>> groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // An unreadable file gives an empty map, so the test then fails on the missing Actions key
        // rather than here.
        return groups;
    }
    QString group;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
        } else if (const auto equals = line.indexOf(QLatin1Char('=')); equals > 0) {
            // Reached only when '=' sits past the first character, so blank lines and lines
            // starting with '=' add nothing.
            groups[group].insert(line.left(equals), line.mid(equals + 1));
        }
    }
    return groups;
}

} // namespace

// The desktop entry is written by hand; this keeps it in step with the shortcuts the app offers.
class TestDesktopEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void actionsAreTheReadyMadeShortcuts_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("intent");
        QTest::addColumn<QString>("command");
        QTest::newRow("emergency")
            << ApplicationService::emergencyAction << QuickFakeCallIntent::identifier
            << QStringLiteral("calvento emergency");
        QTest::newRow("trigger") << ApplicationService::triggerAction
                                 << TriggerFakeCallIntent::identifier
                                 << QStringLiteral("calvento trigger");
        QTest::newRow("cancel") << ApplicationService::cancelAction
                                << CancelFakeCallIntent::identifier
                                << QStringLiteral("calvento cancel");
    }
    void actionsAreTheReadyMadeShortcuts()
    {
        QFETCH(QString, action);
        QFETCH(QString, intent);
        QFETCH(QString, command);
        const auto entry = readDesktopEntry(QStringLiteral(DESKTOP_ENTRY));
        const auto main = entry.value(QStringLiteral("Desktop Entry"));
        // With D-Bus activation the desktop calls ActivateAction with the action's key.
        QVERIFY(main.value(QStringLiteral("Actions")).split(QLatin1Char(';')).contains(action));
        QCOMPARE(main.value(QStringLiteral("DBusActivatable")), QStringLiteral("true"));

        const auto group = entry.value(QStringLiteral("Desktop Action ") + action);
        QCOMPARE(group.value(QStringLiteral("Exec")), command);
        const auto &shortcuts = CalventoShortcuts::appShortcuts();
        const auto shortcut =
            std::find_if(shortcuts.cbegin(), shortcuts.cend(),
                         [&](const auto &s) { return s.intentIdentifier == intent; });
        // A row whose intent has no entry in appShortcuts fails here, before shortcut is
        // dereferenced below.
        QVERIFY(shortcut != shortcuts.cend());
        QCOMPARE(group.value(QStringLiteral("Name")), shortcut->shortTitle);

        // SkipEmptyParts drops the empty piece after a trailing ';'; the Actions check above can
        // keep it because it only asks contains.
        const QStringList keywords =
            main.value(QStringLiteral("Keywords")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString &phrase :
             CalventoShortcuts::phrases(*shortcut, QStringLiteral("Calvento"))) {
            // The phrase itself is the failure message, naming which keyword is missing.
            QVERIFY2(keywords.contains(phrase), qPrintable(phrase));
        }
    }
};

QTEST_GUILESS_MAIN(TestDesktopEntry)
#include "tst_desktopentry.moc"
