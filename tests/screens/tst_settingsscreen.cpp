// The settings screen, the icon selector and the names editor loaded offscreen in the main
// screen's settings sheet, driven by mouse, keyboard and accessible actions.
#include "mainscreenhost.h"

#include "screens/common/theme.h"
#include "screens/main/contentview.h"
#include "screens/selection/callerselectionsheet.h"
#include "screens/settings/appiconselector.h"
#include "screens/settings/settingsview.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// milliseconds for a slide or a fade to finish
constexpr int settleTime = 700;

// The main screen with its settings sheet open, on the doubles of a ScreenFixture.
struct SettingsHost : MainScreenHost {
    // Activates the window only when the screen loaded, so the keyboard tests have a window that
    // receives keys.
    explicit SettingsHost(bool stealth = false)
        : MainScreenHost(stealth)
    {
        if (root) {
            window.requestActivate();
        }
    }

    // Opens the settings sheet, as the gear does, and waits until it is in place.
    [[nodiscard]] bool open()
    {
        // False when the window never appeared, so QVERIFY(h.open()) fails before any lookup.
        if (!QTest::qWaitForWindowExposed(&window)) {
            return false;
        }
        // Sets the flag the gear would set instead of clicking the gear.
        screen->setShowingSettings(true);
        QQuickItem *panel =
            find(QStringLiteral("sheetPanel"), find(QStringLiteral("settingsSheet")));
        // The panel counts as in place once its top is within the top tenth of the window; in an
        // 800-high window that means y below 80. A missing panel yields false without waiting.
        const bool inPlace =
            panel && QTest::qWaitFor([&] { return panel->y() < window.height() / 10; });
        // Even after success, the rest of the slide and the queued work finish before the test
        // looks.
        settle();
        return inPlace;
    }

    // The shown item named `name` under `from` (the whole screen by default).
    [[nodiscard]] QQuickItem *find(const QString &name, QQuickItem *from = nullptr) const
    {
        // Only shown items count, so an item that still exists but is hidden behind a page change
        // is treated as absent; the first shown match is returned.
        for (QQuickItem *item : QuickItems::findAll(from ? from : window.contentItem(), name)) {
            if (QuickItems::isShown(item)) {
                return item;
            }
        }
        return nullptr;
    }
    [[nodiscard]] static QAccessibleInterface *accessible(QQuickItem *item)
    {
        return QuickItems::accessible(item);
    }
    [[nodiscard]] static QString accessibleName(QQuickItem *item)
    {
        QAccessibleInterface *a = QuickItems::accessible(item);
        return a ? a->text(QAccessible::Name) : QStringLiteral("<none>");
    }
    bool pressAccessibly(QQuickItem *item)
    {
        // The wait happens only when the press went through; false lets the caller QVERIFY it.
        if (!QuickItems::pressAccessibly(item)) {
            return false;
        }
        settle();
        return true;
    }
    void click(QQuickItem *item)
    {
        QuickItems::click(item);
        settle();
    }
    void key(QQuickItem *item, Qt::Key key)
    {
        // TabFocusReason makes the focus look as if Tab had reached the item, so the key goes to
        // it.
        item->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&window, key);
        settle();
    }
    // Lets posted work and the sheet's and pages' slides finish.
    void settle()
    {
        // Work posted to the engine double's loop runs first, so the state it changes is in place
        // before the animations are waited out.
        f.engine.runLoop.runPending();
        QTest::qWait(settleTime);
    }
};

} // namespace

class TestSettingsScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The renderer is chosen before any window is created.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        Theme::instance().setDark(false);
    }

    void stealthSwitchOffAndOn()
    {
        SettingsHost h;
        QVERIFY(h.open());
        QQuickItem *toggle = h.find(QStringLiteral("stealthSwitch"));
        QVERIFY(toggle);
        QQuickItem *contacts = h.find(QStringLiteral("customizeContactsRow"));
        // The switch presents itself to assistive technology as a checkable check box, unchecked
        // while the store is empty.
        QCOMPARE(QuickItems::accessible(toggle)->role(), QAccessible::CheckBox);
        QCOMPARE(h.accessibleName(toggle), QStringLiteral("Ultra Stealth Mode"));
        QVERIFY(QuickItems::accessible(toggle)->state().checkable);
        QVERIFY(!QuickItems::accessible(toggle)->state().checked);
        QVERIFY(!h.find(QStringLiteral("stealthBenefits")));
        // The contacts row's symbol is teal outside stealth and turns gray within it.
        QCOMPARE(contacts->property("symbolColor").value<QColor>(), Theme::instance().teal());
        QCOMPARE(h.find(QStringLiteral("appIconRow"))->property("value").toString(),
                 QStringLiteral("Default"));
        QCOMPARE(h.find(QStringLiteral("versionRow"))->property("value").toString(),
                 QStringLiteral("1.0.0"));

        // Mouse: on, written at once; this screen and the main screen repaint without a restart.
        h.click(toggle);
        // store.boolean returns an optional, so an unset key would compare as nullopt instead of
        // false.
        QCOMPARE(h.f.store.boolean(ContentView::stealthModeKey), std::optional(true));
        QVERIFY(QuickItems::accessible(toggle)->state().checked);
        QVERIFY(h.find(QStringLiteral("stealthBenefits")));
        QCOMPARE(contacts->property("symbolColor").value<QColor>(), Theme::instance().gray());
        QCOMPARE(h.find(QStringLiteral("discretionSymbol"))->property("color").value<QColor>(),
                 Theme::instance().green());
        QVERIFY(h.screen->isStealthModeEnabled());

        // Keyboard and accessible press: off, then on again.
        h.key(toggle, Qt::Key_Space);
        QCOMPARE(h.f.store.boolean(ContentView::stealthModeKey), std::optional(false));
        QVERIFY(!h.find(QStringLiteral("stealthBenefits")));
        QCOMPARE(contacts->property("symbolColor").value<QColor>(), Theme::instance().teal());
        QVERIFY(!h.screen->isStealthModeEnabled());
        // Each input flips the value: click on, Space off, accessible press on, Return off.
        QVERIFY(h.pressAccessibly(toggle));
        QCOMPARE(h.f.store.boolean(ContentView::stealthModeKey), std::optional(true));
        h.key(toggle, Qt::Key_Return);
        QCOMPARE(h.f.store.boolean(ContentView::stealthModeKey), std::optional(false));
    }

    void stealthFromTheStoreAtStart()
    {
        // true starts the host in stealth, which the switch reflects as soon as it loads.
        SettingsHost h(true);
        QVERIFY(h.open());
        QVERIFY(QuickItems::accessible(h.find(QStringLiteral("stealthSwitch")))->state().checked);
        QVERIFY(h.find(QStringLiteral("stealthBenefits")));
    }

    // The two ringtones, one of them marked, chosen by mouse, keyboard and accessible press; the
    // system one says when the desktop has none.
    void ringtoneChoice_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("stealth");
        QTest::addColumn<QString>("systemSubtitle");
        QTest::newRow("installed")
            << true << false << QStringLiteral("The ringtone of the sound theme");
        QTest::newRow("none installed")
            << false << false << QStringLiteral("Not installed here: the classic tone rings");
        QTest::newRow("stealth mode")
            << true << true << QStringLiteral("The ringtone of the sound theme");
    }

    void ringtoneChoice()
    {
        QFETCH(bool, installed);
        QFETCH(bool, stealth);
        QFETCH(QString, systemSubtitle);
        // Data folders of the test's own, with or without the freedesktop theme's ringtone.
        QTemporaryDir data;
        // The old value is saved first; the guard puts it back when the function returns, which
        // includes a failed QVERIFY.
        const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
        // Only the temporary folder is searched for data, so ringtones installed on the machine do
        // not change the result.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(data.path()));
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_DIRS", dataDirs); });
        // An empty file at the sound theme's path is enough for the installed row's subtitle.
        if (installed) {
            QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("sounds/freedesktop/stereo"))));
            QFile sound(
                data.filePath(QStringLiteral("sounds/freedesktop/stereo/phone-incoming-call.oga")));
            QVERIFY(sound.open(QIODevice::WriteOnly));
        }

        // The host is built after the environment has changed, so whatever reads it at load sees
        // the temporary folder.
        SettingsHost h(stealth);
        QVERIFY(h.open());
        QQuickItem *system = h.find(QStringLiteral("systemRingtoneRow"));
        QQuickItem *classic = h.find(QStringLiteral("classicToneRow"));
        QVERIFY(system && classic);
        QCOMPARE(h.accessibleName(system), QStringLiteral("System ringtone"));
        QCOMPARE(h.accessibleName(classic), QStringLiteral("Classic tone"));
        QCOMPARE(h.accessible(system)->text(QAccessible::Description), systemSubtitle);
        for (QQuickItem *row : {system, classic}) {
            QCOMPARE(h.accessible(row)->role(), QAccessible::RadioButton);
            QVERIFY(h.accessible(row)->state().checkable);
            // The rows' symbols are gray exactly in stealth mode.
            QCOMPARE(row->property("symbolColor").value<QColor>() == Theme::instance().gray(),
                     stealth);
        }
        // A choice holds only when the store has its key, this row is checked and the other is
        // not, and only this row shows the mark.
        const auto chosen = [&](QQuickItem *row, const char *stored) {
            QQuickItem *other = row == system ? classic : system;
            return h.f.store.string(SettingsView::ringtoneChoiceKey) ==
                       std::optional(QString::fromLatin1(stored)) &&
                   h.accessible(row)->state().checked && !h.accessible(other)->state().checked &&
                   h.find(QStringLiteral("selectionMark"), row) &&
                   !h.find(QStringLiteral("selectionMark"), other);
        };
        // Nothing stored: the system ringtone is the one.
        QVERIFY(h.accessible(system)->state().checked);
        QVERIFY(!h.accessible(classic)->state().checked);
        QVERIFY(h.find(QStringLiteral("selectionMark"), system));

        h.click(classic);
        // Four inputs alternate the choice: click, Space, accessible press, Return.
        QVERIFY(chosen(classic, "classic"));
        h.key(system, Qt::Key_Space);
        QVERIFY(chosen(system, "system"));
        QVERIFY(h.pressAccessibly(classic));
        QVERIFY(chosen(classic, "classic"));
        h.key(system, Qt::Key_Return);
        QVERIFY(chosen(system, "system"));
        // Choosing the one in use again changes nothing.
        h.click(system);
        // The stored value and the mark stay on system.
        QVERIFY(chosen(system, "system"));
    }

    void rowsByTheirTextsAndLinksToTheDesktop()
    {
        SettingsHost h;
        QVERIFY(h.open());
        const QList<std::pair<const char *, const char *>> rows = {
            {"customizeContactsRow", "Customize contacts"},
            {"appIconRow", "App icon"},
            {"tutorialRow", "Tutorial"},
            {"useCasesRow", "Use cases"},
            {"accessibilityRow", "Accessibility"},
            {"helpCenterRow", "Help Center"},
            {"contactSupportRow", "Contact support"},
            {"privacyPolicyRow", "Privacy Policy"},
            {"yourRightsRow", "Your Rights"},
            {"termsRow", "Terms & Conditions"},
        };
        // findAll covers the whole tree without filtering by visibility, so each row must exist
        // exactly once.
        for (const auto &[objectName, text] : rows) {
            const QList<QQuickItem *> found =
                QuickItems::findAll(h.root.get(), QString::fromLatin1(objectName));
            QVERIFY2(found.size() == 1, objectName);
            QCOMPARE(h.accessibleName(found.first()), QString::fromUtf8(text));
        }

        // A link by mouse, keyboard and accessible press; failures are not reported.
        const QList<QQuickItem *> help =
            QuickItems::findAll(h.root.get(), QStringLiteral("helpCenterRow"));
        // Return values are ignored here; only the list of opened URLs matters.
        h.pressAccessibly(help.first());
        // The keypad's Enter opens the link, just as Return does.
        h.key(help.first(), Qt::Key_Enter);
        const QList<QQuickItem *> mail =
            QuickItems::findAll(h.root.get(), QStringLiteral("contactSupportRow"));
        h.pressAccessibly(mail.first());
        // The engine double records every open: Help Center twice (accessible press, then Enter),
        // then support once, in that order.
        QCOMPARE(h.f.engine.application.openedUrls,
                 (QList<QUrl>{SettingsView::url(SettingsView::Link::HelpCenter),
                              SettingsView::url(SettingsView::Link::HelpCenter),
                              SettingsView::url(SettingsView::Link::ContactSupport)}));
    }

    void helpRowsPushAPageWithBack()
    {
        SettingsHost h;
        QVERIFY(h.open());
        const QList<QQuickItem *> tutorial =
            QuickItems::findAll(h.root.get(), QStringLiteral("tutorialRow"));
        // Opening the tutorial pushes a page and hides the settings page, so find no longer
        // returns it.
        h.pressAccessibly(tutorial.first());
        QVERIFY(!h.find(QStringLiteral("settingsPage")));
        QQuickItem *back = h.find(QStringLiteral("backButton"));
        QVERIFY(back);
        h.pressAccessibly(back);
        // Back pops the page, and the settings page is shown again.
        QVERIFY(h.find(QStringLiteral("settingsPage")));
    }

    void iconSelector()
    {
        SettingsHost h;
        QVERIFY(h.open());
        QVERIFY(h.find(QStringLiteral("appIconRow")));
        h.click(h.find(QStringLiteral("appIconRow")));
        // The option's objectName carries the icon key, the same value that is stored below.
        QQuickItem *stealth = h.find(QStringLiteral("iconOption_AppIconAlt"));
        QQuickItem *standard = h.find(QStringLiteral("iconOption_default"));
        QVERIFY(stealth && standard);
        QCOMPARE(h.accessibleName(standard), QStringLiteral("Default"));
        QCOMPARE(h.accessibleName(stealth), QStringLiteral("Stealth"));
        QVERIFY(QuickItems::accessible(standard)->state().checked);
        QVERIFY(h.find(QStringLiteral("selectionMark"), standard));
        QVERIFY(!h.find(QStringLiteral("selectionMark"), stealth));

        // The same option: nothing happens.
        h.click(standard);
        // Choosing the icon already in use sends no request.
        QVERIFY(h.f.engine.application.iconRequests.isEmpty());

        // While the change runs the page is covered and takes no input.
        stealth->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&h.window, Qt::Key_Space);
        QCOMPARE(h.f.engine.application.iconRequests.size(), 1);
        QVERIFY(h.find(QStringLiteral("changingOverlay")));
        // A click on the default option while the overlay is up must not send a second request.
        QTest::mouseClick(&h.window, Qt::LeftButton, Qt::NoModifier,
                          standard->mapToScene(QPointF(20, 20)).toPoint());
        QCOMPARE(h.f.engine.application.iconRequests.size(), 1);

        // Settling lets the change finish, which removes the overlay and shows the alert.
        h.settle();
        QVERIFY(!h.find(QStringLiteral("changingOverlay")));
        QQuickItem *message = h.find(QStringLiteral("alertMessage"));
        QVERIFY(message);
        QCOMPARE(message->property("text").toString(),
                 QStringLiteral(
                     "App icon changed to Stealth. Look in your app launcher to see the change."));
        QCOMPARE(h.f.store.string(AppIconSelector::selectedAppIconKey),
                 std::optional(QStringLiteral("AppIconAlt")));
        // Exactly one success haptic is played for the change.
        QCOMPARE(h.f.engine.haptics.successes, 1);
        QVERIFY(h.find(QStringLiteral("selectionMark"), stealth));
        QVERIFY(QuickItems::accessible(stealth)->state().checked);

        // "OK" closes the alert, by keyboard.
        QQuickItem *ok = h.find(QStringLiteral("alertOkButton"));
        QVERIFY(ok);
        h.key(ok, Qt::Key_Return);
        QVERIFY(!h.find(QStringLiteral("alertMessage")));

        // A failure: the alert says so and the mark stays.
        h.f.engine.application.iconError = QStringLiteral("read-only file system");
        h.pressAccessibly(standard);
        QVERIFY(h.find(QStringLiteral("alertMessage")));
        QCOMPARE(h.find(QStringLiteral("alertMessage"))->property("text").toString(),
                 QStringLiteral("Failed to change icon: read-only file system"));
        // The mark stays on Stealth, the icon still in use.
        QVERIFY(h.find(QStringLiteral("selectionMark"), stealth));
        QVERIFY(h.find(QStringLiteral("alertOkButton")));
        h.click(h.find(QStringLiteral("alertOkButton")));

        // Back on the settings page, the row names the icon in use.
        QVERIFY(h.find(QStringLiteral("backButton")));
        h.click(h.find(QStringLiteral("backButton")));
        QVERIFY(h.find(QStringLiteral("appIconRow")));
        // The row's value names the icon that was applied.
        QCOMPARE(h.find(QStringLiteral("appIconRow"))->property("value").toString(),
                 QStringLiteral("Stealth"));
    }

    void namesEditor()
    {
        SettingsHost h;
        // Stored before the sheet opens, so the editor loads it: key "0" names the first contact
        // Boss.
        h.f.store.setData(ContactNameManager::customNamesKey, R"({"0":"Boss"})");
        QVERIFY(h.open());
        h.pressAccessibly(h.find(QStringLiteral("customizeContactsRow")));
        QQuickItem *editor = h.find(QStringLiteral("contactNamesView"));
        QVERIFY(editor);
        const QList<QQuickItem *> actions =
            QuickItems::findAll(editor, QStringLiteral("nameAction"));
        // Four contacts, each with one edit action.
        QCOMPARE(actions.size(), 4);
        QStringList names;
        for (QQuickItem *action : std::as_const(actions)) {
            names << h.accessibleName(action);
        }
        QCOMPARE(names,
                 (QStringList{QStringLiteral("Edit Contact 1"), QStringLiteral("Edit Contact 2"),
                              QStringLiteral("Edit Contact 3"), QStringLiteral("Edit Contact 4")}));
        QQuickItem *row0 = h.find(QStringLiteral("contactRow0"));
        QCOMPARE(h.find(QStringLiteral("nameText"), row0)->property("text").toString(),
                 QStringLiteral("Boss"));

        // Edit "Contact 2" by mouse, type, save by keyboard.
        QQuickItem *row1 = h.find(QStringLiteral("contactRow1"));
        // Edit turns the action into Save and gives focus to the row's name field.
        h.click(actions.at(1));
        QCOMPARE(h.accessibleName(actions.at(1)), QStringLiteral("Save Contact 2"));
        QQuickItem *field = h.find(QStringLiteral("nameField"), row1);
        QVERIFY(field);
        QCOMPARE(h.accessibleName(field), QStringLiteral("Custom name"));
        QCOMPARE(QuickItems::accessible(field)->role(), QAccessible::EditableText);
        QVERIFY(field->hasActiveFocus());
        // The field is cleared through its property, then Ctrl+A and Backspace clear anything
        // left, so typing gives exactly "Coach".
        field->setProperty("text", QString());
        QTest::keyClick(&h.window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&h.window, Qt::Key_Backspace);
        for (const char c : {'C', 'o', 'a', 'c', 'h'}) {
            QTest::keyClick(&h.window, c);
        }
        // Return in the field does not save.
        QTest::keyClick(&h.window, Qt::Key_Return);
        // Nothing is stored before Save; the JSON keys are contact indexes written as strings.
        QCOMPARE(h.f.store.data(ContactNameManager::customNamesKey),
                 std::optional(QByteArray(R"({"0":"Boss"})")));
        h.key(actions.at(1), Qt::Key_Space);
        // The new entry is merged next to the existing one.
        QCOMPARE(h.f.store.data(ContactNameManager::customNamesKey),
                 std::optional(QByteArray(R"({"0":"Boss","1":"Coach"})")));
        QCOMPARE(h.accessibleName(actions.at(1)), QStringLiteral("Edit Contact 2"));
        QCOMPARE(h.find(QStringLiteral("nameText"), row1)->property("text").toString(),
                 QStringLiteral("Coach"));
        // The main screen's cards read the new name.
        QCOMPARE(h.screen->displayName(1), QStringLiteral("Coach"));

        // Reset by accessible press: zero bytes, built-in names.
        h.pressAccessibly(h.find(QStringLiteral("resetNamesButton")));
        // Reset stores an empty byte array rather than removing the key, and the rows go back to
        // the built-in names.
        QCOMPARE(h.f.store.data(ContactNameManager::customNamesKey), std::optional(QByteArray()));
        QCOMPARE(h.find(QStringLiteral("nameText"), row0)->property("text").toString(),
                 Caller::defaultCallers().at(0).name);
    }

    // The number beside each name, its field after the name's, and a wrong number said under it
    // and to a screen reader; the row stays in editing and nothing is stored until put right.
    void namesEditorNumbers()
    {
        SettingsHost h;
        QVERIFY(h.open());
        h.pressAccessibly(h.find(QStringLiteral("customizeContactsRow")));
        QQuickItem *editor = h.find(QStringLiteral("contactNamesView"));
        QVERIFY(editor);
        QQuickItem *row2 = h.find(QStringLiteral("contactRow2"));
        // The third contact's built-in number shows before any edit.
        QCOMPARE(h.find(QStringLiteral("numberText"), row2)->property("text").toString(),
                 QStringLiteral("+33198765432"));

        const QList<QQuickItem *> actions =
            QuickItems::findAll(editor, QStringLiteral("nameAction"));
        // Editing the third row focuses its name field first; Tab then reaches the number field.
        h.pressAccessibly(actions.at(2));
        QQuickItem *name = h.find(QStringLiteral("nameField"), row2);
        QQuickItem *number = h.find(QStringLiteral("numberField"), row2);
        QVERIFY(name && number);
        QVERIFY(name->hasActiveFocus());
        QCOMPARE(h.accessibleName(number), QStringLiteral("Phone number"));
        QCOMPARE(QuickItems::accessible(number)->role(), QAccessible::EditableText);
        QTest::keyClick(&h.window, Qt::Key_Tab);
        QVERIFY(number->hasActiveFocus());
        // Ctrl+A selects the old number so that typing replaces it; "01 x" contains a letter,
        // which brings up the error.
        QTest::keyClick(&h.window, Qt::Key_A, Qt::ControlModifier);
        for (const char c : {'0', '1', ' ', 'x'}) {
            QTest::keyClick(&h.window, c);
        }
        const QString message =
            QStringLiteral("Use only digits, spaces and - . ( ), with + at the start if needed.");
        QCOMPARE(h.find(QStringLiteral("numberError"), row2)->property("text").toString(), message);
        QCOMPARE(QuickItems::accessible(number)->text(QAccessible::Description), message);

        // The Save action carries the same message as its description, so a screen reader hears
        // why saving is refused.
        QCOMPARE(QuickItems::accessible(actions.at(2))->text(QAccessible::Description), message);
        // Save is refused: the action still says Save, the field stays, and customNumbersKey
        // remains unset.
        h.key(actions.at(2), Qt::Key_Space);
        QCOMPARE(h.accessibleName(actions.at(2)), QStringLiteral("Save Contact 3"));
        QVERIFY(h.find(QStringLiteral("numberField"), row2));
        QCOMPARE(h.f.store.data(ContactNameManager::customNumbersKey), std::nullopt);

        number->forceActiveFocus();
        // Backspace removes the "x", leaving "01 " with its trailing space.
        QTest::keyClick(&h.window, Qt::Key_Backspace);
        QVERIFY(!h.find(QStringLiteral("numberError"), row2));
        h.key(actions.at(2), Qt::Key_Space);
        QCOMPARE(h.accessibleName(actions.at(2)), QStringLiteral("Edit Contact 3"));
        // The number is stored as "01", without the trailing space.
        QCOMPARE(h.f.store.data(ContactNameManager::customNumbersKey),
                 std::optional(QByteArray(R"({"2":"01"})")));
        QCOMPARE(h.find(QStringLiteral("numberText"), row2)->property("text").toString(),
                 QStringLiteral("01"));
        // The main screen's next call from this caller shows it.
        h.screen->selectCaller(2);
        h.screen->activateCall();
        // The call scheduled for caller index 2 carries the edited number.
        QCOMPARE(h.f.pendingCall().caller.phoneNumber, QStringLiteral("01"));
    }
};

QTEST_MAIN(TestSettingsScreen)
#include "tst_settingsscreen.moc"
