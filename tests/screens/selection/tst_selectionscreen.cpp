/*
 * Loads the main screen into an offscreen window with software rendering and uses the caller
 * selection sheet and its two editors as a user would: by mouse clicks, key presses and accessible
 * actions. LoadedScreen owns a ScreenFixture, a QML engine and a window, shows the screen host
 * with the fixture's screen as screenState, and finds items by object name or by the name a screen
 * reader reads. The CallerSelectionSheet object is made only when the selection is first shown, so
 * tests fetch it after opening. Focus and close delays run on the fixture's virtual run loop,
 * while slides and fades run in real time and are waited for with the QTRY_ macros.
 */
#include "screenfixture.h"

#include "quickitems.h"

#include "screens/common/theme.h"
#include "screens/selection/callerselectionsheet.h"

#include <algorithm>

#include <QAccessible>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A file name with a space; the file line shows it whole with its extension, and the tests give it
// a label equal to its base name.
const QUrl recording = QUrl::fromLocalFile(u"/home/me/Boss call.m4a"_s);

const QString lettersMessage =
    u"Use only digits, spaces and - . ( ), with + at the start if needed."_s;
const QString nameMessage = u"A name can have at most 100 characters."_s;

// Types plain ASCII text into the focused item, key by key.
void typeText(QQuickWindow &window, const QString &text)
{
    // Each character is sent as its Latin-1 byte, so only plain text can be typed this way.
    for (const QChar c : text) {
        QTest::keyClick(&window, c.toLatin1());
    }
}

// The main screen as the window hosts it, with its caller selection sheet.
struct LoadedScreen {
    explicit LoadedScreen(bool stealth = false)
    {
        // Stored before the screen is shown, so the screen starts in that mode.
        f.store.setBoolean(ContentView::stealthModeKey, stealth);
        window.resize(400, 800);
        // Each step is guarded, so a failed load leaves the later pointers null instead of
        // dereferencing them here.
        root = QuickItems::show(engine, window, mainScreenHost,
                                {{u"screenState"_s, QVariant::fromValue(&f.screen())}});
        // The screen view is the host's first child item.
        view = root ? root->childItems().value(0) : nullptr;
        screen = view ? view->property("contentView").value<ContentView *>() : nullptr;
    }
    // Destroys the loaded items in the destructor body, before any member is destroyed.
    ~LoadedScreen() { root.reset(); }

    [[nodiscard]] QQuickItem *find(const QString &objectName) const
    {
        // Searches the screen view by object name; returns null when the view or the item is
        // missing.
        return QuickItems::find(view, objectName);
    }
    // Shown items that a screen reader reads under `name`, under `scope` (the whole screen by
    // default).
    [[nodiscard]] QList<QQuickItem *> named(const QString &name, QQuickItem *scope = nullptr) const
    {
        return QuickItems::named(scope ? scope : view, name);
    }
    // The selection sheet with its editors, over the main screen.
    [[nodiscard]] QQuickItem *selection() const
    {
        // The sheet item's parent holds the sheet and its editors, so named() under it covers both
        // editors as well.
        QQuickItem *sheetItem = find(u"callerSelectionSheet"_s);
        return sheetItem ? sheetItem->parentItem() : nullptr;
    }
    [[nodiscard]] QStringList shownCards() const
    {
        QStringList names;
        // Only shown cards count, since cards that the search has filtered out may still exist as
        // items.
        for (auto *item : QuickItems::findAll(view, u"selectionCard"_s)) {
            if (QuickItems::isShown(item)) {
                // A card's accessible name is its name and relationship joined by a comma.
                names.append(QAccessible::queryAccessibleInterface(item)->text(QAccessible::Name));
            }
        }
        return names;
    }
    [[nodiscard]] QString textOf(const QString &objectName) const
    {
        QQuickItem *item = find(objectName);
        return item ? item->property("text").toString() : QString();
    }
    // An accessible "Press" on the one control of the selection read as `name`.
    void press(const QString &name)
    {
        // Fails the test when the name matches no control or several.
        const auto found = named(name, selection());
        QVERIFY2(found.size() == 1, qPrintable(name));
        QuickItems::press(found.first());
    }
    // A sheet is up once it is open and has slid into place.
    [[nodiscard]] bool settled(const QString &name) const
    {
        return QuickItems::sheetSettled(find(name), 0.5);
    }
    void openMore()
    {
        // Opening goes through the see-more card on the main screen.
        QuickItems::click(find(u"seeMoreCard"_s));
        QVERIFY(screen->showingCallerSelection());
        QTRY_VERIFY(settled(u"callerSelectionSheet"_s));
        // Made on the first selection; its cards fade in as it slides up.
        sheet = view->findChild<CallerSelectionSheet *>();
        QVERIFY(sheet);
        // Waits until every card has faded in, so tests never act on half-visible cards.
        QTRY_VERIFY(cardsFadedIn());
    }
    [[nodiscard]] bool cardsFadedIn() const
    {
        const auto items = QuickItems::allItems(view);
        // True when every selection card is fully opaque; any other item is ignored.
        return std::all_of(items.begin(), items.end(), [](const QQuickItem *item) {
            return item->objectName() != u"selectionCard"_s || item->opacity() >= 1.0;
        });
    }

    ScreenFixture f;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    QQuickItem *view = nullptr;
    ContentView *screen = nullptr;
    CallerSelectionSheet *sheet = nullptr;
};

} // namespace

// The caller selection sheet and its editors loaded offscreen: what a user sees, and what
// mouse, keyboard and accessible actions do.
class TestSelectionScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Software rendering lets the window draw without a GPU.
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // Theme is one shared instance, so light mode is restored after each test to keep a dark
    // setting from reaching the next.
    void cleanup() { Theme::instance().setDark(false); }

    void showsTheSheet_data()
    {
        // Each look is checked in light and dark themes, with and without stealth mode.
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("stealth");
        QTest::newRow("light") << false << false;
        QTest::newRow("dark") << true << false;
        QTest::newRow("stealth") << false << true;
        QTest::newRow("dark stealth") << true << true;
    }

    void showsTheSheet()
    {
        QFETCH(bool, dark);
        QFETCH(bool, stealth);
        Theme::instance().setDark(dark);
        LoadedScreen s(stealth);
        // Nothing of the selection is made before it is first asked for.
        QVERIFY(!s.view->findChild<CallerSelectionSheet *>());
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        // A file imported but the switch left off.
        s.screen->setCustomAudio(recording, u"Boss call"_s);
        s.openMore();

        QVERIFY(!s.named(u"Choose a contact"_s).isEmpty());
        // Each control must be found exactly once within the selection.
        for (const QString &name : {u"Close"_s, u"Search a contact"_s, u"Custom Audio"_s,
                                    u"Edit Mom"_s, u"Edit Home Emergency"_s}) {
            QVERIFY2(s.named(name, s.selection()).size() == 1, qPrintable(name));
        }
        // Shown cards in index order, each read as its name and relationship.
        QCOMPARE(s.shownCards(), (QStringList{u"Mom, Family"_s, u"Dr. Martin, Doctor"_s,
                                              u"Office, Work"_s, u"Home Emergency, Emergency"_s}));
        // Without search text there is neither a clear button nor a result count.
        QVERIFY(s.named(u"Clear"_s).isEmpty());
        QVERIFY(!QuickItems::isShown(s.find(u"resultCount"_s)));
        // Imported but not in use: no gear, and the banner invites an import.
        QVERIFY(s.named(u"Edit custom audio"_s).isEmpty());
        QCOMPARE(s.textOf(u"bannerSubtitle"_s), u"Import your audio"_s);

        auto *banner = s.find(u"customAudioBanner"_s);
        // The banner accent is gray in stealth mode and green otherwise.
        const QColor green = stealth ? Theme::instance().gray() : Theme::instance().green();
        QCOMPARE(banner->property("accent").value<QColor>(), green);
        s.screen->setUseCustomAudio(true);
        // Turning the switch on shows the gear, and the banner subtitle becomes the label.
        QTRY_COMPARE(s.named(u"Edit custom audio"_s, s.selection()).size(), 1);
        QCOMPARE(s.textOf(u"bannerSubtitle"_s), u"Boss call"_s);

        // Avatars by relationship, gray in stealth mode; the glow keeps its colour.
        auto *mom = s.named(u"Mom, Family"_s).value(0);
        const QVariantMap look = mom->property("look").toMap();
        const QColor gray = Theme::instance().gray();
        // The avatar starts gray exactly in stealth mode.
        QCOMPARE(look.value(u"avatarStart"_s).value<QColor>() == gray, stealth);
        QVERIFY(look.value(u"categoryColor"_s).value<QColor>() != gray);
        QCOMPARE(look.value(u"categorySymbol"_s).toString(), u"house.fill"_s);
        // Caller 0 is the one selected on a fresh screen.
        QVERIFY(mom->property("isSelected").toBool());
    }

    void typingFiltersAndClearShowsEveryoneAgain()
    {
        LoadedScreen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        s.openMore();
        // A tap anywhere on the search row focuses the field.
        auto *row = s.find(u"searchRow"_s);
        QTest::mouseClick(&s.window, Qt::LeftButton, Qt::NoModifier,
                          row->mapToScene(QPointF(row->width() - 12, row->height() / 2)).toPoint());
        QTRY_VERIFY(s.find(u"searchField"_s)->hasActiveFocus());
        // Typed in mixed case, which still matches the relationship.
        typeText(s.window, u"fAm"_s);

        QCOMPARE(s.sheet->searchText(), u"fAm"_s);
        QTRY_VERIFY(QuickItems::isShown(s.find(u"resultCount"_s)));
        QCOMPARE(s.textOf(u"resultCount"_s), u"1 result"_s);
        QTRY_COMPARE(s.shownCards(), QStringList{u"Mom, Family"_s});

        // Pressing Clear empties both the sheet's search text and the field's own text.
        s.press(u"Clear"_s);
        QCOMPARE(s.sheet->searchText(), QString());
        QCOMPARE(s.find(u"searchField"_s)->property("text").toString(), QString());
        // All four cards come back once the clear has passed through the view.
        QTRY_COMPARE(s.shownCards().size(), 4);
        QTRY_VERIFY(!QuickItems::isShown(s.find(u"resultCount"_s)));
    }

    // Each way of choosing a card must lead to the same selection and the same close.
    void choosingACardByEachMeansSelectsItAndCloses_data()
    {
        QTest::addColumn<QString>("means");
        QTest::newRow("mouse") << u"mouse"_s;
        QTest::newRow("accessible press") << u"press"_s;
        QTest::newRow("keyboard") << u"keyboard"_s;
    }

    void choosingACardByEachMeansSelectsItAndCloses()
    {
        QFETCH(QString, means);
        LoadedScreen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        s.openMore();
        QQuickItem *office = s.named(u"Office, Work"_s).value(0);
        QVERIFY(office);
        if (means == u"mouse"_s) {
            QuickItems::click(office);
        } else if (means == u"press"_s) {
            QuickItems::press(office);
        } else {
            // Gives the card keyboard focus as a tab stop would; Return then chooses it.
            office->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(&s.window, Qt::Key_Return);
        }
        // The choice is made at once, before the close delay.
        QCOMPARE(s.screen->selectedCaller(), 2);
        QTRY_VERIFY(office->property("isSelected").toBool());
        QVERIFY(s.screen->showingCallerSelection());
        // The sheet closes only once the virtual run loop passes closeDelay; its hiding is then
        // awaited in real time.
        s.f.engine.runLoop.advance(CallerSelectionSheet::closeDelay);
        QVERIFY(!s.screen->showingCallerSelection());
        QTRY_VERIFY(!s.find(u"callerSelectionSheet"_s)->isVisible());
        // The choice is the main screen's first card.
        QCOMPARE(s.named(u"Office, Work"_s).size(), 1);
    }

    void renamingThroughTheEditor()
    {
        LoadedScreen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        s.openMore();
        s.press(u"Edit Dr. Martin"_s);
        QTRY_VERIFY(s.settled(u"callerEditSheet"_s));
        QCOMPARE(s.textOf(u"editHeaderName"_s), u"Dr. Martin"_s);
        // With the field empty there is neither an original button nor a clear button.
        QVERIFY(s.named(u"Original"_s).isEmpty());
        QVERIFY(s.named(u"Clear"_s).isEmpty());
        // The field takes focus once the sheet has settled.
        QQuickItem *field = s.named(u"Custom Name"_s).value(0);
        QVERIFY(field);
        QVERIFY(!field->hasActiveFocus());
        // Crosses the 0.3 s focus delay on the virtual run loop; the focus itself is then awaited
        // in real time.
        s.f.engine.runLoop.advance(0.3);
        QTRY_VERIFY(field->hasActiveFocus());

        typeText(s.window, u"Dr. Who"_s);
        QCOMPARE(s.textOf(u"editHeaderName"_s), u"Dr. Who"_s);
        QCOMPARE(s.textOf(u"editHeaderOriginal"_s), u"(Dr. Martin)"_s);
        QCOMPARE(s.textOf(u"editAvatarInitial"_s), u"D"_s);
        QCOMPARE(s.named(u"Original"_s).size(), 1);
        QCOMPARE(s.named(u"Clear"_s).size(), 1);
        // Return drops the field's focus without saving.
        QTest::keyClick(&s.window, Qt::Key_Return);
        QVERIFY(!field->hasActiveFocus());

        s.press(u"Save"_s);
        // Save writes the store at once, before the pending turn runs.
        QCOMPARE(s.f.names.customNameForIndex(1), std::optional<QString>(u"Dr. Who"_s));
        s.f.engine.runLoop.runPending();
        QTRY_VERIFY(!s.find(u"callerEditSheet"_s)->isVisible());
        QCOMPARE(s.named(u"Dr. Who, Doctor"_s).size(), 2); // the grid and the main screen
        QCOMPARE(s.named(u"Edit Dr. Who"_s).size(), 1);
    }

    // Both editors by keyboard: the number field is the stop after the name field, a wrong
    // number or an overlong name is said under its field and to a screen reader, and the save
    // button stays off until it is put right.
    void wrongInputIsSaidAndNotSaved_data()
    {
        // Both editors run through the same steps; each row names that editor's sheet, fields,
        // error items and save button.
        QTest::addColumn<bool>("recordingEditor");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("nameField");
        QTest::addColumn<QString>("numberField");
        QTest::addColumn<QString>("numberError");
        QTest::addColumn<QString>("nameError");
        QTest::addColumn<QString>("save");

        QTest::newRow("caller editor")
            << false << u"callerEditSheet"_s << u"Custom Name"_s << u"Phone Number"_s
            << u"numberError"_s << u"nameError"_s << u"Save"_s;
        QTest::newRow("recording editor")
            << true << u"customAudioEditSheet"_s << u"Caller Name"_s << u"Caller Number"_s
            << u"callerNumberError"_s << u"callerNameError"_s << u"Save Changes"_s;
    }

    void wrongInputIsSaidAndNotSaved()
    {
        QFETCH(bool, recordingEditor);
        QFETCH(QString, sheet);
        QFETCH(QString, nameField);
        QFETCH(QString, numberField);
        QFETCH(QString, numberError);
        QFETCH(QString, nameError);
        QFETCH(QString, save);

        LoadedScreen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        if (recordingEditor) {
            s.screen->setCustomAudio(recording, u"Boss call"_s);
            s.screen->setCustomCallerName(u"Boss"_s);
            s.screen->setUseCustomAudio(true);
        }
        // The recording editor is reached from the selection shown directly, the caller editor
        // through the see-more card.
        if (recordingEditor) {
            s.screen->setShowingCallerSelection(true);
            QTRY_VERIFY(s.settled(u"callerSelectionSheet"_s));
            // Shown without openMore, so the sheet object is fetched here.
            s.sheet = s.view->findChild<CallerSelectionSheet *>();
            QVERIFY(s.sheet);
        } else {
            s.openMore();
        }
        s.press(recordingEditor ? u"Edit custom audio"_s : u"Edit Office"_s);
        QTRY_VERIFY(s.settled(sheet));
        // Crosses the 0.3 s focus delay so the name field takes focus.
        s.f.engine.runLoop.advance(0.3);
        QQuickItem *name = s.named(nameField, s.selection()).value(0);
        QQuickItem *number = s.named(numberField, s.selection()).value(0);
        QVERIFY(name && number);
        QTRY_VERIFY(name->hasActiveFocus());
        // Each editor's default number, shown as the placeholder while the field is empty.
        const QString shownByDefault = recordingEditor ? u"+33647281953"_s : u"+33198765432"_s;
        QCOMPARE(number->property("placeholderText").toString(), shownByDefault);
        QAccessibleInterface *numberAccessible = QAccessible::queryAccessibleInterface(number);
        QCOMPARE(numberAccessible->role(), QAccessible::EditableText);
        // Until an error takes its place, the field's accessible description says what an empty
        // field stands for.
        QCOMPARE(numberAccessible->text(QAccessible::Description),
                 u"Leave empty to show %1."_s.arg(shownByDefault));

        if (recordingEditor) {
            QTest::keyClick(&s.window, Qt::Key_Tab); // the label's field comes between
        }
        QTest::keyClick(&s.window, Qt::Key_Tab);
        QTRY_VERIFY(number->hasActiveFocus());
        // Letters make the number invalid.
        typeText(s.window, u"01 CALL"_s);

        QCOMPARE(s.textOf(numberError), lettersMessage);
        QVERIFY(QuickItems::isShown(s.find(numberError)));
        // The message is also an item of its own that a screen reader reads once within the
        // selection.
        QCOMPARE(s.named(lettersMessage, s.selection()).size(), 1);
        QCOMPARE(numberAccessible->text(QAccessible::Description), lettersMessage);
        QQuickItem *saveButton = s.named(save, s.selection()).value(0);
        QVERIFY(saveButton);
        // Off, and saying why to whoever presses it anyway.
        QVERIFY(!saveButton->isEnabled());
        QCOMPARE(QAccessible::queryAccessibleInterface(saveButton)->text(QAccessible::Description),
                 lettersMessage);
        // Pressing the disabled button changes nothing: the editor stays up and no numbers key is
        // written.
        QuickItems::press(saveButton);
        QVERIFY(QuickItems::isShown(s.find(sheet)));
        QCOMPARE(s.f.store.data(ContactNameManager::customNumbersKey), std::nullopt);

        // An overlong name too: its own message, on its own field.
        name->forceActiveFocus();
        // Ctrl+A selects the existing text so that typing replaces it.
        QTest::keyClick(&s.window, Qt::Key_A, Qt::ControlModifier);
        // 101 letters, one over the name limit.
        typeText(s.window, QString(101, u'n'));
        QCOMPARE(s.textOf(nameError), nameMessage);
        QCOMPARE(QAccessible::queryAccessibleInterface(name)->text(QAccessible::Description),
                 nameMessage);
        // One backspace brings the name to 100 characters, which is accepted again.
        QTest::keyClick(&s.window, Qt::Key_Backspace);
        QTRY_COMPARE(s.textOf(nameError), QString());
        QVERIFY(!QuickItems::isShown(s.find(nameError)));

        // Put right, the number saves and rings.
        number->forceActiveFocus();
        QTest::keyClick(&s.window, Qt::Key_A, Qt::ControlModifier);
        typeText(s.window, u"01 98 00 11 22"_s);
        QTRY_VERIFY(!QuickItems::isShown(s.find(numberError)));
        QVERIFY(saveButton->isEnabled());
        QCOMPARE(QAccessible::queryAccessibleInterface(saveButton)->text(QAccessible::Description),
                 QString());
        // Both fields are now valid, so this press saves and closes the editor.
        QuickItems::press(saveButton);
        s.f.engine.runLoop.runPending();
        QTRY_VERIFY(!s.find(sheet)->isVisible());
        if (recordingEditor) {
            QCOMPARE(s.f.names.customCallerNumber(), std::optional(u"01 98 00 11 22"_s));
            // The 100-letter name left in the field was saved along with the number.
            QCOMPARE(s.screen->customCallerName(), QString(100, u'n'));
        } else {
            QCOMPARE(s.f.names.customNumberForIndex(2), std::optional(u"01 98 00 11 22"_s));
            QCOMPARE(s.f.names.customNameForIndex(2), std::optional(QString(100, u'n')));
            s.screen->selectCaller(2);
        }
        s.screen->activateCall();
        QCOMPARE(s.f.pendingCall().caller.phoneNumber, u"01 98 00 11 22"_s);
    }

    void draggingTheEditorAwayKeepsTheName()
    {
        LoadedScreen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        s.openMore();
        s.press(u"Edit Mom"_s);
        QTRY_VERIFY(s.settled(u"callerEditSheet"_s));
        // Set on the view directly; Escape then dismisses the editor without saving.
        s.sheet->callerEdit()->setCustomName(u"Maman"_s);
        QTest::keyClick(&s.window, Qt::Key_Escape);
        QTRY_VERIFY(!s.find(u"callerEditSheet"_s)->isVisible());
        // Nothing stored, and the selection sheet stays up.
        QCOMPARE(s.f.names.customNameForIndex(0), std::nullopt);
        QVERIFY(s.screen->showingCallerSelection());
    }

    void theRecordingEditor_data()
    {
        QTest::addColumn<bool>("stealth");
        QTest::newRow("normal") << false;
        QTest::newRow("stealth") << true;
    }

    void theRecordingEditor()
    {
        QFETCH(bool, stealth);
        LoadedScreen s(stealth);
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        s.screen->setCustomAudio(recording, u"Boss call"_s);
        s.screen->setCustomCallerName(u"Boss"_s);
        s.screen->setUseCustomAudio(true);
        s.screen->setShowingCallerSelection(true);
        QTRY_VERIFY(s.settled(u"callerSelectionSheet"_s));
        s.sheet = s.view->findChild<CallerSelectionSheet *>();
        QVERIFY(s.sheet);
        s.press(u"Edit custom audio"_s);
        QTRY_VERIFY(s.settled(u"customAudioEditSheet"_s));
        // The file line shows the whole file name from the URL, extension included.
        QCOMPARE(s.textOf(u"fileLine"_s), u"Boss call.m4a"_s);
        QQuickItem *caller = s.named(u"Caller Name"_s, s.selection()).value(0);
        QQuickItem *label = s.named(u"Audio Label"_s, s.selection()).value(0);
        QVERIFY(caller && label);
        QCOMPARE(caller->property("text").toString(), u"Boss"_s);
        QCOMPARE(label->property("text").toString(), u"Boss call"_s);
        s.f.engine.runLoop.advance(0.3);
        QTRY_VERIFY(caller->hasActiveFocus());
        // Return in the caller name moves focus on to the label field.
        QTest::keyClick(&s.window, Qt::Key_Return);
        QTRY_VERIFY(label->hasActiveFocus());

        // Reset puts the name of built-in caller 0 in the caller field and the file's base name in
        // the label field, which here equals the label.
        s.press(u"Reset"_s);
        QCOMPARE(caller->property("text").toString(), u"Mom"_s);
        QCOMPARE(label->property("text").toString(), u"Boss call"_s);
        label->forceActiveFocus();
        QTest::keyClick(&s.window, Qt::Key_A, Qt::ControlModifier);
        // Empties the label, so the save must keep the former one.
        QTest::keyClick(&s.window, Qt::Key_Backspace);
        QCOMPARE(s.sheet->customAudioEdit()->editedFileName(), QString());

        auto *save = s.named(u"Save Changes"_s, s.selection()).value(0);
        QVERIFY(save);
        const QColor accent = stealth ? Theme::instance().gray() : Theme::instance().green();
        QuickItems::press(save);
        QVERIFY(!s.sheet->showingCustomAudioEdit());
        QCOMPARE(s.screen->customCallerName(), u"Mom"_s);
        QCOMPARE(s.screen->customAudioName(), u"Boss call"_s); // empty keeps the former
        QTRY_COMPARE(s.textOf(u"bannerSubtitle"_s), u"Boss call"_s);
        // The accent depends on stealth mode alone, not on what was saved.
        QCOMPARE(s.find(u"customAudioBanner"_s)->property("accent").value<QColor>(), accent);
    }

    void theBannerHandsOverToTheAudioPicker()
    {
        LoadedScreen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        s.openMore();
        s.press(u"Custom Audio"_s);
        // The selection hides at once, and the picker follows only after closeDelay.
        QVERIFY(!s.screen->showingCallerSelection());
        QVERIFY(!s.screen->showingAudioPicker());
        s.f.engine.runLoop.advance(CallerSelectionSheet::closeDelay);
        QVERIFY(s.screen->showingAudioPicker());
        QTRY_VERIFY(s.settled(u"audioPickerSheet"_s));
    }
};

// A full GUI application, since this test shows a window.
QTEST_MAIN(TestSelectionScreen)
#include "tst_selectionscreen.moc"
