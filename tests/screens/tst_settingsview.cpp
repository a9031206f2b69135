/*
 * Exercises the settings screen, the app icon selector and the contact names editor against fake
 * application, haptics and run-loop doubles, each case on a fresh preferences file in a temporary
 * directory. SettingsFixture opens one PreferencesStore on that file and hands it to SettingsView,
 * whose icon selector is reached through iconSelector(). ContactNamesView and ContactNameManager
 * are built on the same store inside the cases, so a write by one is read by the others. Icon
 * change answers and change notices only arrive when a case calls runLoop.runPending(), so a case
 * can check the state in between. A restart is simulated by flushing the store and opening a
 * second PreferencesStore on the same path.
 */
#include "fakeapplication.h"
#include "fakeservices.h"
#include "manualrunloop.h"

#include "callers/caller.h"
#include "callers/contactnamemanager.h"
#include "platform/linux/linuxapplication.h"
#include "platform/notificationbus.h"
#include "platform/preferencesstore.h"
#include "screens/settings/appiconselector.h"
#include "screens/settings/contactnamesview.h"
#include "screens/settings/iconoption.h"
#include "screens/settings/settingsview.h"

#include <QDBusConnection>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The settings screens on the doubles, with a preferences file of their own.
struct SettingsFixture {
    // The store is opened on path(), which needs dir already built; dir is declared before store,
    // and members are built in declaration order, so this works.
    SettingsFixture()
        : store(path())
    {
    }

    // The file sits inside the temporary directory, which QTemporaryDir removes with the fixture,
    // so no case reads another case's preferences.
    [[nodiscard]] QString path() const { return dir.filePath(QStringLiteral("calvento.conf")); }
    // Raw bytes of the custom names entry; nullopt means the key was never written, which the
    // tests keep apart from a written empty QByteArray.
    [[nodiscard]] std::optional<QByteArray> storedNames() const
    {
        return store.data(ContactNameManager::customNamesKey);
    }
    // Same for the custom numbers entry; nullopt shows that a save of names alone did not create
    // the numbers key.
    [[nodiscard]] std::optional<QByteArray> storedNumbers() const
    {
        return store.data(ContactNameManager::customNumbersKey);
    }
    // Reads NameRole row by row, so a comparison also checks the order of rows, not just the set
    // of names.
    [[nodiscard]] QStringList rowNames(const ContactNamesView &view) const
    {
        QStringList names;
        for (int row = 0; row < view.rowCount(); ++row) {
            names.append(view.data(view.index(row), ContactNamesView::NameRole).toString());
        }
        return names;
    }
    // Names of Caller::defaultCallers() in catalog order, used as the expected built-in name of
    // each row index.
    [[nodiscard]] static QStringList builtInNames()
    {
        QStringList names;
        for (const Caller &caller : Caller::defaultCallers()) {
            names.append(caller.name);
        }
        return names;
    }

    QTemporaryDir dir;
    PreferencesStore store;
    // Double that records icon requests and opened URLs in call order and fails icon changes with
    // the text set in iconError.
    FakeApplication application;
    // Counts success feedback in successes, which the icon tests read after each answer.
    FakeHaptics haptics;
    // Holds queued work until a case calls runPending().
    ManualRunLoop runLoop;
    // Declared after its four dependencies, so they are built before it and destroyed after it.
    SettingsView settings{store, application, haptics, runLoop};
    // Taken once, after settings is built, because it is declared after settings.
    AppIconSelector &selector = *settings.iconSelector();
};

// The ids of the options that carry the mark.
QStringList selectedIds(const AppIconSelector &selector)
{
    QStringList ids;
    // Each option is a map with an "id" entry; an id is kept when it equals selectedIcon(), so a
    // one-element result shows exactly one option is marked.
    for (const QVariant &option : selector.options()) {
        const QString id = option.toMap().value(QStringLiteral("id")).toString();
        if (id == selector.selectedIcon()) {
            ids.append(id);
        }
    }
    return ids;
}

} // namespace

// The settings screen, the icon selector and the contact names editor on virtual time.
class TestSettingsView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only the exact stored id picks an option: a different case, the display name or an empty
    // string all fall back to Default, as does nothing stored.
    void iconNameOfTheStoredIcon_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<QString>("name");
        QTest::newRow("nothing stored") << std::optional<QString>() << "Default";
        QTest::newRow("default") << std::optional(QStringLiteral("default")) << "Default";
        QTest::newRow("alternate") << std::optional(QStringLiteral("AppIconAlt")) << "Stealth";
        QTest::newRow("other case") << std::optional(QStringLiteral("appiconalt")) << "Default";
        QTest::newRow("display name") << std::optional(QStringLiteral("Stealth")) << "Default";
        QTest::newRow("empty") << std::optional(QString()) << "Default";
    }
    void iconNameOfTheStoredIcon()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(QString, name);
        SettingsFixture f;
        QSignalSpy changed(&f.settings, &SettingsView::currentIconNameChanged);
        // Any outside write of the key raises currentIconNameChanged once, even when the name
        // stays Default, so the view follows the store rather than reading it only at
        // construction.
        if (stored) {
            f.store.setString(AppIconSelector::selectedAppIconKey, *stored);
            QCOMPARE(changed.size(), 1);
        }
        QCOMPARE(f.settings.currentIconName(), name);
        // The static lookup over IconOption::all() must agree with the view; the missing case is
        // looked up as "default", so it also yields Default.
        QCOMPARE(IconOption::nameFor(IconOption::all(), stored.value_or(QStringLiteral("default"))),
                 name);
    }

    void stealthSwitchWritesAtOnceAndFollowsTheStore()
    {
        SettingsFixture f;
        QSignalSpy changed(&f.settings, &SettingsView::stealthModeChanged);
        QCOMPARE(f.settings.isStealthModeEnabled(), false);

        // The setter writes the key at once, with no separate save step.
        f.settings.setStealthModeEnabled(true);
        QCOMPARE(f.store.boolean(SettingsView::stealthModeKey), std::optional(true));
        QCOMPARE(f.settings.isStealthModeEnabled(), true);
        QCOMPARE(changed.size(), 1);
        // Kept across a restart.
        f.store.flush();
        // A second PreferencesStore on the same path stands for the next launch; it only sees what
        // flush() wrote.
        QCOMPARE(PreferencesStore(f.path()).boolean(SettingsView::stealthModeKey),
                 std::optional(true));

        // Another writer of the key is seen too.
        f.store.setBoolean(SettingsView::stealthModeKey, false);
        // Writing false straight into the store flips the view and emits a second change, so the
        // view follows the store in both directions.
        QCOMPARE(f.settings.isStealthModeEnabled(), false);
        QCOMPARE(changed.size(), 2);
        // Switching the stealth mode leaves the icon alone.
        QVERIFY(f.application.iconRequests.isEmpty());
        QCOMPARE(f.store.contains(AppIconSelector::selectedAppIconKey), false);
    }

    // "system" or "classic"; whatever else is stored reads as the system ringtone.
    void ringtoneChoiceOfTheStoredValue_data()
    {
        using Choice = SettingsView::RingtoneChoice;
        QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
        QTest::addColumn<Choice>("choice");
        QTest::newRow("nothing stored") << QVariant() << Choice::SystemRingtone;
        QTest::newRow("system") << QVariant(QStringLiteral("system")) << Choice::SystemRingtone;
        QTest::newRow("classic") << QVariant(QStringLiteral("classic")) << Choice::ClassicTone;
        // Matching is case sensitive: "Classic" is not the classic tone.
        QTest::newRow("other case")
            << QVariant(QStringLiteral("Classic")) << Choice::SystemRingtone;
        QTest::newRow("garbage") << QVariant(QStringLiteral("ringring")) << Choice::SystemRingtone;
        QTest::newRow("empty") << QVariant(QString()) << Choice::SystemRingtone;
        // A boolean under the same key is not text and reads as the system ringtone.
        QTest::newRow("not a text") << QVariant(true) << Choice::SystemRingtone;
    }
    void ringtoneChoiceOfTheStoredValue()
    {
        QFETCH(QVariant, stored);
        QFETCH(SettingsView::RingtoneChoice, choice);
        SettingsFixture f;
        QSignalSpy changed(&f.settings, &SettingsView::ringtoneChoiceChanged);
        // The row's QVariant type picks the setter; an invalid QVariant writes nothing, which is
        // why only that row expects no change signal.
        if (stored.typeId() == QMetaType::QString) {
            f.store.setString(SettingsView::ringtoneChoiceKey, stored.toString());
        } else if (stored.typeId() == QMetaType::Bool) {
            f.store.setBoolean(SettingsView::ringtoneChoiceKey, stored.toBool());
        }
        QCOMPARE(changed.size(), stored.isValid() ? 1 : 0);
        QCOMPARE(f.settings.ringtoneChoice(), choice);
        // The static reader on a store must map values the same way as the view's property.
        QCOMPARE(SettingsView::storedRingtoneChoice(f.store), choice);
    }

    void ringtoneChoiceWritesAtOnce()
    {
        SettingsFixture f;
        QSignalSpy changed(&f.settings, &SettingsView::ringtoneChoiceChanged);
        // Choosing the system ringtone while nothing is stored still writes "system" and emits
        // once, so the default becomes an explicit stored value.
        f.settings.setRingtoneChoice(SettingsView::RingtoneChoice::SystemRingtone);
        QCOMPARE(f.store.string(SettingsView::ringtoneChoiceKey),
                 std::optional(QStringLiteral("system")));
        QCOMPARE(changed.size(), 1);
        f.settings.setRingtoneChoice(SettingsView::RingtoneChoice::ClassicTone);
        QCOMPARE(f.store.string(SettingsView::ringtoneChoiceKey),
                 std::optional(QStringLiteral("classic")));
        QCOMPARE(f.settings.ringtoneChoice(), SettingsView::RingtoneChoice::ClassicTone);
        QCOMPARE(changed.size(), 2);
        // Kept across a restart.
        f.store.flush();
        QCOMPARE(SettingsView::storedRingtoneChoice(PreferencesStore(f.path())),
                 SettingsView::RingtoneChoice::ClassicTone);
    }

    void linksGoToTheMakersPages()
    {
        SettingsFixture f;
        using Link = SettingsView::Link;
        // Opens all five links in order; openedUrls keeps call order, so the expected list below
        // follows the same order.
        for (const Link link : {Link::HelpCenter, Link::ContactSupport, Link::PrivacyPolicy,
                                Link::YourRights, Link::Terms}) {
            f.settings.open(link);
        }
        // Site root taken from the help center URL with its path removed, so the checks only fix
        // the paths under whatever host url() uses.
        const QString site =
            SettingsView::url(Link::HelpCenter).adjusted(QUrl::RemovePath).toString();
        // Help center, privacy policy, rights and terms are paths on that one site, the rights
        // entry being a fragment of the privacy policy page; contact support is compared only with
        // url() itself.
        QCOMPARE(f.application.openedUrls,
                 (QList<QUrl>{QUrl(site + QStringLiteral("/support")),
                              SettingsView::url(Link::ContactSupport),
                              QUrl(site + QStringLiteral("/privacy-policy")),
                              QUrl(site + QStringLiteral("/privacy-policy#your-rights")),
                              QUrl(site + QStringLiteral("/terms"))}));
        for (const QUrl &url : std::as_const(f.application.openedUrls)) {
            QVERIFY2(url.isValid(), qPrintable(url.toString()));
        }
        // Contact support is a mailto URL whose path holds the address, checked only for an @.
        const QUrl mail = SettingsView::url(Link::ContactSupport);
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QVERIFY(mail.path().contains(QLatin1Char('@')));
        QCOMPARE(SettingsView::version(), QStringLiteral("1.0.0"));
    }

    void sameIconSendsNoRequest()
    {
        SettingsFixture f;
        QSignalSpy alert(&f.selector, &AppIconSelector::alertChanged);
        // Selecting the id already marked, or an id no option has, sends no request, starts no
        // change and raises no alert, even after pending work runs.
        f.selector.selectIcon(QStringLiteral("default"));
        f.selector.selectIcon(QStringLiteral("no such icon"));
        f.runLoop.runPending();
        QVERIFY(f.application.iconRequests.isEmpty());
        QCOMPARE(f.selector.isChanging(), false);
        QCOMPARE(f.selector.showingAlert(), false);
        QCOMPARE(alert.size(), 0);
    }

    void changingTheIconStoresMovesTheMarkAndConfirms()
    {
        SettingsFixture f;
        // A fresh store marks the default option alone.
        QCOMPARE(selectedIds(f.selector), QStringList{QStringLiteral("default")});

        // The request goes out at once with the alternate id, while the answer waits in the run
        // loop.
        f.selector.selectIcon(QStringLiteral("AppIconAlt"));
        QCOMPARE(f.application.iconRequests,
                 (QList<std::optional<QString>>{QStringLiteral("AppIconAlt")}));
        QCOMPARE(f.selector.isChanging(), true);
        // Input is blocked while the change is on its way.
        f.selector.selectIcon(QStringLiteral("default"));
        QCOMPARE(f.application.iconRequests.size(), 1);
        QCOMPARE(f.selector.showingAlert(), false);

        // Only when the answer is delivered are the id stored, the mark moved, the current icon
        // name updated, one success haptic played and the confirmation shown.
        f.runLoop.runPending();
        QCOMPARE(f.selector.isChanging(), false);
        QCOMPARE(f.store.string(AppIconSelector::selectedAppIconKey),
                 std::optional(QStringLiteral("AppIconAlt")));
        QCOMPARE(selectedIds(f.selector), QStringList{QStringLiteral("AppIconAlt")});
        QCOMPARE(f.settings.currentIconName(), QStringLiteral("Stealth"));
        QCOMPARE(f.haptics.successes, 1);
        QCOMPARE(f.selector.showingAlert(), true);
        QCOMPARE(f.selector.alertMessage(),
                 QStringLiteral(
                     "App icon changed to Stealth. Look in your app launcher to see the change."));

        // Back to the primary icon: asked for by no name.
        f.selector.setShowingAlert(false);
        f.selector.selectIcon(QStringLiteral("default"));
        f.runLoop.runPending();
        // The store still records the id "default" rather than removing the key, unlike the fresh
        // state where the key is absent.
        QCOMPARE(f.application.iconRequests.last(), std::optional<QString>());
        QCOMPARE(f.store.string(AppIconSelector::selectedAppIconKey),
                 std::optional(QStringLiteral("default")));
        QCOMPARE(f.haptics.successes, 2);
        QCOMPARE(f.selector.alertMessage(),
                 QStringLiteral(
                     "App icon changed to Default. Look in your app launcher to see the change."));
    }

    void failedChangeLeavesEverythingAsItWas()
    {
        SettingsFixture f;
        // The double fails the next change with this text, which the alert then shows after a
        // fixed prefix.
        f.application.iconError = QStringLiteral("Cannot write /data/applications/x.desktop");
        f.selector.selectIcon(QStringLiteral("AppIconAlt"));
        f.runLoop.runPending();
        QCOMPARE(f.selector.isChanging(), false);
        // On failure nothing is stored, the mark stays on default and no success haptic plays;
        // only the error alert appears.
        QCOMPARE(f.store.contains(AppIconSelector::selectedAppIconKey), false);
        QCOMPARE(selectedIds(f.selector), QStringList{QStringLiteral("default")});
        QCOMPARE(f.haptics.successes, 0);
        QCOMPARE(f.selector.showingAlert(), true);
        QCOMPARE(
            f.selector.alertMessage(),
            QStringLiteral("Failed to change icon: Cannot write /data/applications/x.desktop"));
        // The next try goes out again.
        f.selector.setShowingAlert(false);
        f.selector.selectIcon(QStringLiteral("AppIconAlt"));
        // A second request going out shows the failed change did not leave the selector in its
        // changing state.
        QCOMPARE(f.application.iconRequests.size(), 2);
    }

    void failedChangeOnTheDesktop()
    {
        // The real application, with a folder where the desktop entry override should be.
        QVERIFY(QDir().mkpath(LinuxApplication::desktopEntryOverridePath()));
        // An empty connection name gives a QDBusConnection that is not connected, passed for both
        // of the application's connections.
        const QDBusConnection noBus{QString()};
        LinuxApplication application(noBus, noBus);
        SettingsFixture f;
        // A selector built directly on the real application, sharing the fixture's store, haptics
        // and run loop.
        AppIconSelector selector(f.store, application, f.haptics, f.runLoop);
        selector.selectIcon(QStringLiteral("AppIconAlt"));
        f.runLoop.runPending();
        // The folder is removed before the message checks, so a failing check below does not leave
        // it behind.
        QVERIFY(QDir().rmdir(LinuxApplication::desktopEntryOverridePath()));
        // Only the prefix is fixed, as the rest comes from the write error; QVERIFY2 prints the
        // whole message on failure.
        QVERIFY2(selector.alertMessage().startsWith(
                     QStringLiteral("Failed to change icon: Cannot write ")),
                 qPrintable(selector.alertMessage()));
        // The real application reports no alternate icon afterwards and the store stays untouched.
        QCOMPARE(application.alternateIconName(), std::nullopt);
        QCOMPARE(f.store.contains(AppIconSelector::selectedAppIconKey), false);
    }

    void selectorGoneBeforeTheAnswer()
    {
        SettingsFixture f;
        // Built with new so it can be deleted while its request is still queued.
        auto *selector = new AppIconSelector(f.store, f.application, f.haptics, f.runLoop);
        selector->selectIcon(QStringLiteral("AppIconAlt"));
        delete selector;
        f.runLoop.runPending(); // must not touch the deleted selector
        // No success haptic shows the queued answer was dropped rather than handled.
        QCOMPARE(f.haptics.successes, 0);
    }

    void namesFromAFreshStore()
    {
        SettingsFixture f;
        ContactNamesView view(f.store);
        view.loadNames();
        // Four rows, one per default caller; captions and action names use the one-based row
        // number, so row 0 reads "Contact 1".
        QCOMPARE(view.rowCount(), 4);
        QCOMPARE(f.rowNames(view), SettingsFixture::builtInNames());
        for (int row = 0; row < 4; ++row) {
            const QModelIndex at = view.index(row);
            QCOMPARE(view.data(at, ContactNamesView::CaptionRole).toString(),
                     QStringLiteral("Contact %1").arg(row + 1));
            QCOMPARE(view.data(at, ContactNamesView::ActionNameRole).toString(),
                     QStringLiteral("Edit Contact %1").arg(row + 1));
            QCOMPARE(view.data(at, ContactNamesView::IsEditingRole).toBool(), false);
        }
        // With no row open, editingIndexOrNone() gives -1.
        QCOMPARE(view.editingIndexOrNone(), -1);
    }

    void loadNames_data()
    {
        QTest::addColumn<QByteArray>("stored");
        // The rows' names, "|" between rows; "*" is the built-in name.
        QTest::addColumn<QString>("names");
        // Keys are row indexes as strings in any order: "3" and "0" fill rows 3 and 0, giving
        // Boss|*|*|Coach.
        QTest::newRow("two names") << QByteArray(R"({"3":"Coach","0":"Boss"})") << "Boss|*|*|Coach";
        // A stored empty string is shown empty, not replaced by the built-in name.
        QTest::newRow("empty name shown empty") << QByteArray(R"({"1":""})") << "*||*|*";
        QTest::newRow("zero bytes") << QByteArray() << "*|*|*|*";
        QTest::newRow("not JSON") << QByteArray("Boss") << "*|*|*|*";
        QTest::newRow("an array") << QByteArray(R"(["Boss"])") << "*|*|*|*";
        // Anything that is not an object of string values, including an object with one non-string
        // member, is ignored as a whole, so all four rows keep built-in names.
        QTest::newRow("a number member") << QByteArray(R"({"0":"Boss","1":2})") << "*|*|*|*";
    }
    void loadNames()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, names);
        SettingsFixture f;
        f.store.setData(ContactNameManager::customNamesKey, stored);
        ContactNamesView view(f.store);
        view.loadNames();
        // Expands each "*" to the built-in name at the same row index.
        QStringList expected = names.split(QLatin1Char('|'));
        for (int row = 0; row < expected.size(); ++row) {
            if (expected.at(row) == QStringLiteral("*")) {
                expected[row] = SettingsFixture::builtInNames().at(row);
            }
        }
        QCOMPARE(f.rowNames(view), expected);
    }

    void unreadableStoreKeepsTheWorkingCopy()
    {
        SettingsFixture f;
        f.store.setData(ContactNameManager::customNamesKey, R"({"2":"Doc"})");
        ContactNamesView view(f.store);
        view.loadNames();
        f.store.setData(ContactNameManager::customNamesKey, "{broken");
        // A second load that cannot parse keeps the names from the earlier load instead of falling
        // back to built-in names.
        view.loadNames();
        QCOMPARE(view.nameAt(2), QStringLiteral("Doc"));
    }

    void editAndSaveOneRow()
    {
        SettingsFixture f;
        NotificationBus bus;
        ContactNameManager names(f.store, bus, f.runLoop);
        int notices = 0;
        // Counts each updatedNotification delivered on this bus.
        bus.subscribe(ContactNameManager::updatedNotification, &names,
                      [&](auto &&...) { ++notices; });
        ContactNamesView view(f.store);
        view.loadNames();

        // On a closed row rowAction opens it for editing; on the open row it saves and closes it.
        view.rowAction(0);
        QCOMPARE(view.editingIndex(), std::optional(0));
        QCOMPARE(view.data(view.index(0), ContactNamesView::ActionNameRole).toString(),
                 QStringLiteral("Save Contact 1"));
        QCOMPARE(view.data(view.index(0), ContactNamesView::IsEditingRole).toBool(), true);
        view.setName(0, QStringLiteral("Big Boss"));
        QCOMPARE(f.storedNames(), std::nullopt); // typing stores nothing
        view.rowAction(0);

        // Saving writes the row as a JSON object keyed by the row index as a string.
        QCOMPARE(f.storedNames(), std::optional(QByteArray(R"({"0":"Big Boss"})")));
        QCOMPARE(view.editingIndex(), std::nullopt);
        QCOMPARE(view.nameAt(0), QStringLiteral("Big Boss"));
        // Written directly: no change notice, so the counter stays; the next read sees it.
        f.runLoop.runPending();
        QCOMPARE(notices, 0);
        QCOMPARE(names.version(), 0);
        QCOMPARE(names.customNameForIndex(0), std::optional(QStringLiteral("Big Boss")));
    }

    void switchingRowsKeepsTypedTextUntilTheNextSave()
    {
        SettingsFixture f;
        ContactNamesView view(f.store);
        view.loadNames();
        view.rowAction(0);
        view.setName(0, QStringLiteral("Anna"));
        view.rowAction(1); // row 1's pencil: row 0 closes without saving
        QCOMPARE(view.editingIndex(), std::optional(1));
        QCOMPARE(view.data(view.index(0), ContactNamesView::IsEditingRole).toBool(), false);
        // The unsaved text stays in the working copy after its row closes.
        QCOMPARE(view.nameAt(0), QStringLiteral("Anna"));
        QCOMPARE(f.storedNames(), std::nullopt);

        view.setName(1, QStringLiteral("Ben"));
        view.rowAction(1);
        // Saving row 1 writes the whole working copy, so row 0's earlier typing is stored with it.
        QCOMPARE(f.storedNames(), std::optional(QByteArray(R"({"0":"Anna","1":"Ben"})")));
    }

    void clearedNameIsStoredEmpty()
    {
        SettingsFixture f;
        NotificationBus bus;
        ContactNameManager names(f.store, bus, f.runLoop);
        f.store.setData(ContactNameManager::customNamesKey, R"({"0":"Boss","2":"Doc"})");
        ContactNamesView view(f.store);
        view.loadNames();
        view.rowAction(2);
        view.setName(2, QString());
        view.rowAction(2);
        // The emptied row is kept as an empty string rather than dropped from the object.
        QCOMPARE(f.storedNames(), std::optional(QByteArray(R"({"0":"Boss","2":""})")));
        QCOMPARE(view.nameAt(2), QString());
        // The name store counts an empty name as none.
        QCOMPARE(names.customNameForIndex(2), std::nullopt);
        // So resolveDisplayName falls back to the caller's catalog name for row 2.
        QCOMPARE(names.resolveDisplayName(Caller::defaultCallers().at(2), 2),
                 Caller::defaultCallers().at(2).name);
    }

    void resetStoresZeroBytes()
    {
        SettingsFixture f;
        f.store.setData(ContactNameManager::customNamesKey, R"({"1":"Ben"})");
        ContactNamesView view(f.store);
        view.loadNames();
        view.rowAction(3);
        view.setName(3, QStringLiteral("Typed"));
        // Spy set after the edits, so it only sees signals from resetNames().
        QSignalSpy rows(&view, &ContactNamesView::dataChanged);

        // Reset writes an empty byte array, clears the working copy, closes the open row and
        // signals the changed rows.
        view.resetNames();
        QCOMPARE(f.storedNames(), std::optional(QByteArray()));
        QCOMPARE(view.editingIndex(), std::nullopt);
        QCOMPARE(view.customNames(), (QMap<QString, QString>()));
        QCOMPARE(f.rowNames(view), SettingsFixture::builtInNames());
        QVERIFY(!rows.isEmpty());
        // Zero bytes, not an absent value, after a restart too.
        f.store.flush();
        QCOMPARE(PreferencesStore(f.path()).data(ContactNameManager::customNamesKey),
                 std::optional(QByteArray()));
    }

    void numbersBesideTheNames_data()
    {
        QTest::addColumn<QByteArray>("stored");
        // The rows' numbers as shown, "|" between rows; "*" is the catalog's number.
        QTest::addColumn<QString>("numbers");
        // A missing numbers entry shows each row's catalog number.
        QTest::newRow("a file from before the numbers") << QByteArray() << "*|*|*|*";
        // The "custom" key is not a row and shows nowhere; rows 0 and 3 take their stored numbers.
        QTest::newRow("two numbers and the recording caller's")
            << QByteArray(R"({"3":"06 11","custom":"07 22","0":"+33 1 00"})")
            << "+33 1 00|*|*|06 11";
        // An emptied number shows the catalog's number, unlike an emptied name, which shows empty.
        QTest::newRow("an emptied one") << QByteArray(R"({"1":""})") << "*|*|*|*";
        QTest::newRow("not JSON") << QByteArray("06") << "*|*|*|*";
    }
    void numbersBesideTheNames()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, numbers);
        SettingsFixture f;
        // The empty row means the key is left absent rather than written empty.
        if (!stored.isEmpty()) {
            f.store.setData(ContactNameManager::customNumbersKey, stored);
        }
        ContactNamesView view(f.store);
        // After begin() the rows carry numbers as well as names.
        view.begin();
        QStringList expected = numbers.split(QLatin1Char('|'));
        for (int row = 0; row < 4; ++row) {
            const QModelIndex at = view.index(row);
            const QString catalog = Caller::defaultCallers().at(row).phoneNumber;
            const QString shown =
                expected.at(row) == QStringLiteral("*") ? catalog : expected.at(row);
            // ShownNumberRole is what the row displays; DefaultNumberRole holds the catalog's
            // number for every row here, and no row opens with an error.
            QCOMPARE(view.data(at, ContactNamesView::ShownNumberRole).toString(), shown);
            QCOMPARE(view.data(at, ContactNamesView::DefaultNumberRole).toString(), catalog);
            QCOMPARE(view.data(at, ContactNamesView::NumberErrorRole).toString(), QString());
            QCOMPARE(view.data(at, ContactNamesView::NameErrorRole).toString(), QString());
        }
        QCOMPARE(f.rowNames(view), SettingsFixture::builtInNames());
    }

    // What the row's checkmark stores, or refuses with the row's message while it stays open.
    void editorSaveRefusesWhatTheStoreWould_data()
    {
        QTest::addColumn<QString>("name");
        // "*": the number field is left as it opened.
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("nameError");
        QTest::addColumn<QString>("numberError");
        QTest::addColumn<std::optional<QByteArray>>("names");
        QTest::addColumn<std::optional<QByteArray>>("numbers");

        // The three messages the editor shows: names are limited to 100 characters and numbers to
        // 20 digits.
        const QString letters =
            QStringLiteral("Use only digits, spaces and - . ( ), with + at the start if needed.");
        const QString digits = QStringLiteral("A phone number has at most 20 digits.");
        const QString nameLimit = QStringLiteral("A name can have at most 100 characters.");
        const QString emoji = QStringLiteral("\U0001F600");
        // What the store holds before each row; a refused save leaves both entries exactly as they
        // were.
        const std::optional<QByteArray> namesBefore = QByteArray(R"({"0":"Boss"})");
        const std::optional<QByteArray> numbersBefore = QByteArray(R"({"custom":"0799"})");
        // Surrounding spaces are trimmed before the number is stored, and the "custom" entry is
        // kept beside it.
        QTest::newRow("a number") << "Doc"
                                  << " +33 6 47 28 19 53 " << QString() << QString()
                                  << std::optional(QByteArray(R"({"0":"Boss","1":"Doc"})"))
                                  << std::optional(QByteArray(
                                         R"({"1":"+33 6 47 28 19 53","custom":"0799"})"));
        QTest::newRow("the number field untouched")
            << "Doc"
            << "*" << QString() << QString()
            << std::optional(QByteArray(R"({"0":"Boss","1":"Doc"})")) << numbersBefore;
        // Typing a number equal to the catalog's still stores it as row 1's entry.
        QTest::newRow("the catalog's number typed: an entry like any")
            << "Doc"
            << "+33145678900" << QString() << QString()
            << std::optional(QByteArray(R"({"0":"Boss","1":"Doc"})"))
            << std::optional(QByteArray(R"({"1":"+33145678900","custom":"0799"})"));
        // An emptied number stores no entry for the row, so the numbers bytes stay as before.
        QTest::newRow("an emptied number: the catalog's")
            << "Doc"
            << "" << QString() << QString()
            << std::optional(QByteArray(R"({"0":"Boss","1":"Doc"})")) << numbersBefore;
        // Letters are refused with the characters message and nothing is stored.
        QTest::newRow("letters") << "Doc"
                                 << "0145 DOC" << QString() << letters << namesBefore
                                 << numbersBefore;
        // 21 digits is one over the digit limit.
        QTest::newRow("21 digits")
            << "Doc" << QString(21, u'4') << QString() << digits << namesBefore << numbersBefore;
        // Exactly 100 characters is accepted and stored.
        QTest::newRow("a name of 100")
            << QString(100, u'd') << "*" << QString() << QString()
            << std::optional(QByteArray("{\"0\":\"Boss\",\"1\":\"" + QByteArray(100, 'd') + "\"}"))
            << numbersBefore;
        QTest::newRow("a name of 101")
            << QString(101, u'd') << "*" << nameLimit << QString() << namesBefore << numbersBefore;
        // The emoji counts as one character: 100 letters plus it make 101 and are refused, while
        // 99 plus it make 100 and are stored.
        QTest::newRow("a name of 100 and an emoji")
            << QString(100, u'd') + emoji << "*" << nameLimit << QString() << namesBefore
            << numbersBefore;
        QTest::newRow("a name of 99 and an emoji")
            << QString(99, u'd') + emoji << "*" << QString() << QString()
            << std::optional(QByteArray("{\"0\":\"Boss\",\"1\":\"" + QByteArray(99, 'd') +
                                        "\xf0\x9f\x98\x80\"}"))
            << numbersBefore;
    }
    void editorSaveRefusesWhatTheStoreWould()
    {
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(QString, nameError);
        QFETCH(QString, numberError);
        QFETCH(std::optional<QByteArray>, names);
        QFETCH(std::optional<QByteArray>, numbers);

        SettingsFixture f;
        f.store.setData(ContactNameManager::customNamesKey, R"({"0":"Boss"})");
        f.store.setData(ContactNameManager::customNumbersKey, R"({"custom":"0799"})");
        ContactNamesView view(f.store);
        view.begin();
        // Opens row 1, whose number field starts with the catalog's number.
        view.rowAction(1);
        QCOMPARE(view.data(view.index(1), ContactNamesView::NumberRole).toString(),
                 QStringLiteral("+33145678900"));
        // Spy set after opening, so it sees only the edits; each edit must signal the row, valid
        // or not.
        QSignalSpy rows(&view, &ContactNamesView::dataChanged);
        view.setName(1, name);
        if (number != QStringLiteral("*")) {
            view.setNumber(1, number);
        }
        QVERIFY(!rows.isEmpty());
        const QModelIndex at = view.index(1);
        // Errors are set as soon as the text is typed, before any save.
        QCOMPARE(view.data(at, ContactNamesView::NameErrorRole).toString(), nameError);
        QCOMPARE(view.data(at, ContactNamesView::NumberErrorRole).toString(), numberError);
        const bool valid = nameError.isEmpty() && numberError.isEmpty();
        QCOMPARE(view.rowIsValid(1), valid);

        // Another row's pencil does not take an invalid row's place.
        view.rowAction(2);
        // A valid open row closes without saving when row 2 is opened; an invalid one keeps the
        // editor on row 1.
        QCOMPARE(view.editingIndex(), std::optional(valid ? 2 : 1));
        // Saving row 2 writes row 1's typed values too; on an invalid row the save is refused and
        // row 1 stays open.
        view.rowAction(valid ? 2 : 1);

        QCOMPARE(view.editingIndex(), valid ? std::nullopt : std::optional(1));
        QCOMPARE(f.storedNames(), names);
        QCOMPARE(f.storedNumbers(), numbers);
        if (valid) {
            // The shown number is the trimmed typed text, or the catalog's when the field was left
            // as opened or emptied.
            const QString typed = number == QStringLiteral("*") ? QString() : number.trimmed();
            QCOMPARE(view.data(at, ContactNamesView::ShownNumberRole).toString(),
                     typed.isEmpty() ? QStringLiteral("+33145678900") : typed);
        }
    }

    void aNameFromBeforeTheLimitIsShownWithItsMessage()
    {
        SettingsFixture f;
        // 120 characters, over the limit, written straight into the store.
        const QByteArray longName(120, 'x');
        f.store.setData(ContactNameManager::customNamesKey, "{\"2\":\"" + longName + "\"}");
        ContactNamesView view(f.store);
        view.begin();
        // A stored name over the limit is loaded as it is and flagged at once.
        QCOMPARE(view.data(view.index(2), ContactNamesView::NameErrorRole).toString(),
                 QStringLiteral("A name can have at most 100 characters."));
        // Nothing is saved until it is put right.
        view.rowAction(0);
        view.setName(0, QStringLiteral("Boss"));
        // Saving row 0 is refused while row 2 is invalid, although row 0 itself is fine.
        view.rowAction(0);
        QCOMPARE(view.editingIndex(), std::optional(0));
        QCOMPARE(f.storedNames(), std::optional("{\"2\":\"" + longName + "\"}"));
        view.setName(2, QStringLiteral("Shorter"));
        // Once row 2 is shortened, the save from row 0 writes both rows.
        view.rowAction(0);
        QCOMPARE(view.editingIndex(), std::nullopt);
        QCOMPARE(f.storedNames(), std::optional(QByteArray(R"({"0":"Boss","2":"Shorter"})")));
    }

    void savingNamesLeavesAnOlderFileWithoutNumbers()
    {
        SettingsFixture f;
        ContactNamesView view(f.store);
        view.begin();
        view.rowAction(3);
        view.setName(3, QStringLiteral("Home"));
        view.rowAction(3);
        QCOMPARE(f.storedNames(), std::optional(QByteArray(R"({"3":"Home"})")));
        // Saving names leaves the numbers key absent rather than writing an empty object.
        QCOMPARE(f.storedNumbers(), std::nullopt);

        // Once given, a number is read by the name store; emptied, the catalog's is back.
        NotificationBus bus;
        ContactNameManager names(f.store, bus, f.runLoop);
        view.rowAction(3);
        view.setNumber(3, QStringLiteral("06 00 11 22 33"));
        view.rowAction(3);
        // The manager reads the new number straight from the store.
        QCOMPARE(names.customNumberForIndex(3), std::optional(QStringLiteral("06 00 11 22 33")));
        // Reopening row 3 shows the saved number in its edit field.
        view.rowAction(3);
        QCOMPARE(view.data(view.index(3), ContactNamesView::NumberRole).toString(),
                 QStringLiteral("06 00 11 22 33"));
        view.setNumber(3, QString());
        // While typing, an emptied field stays empty.
        QCOMPARE(view.data(view.index(3), ContactNamesView::NumberRole).toString(), QString());
        view.rowAction(3);
        // Clearing the only number writes an empty JSON object, not an absent key.
        QCOMPARE(f.storedNumbers(), std::optional(QByteArray("{}")));
        // With no entry, resolvePhoneNumber gives row 3's catalog number, and the closed row's
        // NumberRole shows it too.
        QCOMPARE(names.resolvePhoneNumber(Caller::defaultCallers().at(3), 3),
                 QStringLiteral("+33611223344"));
        QCOMPARE(view.data(view.index(3), ContactNamesView::NumberRole).toString(),
                 QStringLiteral("+33611223344"));
    }

    void rowActionOutsideTheRowsDoesNothing()
    {
        SettingsFixture f;
        ContactNamesView view(f.store);
        // Indexes outside 0 to 3 are ignored by rowAction and setName: no row opens and the
        // working copy stays empty.
        view.rowAction(4);
        view.rowAction(-1);
        view.setName(7, QStringLiteral("x"));
        QCOMPARE(view.editingIndex(), std::nullopt);
        QVERIFY(view.customNames().isEmpty());
    }
};

// Runs the tests without a GUI application; the moc include supplies the meta-object for the slots
// declared here.
QTEST_GUILESS_MAIN(TestSettingsView)
#include "tst_settingsview.moc"
