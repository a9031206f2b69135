/*
 * Drives the main screen, hosted offscreen by MainScreenHost, with mouse clicks, keys and
 * accessible presses, and checks what it shows and what reaches the doubles behind it. Each test
 * builds a fresh LoadedScreen and waits for its window to be exposed. It then acts on items looked
 * up by objectName and reads results from the screen's flags, the engine double's pending calls
 * and item properties. Anything inside a sheet is touched only once sheetSettled holds, because
 * the slide must end before clicks land where expected. initTestCase picks the software renderer
 * and the light theme before any window is made.
 */
#include "mainscreenhost.h"

#include "screens/common/symbols.h"
#include "screens/common/theme.h"
#include "screens/main/contentview.h"
#include "screens/selection/callerselectionsheet.h"
#include "screens/settings/settingsview.h"

#include <QAccessible>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QTest>

#include <memory>

namespace {

// The main screen as the window hosts it, on the doubles of a ScreenFixture.
struct LoadedScreen : MainScreenHost {
    using MainScreenHost::MainScreenHost;

    // Rooted at the host's view. Several tests dereference the result straight away, so they
    // assume the named item has already been created.
    [[nodiscard]] QQuickItem *find(const QString &objectName) const
    {
        return QuickItems::find(view, objectName);
    }
    // The shown control whose accessible name is `name`.
    [[nodiscard]] QQuickItem *accessible(const QString &name) const
    {
        // Several items can share one name, such as a label and its button; the first one whose
        // accessible interface offers actions is the one a screen reader would press.
        for (auto *item : QuickItems::named(view, name)) {
            if (QAccessible::queryAccessibleInterface(item)->actionInterface()) {
                return item;
            }
        }
        // Null when no item with that name offers an action.
        return nullptr;
    }
};

// Made, but not shown.
bool isHidden(const QQuickItem *item)
{
    // A null item does not count as hidden, so a lookup that finds nothing fails the check instead
    // of passing it.
    return item && !QuickItems::isShown(item);
}

// A sheet is up once it is shown and has slid into place: exactly, because until the slide
// ends the handle's drag area still reaches over the top of the bar's buttons.
bool sheetSettled(const LoadedScreen &s, const QString &name)
{
    // Callers wrap this in QTRY_VERIFY, so it is polled until the slide has finished or the
    // timeout expires.
    return QuickItems::sheetSettled(s.find(name));
}

} // namespace

// The main screen loaded offscreen: what a user sees and what tapping does.
class TestMainScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Software rendering lets the scene graph draw without a GPU on headless machines; Qt
        // requires the choice before the first QQuickWindow exists.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // Every test starts from the light palette, whatever the theme would otherwise pick.
        Theme::instance().setDark(false);
    }

    // The same labels must show in both modes; only the badge and the mode's name depend on the
    // row.
    void showsTheScreen_data()
    {
        QTest::addColumn<bool>("stealth");
        QTest::newRow("normal") << false;
        QTest::newRow("stealth") << true;
    }

    void showsTheScreen()
    {
        QFETCH(bool, stealth);
        // The argument selects stealth mode; QVERIFY(s.screen) stops the test before a screen that
        // failed to load is dereferenced.
        LoadedScreen s(stealth);
        QVERIFY(s.screen);
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        // Each string must be shown by at least one item; the string doubles as the failure
        // message, so a missing label is named in the output.
        for (const auto *text :
             {"Calvento", "Your emergency exit", "Usage tips", "Delay before call", "15 sec",
              "30 sec", "1 min", "5 min", "10 min", "Who's calling you?", "Mom", "Dr. Martin",
              "More", "See all", "Activate emergency call"}) {
            QVERIFY2(!QuickItems::shownTexts(s.view, QString::fromUtf8(text)).isEmpty(), text);
        }
        // The badge is created in both modes and only its visibility follows stealth.
        QQuickItem *badge = s.find(QStringLiteral("stealthBadge"));
        QVERIFY(badge);
        QCOMPARE(QuickItems::isShown(badge), stealth);
        // The mode's name is expected to be absent exactly when stealth is off.
        QCOMPARE(QuickItems::shownTexts(s.view, QStringLiteral("Ultra Stealth Mode")).isEmpty(),
                 !stealth);
        // These three are created at load but stay hidden until a custom delay is confirmed, audio
        // is imported or a call is activated.
        QVERIFY(isHidden(s.find(QStringLiteral("customDelayRow"))));
        QVERIFY(isHidden(s.find(QStringLiteral("customAudioCard"))));
        QVERIFY(isHidden(s.find(QStringLiteral("countdownSheet"))));
    }

    void tappingActivateSchedulesWithTheEngine()
    {
        LoadedScreen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        // Launch makes only the main screen; the countdown comes with the first activation.
        QVERIFY(!s.find(QStringLiteral("countdownTime")));
        // No caller or delay was chosen beforehand, so the checks below fix the defaults: caller
        // Mom and a 30-second delay.
        QuickItems::click(s.find(QStringLiteral("activateButton")));

        // Exactly one call is handed to the engine double, and its delay is the slot that was
        // selected.
        QCOMPARE(s.f.engine.engine().pendingCalls().size(), 1);
        QCOMPARE(s.f.pendingCall().caller.name, QStringLiteral("Mom"));
        QCOMPARE(s.f.pendingDelay(), 30.0);
        // The countdown items exist only after activation, so the check waits for the sheet before
        // reading them; the countdown starts at the chosen 30 seconds.
        QTRY_VERIFY(sheetSettled(s, QStringLiteral("countdownSheet")));
        QCOMPARE(s.find(QStringLiteral("countdownTime"))->property("text").toString(),
                 QStringLiteral("30"));
        QCOMPARE(s.find(QStringLiteral("countdownStatus"))->property("text").toString(),
                 QStringLiteral("until call"));

        // The screen behind takes no touches while the countdown is up.
        QuickItems::click(s.find(QStringLiteral("settingsButton")));
        // Still false: the click on the gear never reached it behind the countdown.
        QVERIFY(!s.screen->showingSettings());

        // Cancel both removes the pending call and drops the sheet's flag, with no wait in
        // between.
        QuickItems::click(s.find(QStringLiteral("cancelCallButton")));
        QVERIFY(s.f.engine.engine().pendingCalls().isEmpty());
        QVERIFY(!s.screen->showingCountdownSheet());
    }

    void customSlotOpensThePickerAndConfirmShowsTheRow()
    {
        LoadedScreen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QQuickItem *custom = nullptr;
        // The custom slot is recognised by its isCustom property, not by its position; if several
        // were custom, the last one would be kept.
        for (auto *button : QuickItems::findAll(s.view, QStringLiteral("delayButton"))) {
            if (button->property("isCustom").toBool()) {
                custom = button;
            }
        }
        QVERIFY(custom);
        // Before any duration is confirmed, the slot shows a label instead of a time.
        QCOMPARE(custom->property("text").toString(), QStringLiteral("Custom delay"));
        QuickItems::click(custom);
        QTRY_VERIFY(sheetSettled(s, QStringLiteral("customDurationSheet")));
        QVERIFY(!QuickItems::shownTexts(s.view,
                                        QStringLiteral("Choose the exact duration before the call"))
                     .isEmpty());
        // Confirms the picker's starting value, which the checks below show to be one minute.
        QuickItems::click(s.find(QStringLiteral("confirmButton")));

        // The picker's flag drops at once, but the row appears after its transition, hence QTRY
        // for the row.
        QVERIFY(!s.screen->showingCustomDuration());
        QTRY_VERIFY(QuickItems::isShown(s.find(QStringLiteral("customDelayRow"))));
        QCOMPARE(s.find(QStringLiteral("customDelayText"))->property("text").toString(),
                 QStringLiteral("Custom delay: 1 min"));
        // Once confirmed, the custom slot, which is last among the delay buttons, shows the chosen
        // duration instead of its label.
        QCOMPARE(QuickItems::findAll(s.view, QStringLiteral("delayButton"))
                     .last()
                     ->property("text")
                     .toString(),
                 QStringLiteral("1 min"));
    }

    // Each row pairs a control on the main screen with the sheet it opens; every sheet except
    // settings is expected to contain a closeButton.
    void entriesOpenTheirSheets_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("usage tips") << QStringLiteral("tipsButton") << QStringLiteral("tipsSheet");
        QTest::newRow("settings") << QStringLiteral("settingsButton")
                                  << QStringLiteral("settingsSheet");
        QTest::newRow("more") << QStringLiteral("seeMoreCard")
                              << QStringLiteral("callerSelectionSheet");
        QTest::newRow("audio") << QStringLiteral("audioButton")
                               << QStringLiteral("audioPickerSheet");
    }

    void entriesOpenTheirSheets()
    {
        QFETCH(QString, control);
        QFETCH(QString, sheet);
        LoadedScreen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QuickItems::click(s.find(control));
        QTRY_VERIFY(sheetSettled(s, sheet));
        QQuickItem *close = nullptr;
        // Every descendant of the sheet is walked, because the close button can sit deep in its
        // content; the last match wins.
        for (auto *item : QuickItems::allItems(s.find(sheet))) {
            if (item->objectName() == QStringLiteral("closeButton")) {
                close = item;
            }
        }
        // The settings sheet is empty without the application's settings state: Escape.
        if (sheet == QStringLiteral("settingsSheet") && !close) {
            // Escape is the only way out when the settings sheet has no close button to click.
            QTest::keyClick(&s.window, Qt::Key_Escape);
        } else {
            QVERIFY(close);
            QuickItems::click(close);
        }
        // The sheet item itself must end up invisible, which QTRY waits for until the closing
        // slide is over.
        QTRY_VERIFY(!s.find(sheet)->isVisible());
    }

    void escapeClosesOnlyDismissableSheets()
    {
        LoadedScreen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        s.screen->setShowingTips(true);
        QTRY_VERIFY(sheetSettled(s, QStringLiteral("tipsSheet")));
        QTest::keyClick(&s.window, Qt::Key_Escape);
        // Tips can be dismissed: Escape clears its flag without any wait.
        QVERIFY(!s.screen->showingTips());

        s.screen->activateCall();
        QTRY_VERIFY(sheetSettled(s, QStringLiteral("countdownSheet")));
        QTest::keyClick(&s.window, Qt::Key_Escape);
        // The countdown ignores Escape, so a scheduled call is stopped only through its cancel
        // control.
        QVERIFY(s.screen->showingCountdownSheet());
    }

    void importedAudioShowsTheCustomCard()
    {
        LoadedScreen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        s.screen->setShowingAudioPicker(true);
        QTRY_VERIFY(sheetSettled(s, QStringLiteral("audioPickerSheet")));
        QVERIFY(QuickItems::isShown(s.find(QStringLiteral("importButton"))));
        // The file is imported directly, with no dialog. Its title is the base name without the
        // extension: "/music/Boss call.m4a" gives "Boss call".
        s.screen->audioPicker()->importFile(
            QUrl::fromLocalFile(QStringLiteral("/music/Boss call.m4a")));
        QVERIFY(isHidden(s.find(QStringLiteral("importButton"))));
        QCOMPARE(s.find(QStringLiteral("audioName"))->property("text").toString(),
                 QStringLiteral("Boss call"));
        // Until the user types a name, the caller field holds "Custom Contact".
        QCOMPARE(s.find(QStringLiteral("callerNameField"))->property("text").toString(),
                 QStringLiteral("Custom Contact"));
        QuickItems::click(s.find(QStringLiteral("useAudioButton")));
        // Advances the engine double's run loop by a tenth of a second, so anything the use button
        // queued on it runs before the checks.
        s.f.engine.runLoop.advance(0.1);

        QVERIFY(s.screen->useCustomAudio());
        QTRY_VERIFY(QuickItems::isShown(s.find(QStringLiteral("customAudioCard"))));
        // The custom card takes the caller row's place; removing the audio brings the row back.
        QVERIFY(isHidden(s.find(QStringLiteral("callerRow"))));
        QCOMPARE(s.find(QStringLiteral("customAudioTitle"))->property("text").toString(),
                 QStringLiteral("Custom Contact"));
        QTRY_VERIFY(!s.find(QStringLiteral("audioPickerSheet"))->isVisible());
        QuickItems::click(s.find(QStringLiteral("removeAudioButton")));
        QVERIFY(QuickItems::isShown(s.find(QStringLiteral("callerRow"))));
    }

    void everyControlHasAnAccessibleName()
    {
        LoadedScreen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        // Custom audio is set first, so that the custom card and its remove button exist to be
        // checked.
        s.screen->setCustomAudio(QUrl::fromLocalFile(QStringLiteral("/m/a.mp3")),
                                 QStringLiteral("a"));
        // A sheet's controls are made when it first opens.
        for (const auto show :
             {&ContentView::setShowingTips, &ContentView::setShowingAudioPicker,
              &ContentView::setShowingCustomDuration, &ContentView::setShowingCountdownSheet,
              &ContentView::setShowingCallerSelection}) {
            (s.screen->*show)(true);
            (s.screen->*show)(false);
        }
        // An item counts as a control when its class, or any class it derives from, is a Qt Quick
        // Controls button, text field or tumbler. The chain must be walked because QML types get
        // derived meta-objects of their own.
        const auto isControl = [](const QMetaObject *type) {
            for (; type; type = type->superClass()) {
                const QByteArray name(type->className());
                if (name == "QQuickAbstractButton" || name == "QQuickTextField" ||
                    name == "QQuickTumbler") {
                    return true;
                }
            }
            return false;
        };
        int controls = 0;
        for (auto *item : QuickItems::allItems(s.view)) {
            const QMetaObject *type = item->metaObject();
            if (!isControl(type)) {
                continue;
            }
            ++controls;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
            QVERIFY2(accessible, type->className());
            // The message gives the class name and objectName, so the unnamed control can be
            // located.
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(QString::fromLatin1(type->className()) + QLatin1Char(' ') +
                                item->objectName()));
        }
        // The delay buttons, the cards, the sheets' buttons, the name field and the wheels.
        QVERIFY(controls > 20);
    }

    void assistiveTechnologyDrivesTheMainPaths()
    {
        LoadedScreen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        // The control is found by its accessible name, as a screen reader would find it, rather
        // than by objectName.
        QQuickItem *fifteen = s.accessible(QStringLiteral("15 sec"));
        QVERIFY(fifteen);
        QuickItems::press(fifteen);
        // After the press, the delay slot reports itself as checked to assistive technology.
        QVERIFY(QAccessible::queryAccessibleInterface(fifteen)->state().checked);
        QuickItems::press(s.accessible(QStringLiteral("Activate emergency call")));
        QCOMPARE(s.f.engine.engine().pendingCalls().size(), 1);
        // The 15-second slot chosen by press, not the 30-second default, reaches the engine.
        QCOMPARE(s.f.pendingDelay(), 15.0);
        QTRY_VERIFY(sheetSettled(s, QStringLiteral("countdownSheet")));

        // Behind the countdown nothing answers a press.
        QuickItems::press(s.find(QStringLiteral("settingsButton")));
        QuickItems::press(s.find(QStringLiteral("activateButton")));
        QVERIFY(!s.screen->showingSettings());
        // Still one call: pressing activate behind the countdown did not schedule a second one.
        QCOMPARE(s.f.engine.engine().pendingCalls().size(), 1);

        QuickItems::press(s.accessible(QStringLiteral("Cancel call")));
        QVERIFY(s.f.engine.engine().pendingCalls().isEmpty());
        QVERIFY(!s.screen->showingCountdownSheet());
    }

    void theKeyboardFollowsTheReadingOrderAndStaysInASheet()
    {
        LoadedScreen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        // Key events are delivered only to an active window.
        s.window.requestActivate();
        // The first Tab lands on the gear in the top bar, before the scrolling content.
        QTest::keyClick(&s.window, Qt::Key_Tab);
        QCOMPARE(s.window.activeFocusItem(), s.find(QStringLiteral("settingsButton")));
        QStringList reached;
        // Starting at -1 lets the first focused item pass, whatever its position.
        double lastY = -1;
        // Twelve steps at most, enough to reach the activate button, where the walk stops.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(&s.window, Qt::Key_Tab);
            QQuickItem *focused = s.window.activeFocusItem();
            // Adding the scroller's contentY to the scene y gives the item's position in the
            // content, which does not change as the list scrolls to the focused item. For example,
            // scene y 120 with contentY 300 is content y 420. A drop of more than one pixel means
            // Tab moved back up the screen.
            const double y =
                focused->mapToScene(QPointF(0, 0)).y() +
                s.find(QStringLiteral("mainScroller"))->property("contentY").toDouble();
            QVERIFY2(y >= lastY - 1, qPrintable(focused->objectName()));
            lastY = y;
            // The labels are collected so the order can be checked by text.
            reached << focused->property("text").toString();
            if (focused->objectName() == QStringLiteral("activateButton")) {
                break;
            }
        }
        QCOMPARE(reached.first(), QStringLiteral("Usage tips"));
        QVERIFY(reached.contains(QStringLiteral("15 sec")));
        QVERIFY(reached.contains(QStringLiteral("Mom")));
        QCOMPARE(reached.last(), QStringLiteral("Activate emergency call"));

        // Enter opens Settings from the keyboard; Tab then never leaves the sheet and Space
        // reaches nothing behind it; Escape closes it and gives the focus back.
        QQuickItem *settings = s.find(QStringLiteral("settingsButton"));
        // TabFocusReason makes the focus look as if Tab had reached the gear, so Return activates
        // it.
        settings->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&s.window, Qt::Key_Return);
        QVERIFY(s.screen->showingSettings());
        QQuickItem *sheet = s.find(QStringLiteral("settingsSheet"));
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(&s.window, Qt::Key_Tab);
            bool inside = false;
            // Climbs the parents of the focused item; inside becomes true when the sheet is one of
            // its ancestors.
            for (QQuickItem *at = s.window.activeFocusItem(); at; at = at->parentItem()) {
                inside = inside || at == sheet;
            }
            QVERIFY(inside);
            // Space activates whatever holds focus in the sheet; the checks confirm that it
            // neither starts a call nor opens tips behind the sheet.
            QTest::keyClick(&s.window, Qt::Key_Space);
            QVERIFY(s.f.engine.engine().pendingCalls().isEmpty());
            QVERIFY(!s.screen->showingTips());
            // A focused control inside the sheet may have closed it; reopening keeps the next Tab
            // under test inside the sheet.
            if (!s.screen->showingSettings()) {
                s.screen->setShowingSettings(true);
            }
        }
        QTest::keyClick(&s.window, Qt::Key_Escape);
        QVERIFY(!s.screen->showingSettings());
        // Focus goes back to the gear once the sheet has closed, which can take until its slide
        // ends, hence QTRY.
        QTRY_COMPARE(s.window.activeFocusItem(), settings);
    }

    void activateBouncesBackToFullSize()
    {
        LoadedScreen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        QQuickItem *activate = s.find(QStringLiteral("activateButton"));
        // A click followed at once by cancel; the scale must come back to exactly 1 and then stay
        // there.
        QuickItems::click(activate);
        s.screen->cancelCall();
        QTRY_COMPARE(activate->scale(), 1.0);
        // The extra 300 ms catches an animation that overshoots 1 or starts again after first
        // reaching it.
        QTest::qWait(300);
        QCOMPARE(activate->scale(), 1.0);
    }

    void onlySheetsThatCanBeDraggedShowAHandle()
    {
        LoadedScreen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        s.screen->activateCall();
        QTRY_VERIFY(sheetSettled(s, QStringLiteral("countdownSheet")));
        // Every drag indicator under the countdown sheet must be hidden, since that sheet cannot
        // be swiped away; a sheet with no indicator at all also passes.
        for (auto *item : QuickItems::allItems(s.find(QStringLiteral("countdownSheet")))) {
            if (item->objectName() == QStringLiteral("dragIndicator")) {
                QVERIFY(!QuickItems::isShown(item));
            }
        }
        s.screen->cancelCall();
        s.screen->setShowingTips(true);
        QTRY_VERIFY(sheetSettled(s, QStringLiteral("tipsSheet")));
        // For tips, at least one indicator must be shown.
        bool shown = false;
        for (auto *item : QuickItems::allItems(s.find(QStringLiteral("tipsSheet")))) {
            shown = shown || (item->objectName() == QStringLiteral("dragIndicator") &&
                              QuickItems::isShown(item));
        }
        QVERIFY(shown);
    }

    void namesWithMarkupAreDrawnAsTyped()
    {
        const QString markup = QStringLiteral("<img src=\"http://127.0.0.1:9/a.png\"><b>Eve</b>");
        LoadedScreen s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        // The same markup goes into every source a name can come from: the first custom contact
        // name, the audio file's path and title, and the custom caller name.
        s.f.names.setCustomName(markup, 0);
        s.screen->setCustomAudio(
            QUrl::fromLocalFile(QStringLiteral("/m/") + markup + QStringLiteral(".mp3")), markup);
        s.screen->setCustomCallerName(markup);
        s.screen->setUseCustomAudio(true);
        s.screen->setShowingAudioPicker(true);
        QTRY_VERIFY(sheetSettled(s, QStringLiteral("audioPickerSheet")));
        // Lets the bindings that follow these setters update before the items are inspected.
        QCoreApplication::processEvents();
        int drawn = 0;
        for (auto *item : QuickItems::allItems(s.view)) {
            // Only items that have a textFormat property and whose text still holds the raw tag
            // are checked.
            if (item->metaObject()->indexOfProperty("textFormat") < 0 ||
                !item->property("text").toString().contains(QStringLiteral("<img"))) {
                continue;
            }
            ++drawn;
            // Format 0 draws the tag as characters instead of interpreting it.
            QVERIFY2(item->property("textFormat").toInt() == 0 /* Text.PlainText */,
                     qPrintable(item->objectName()));
        }
        // The caller card, the custom card's title and file, the picker's file and field.
        QVERIFY(drawn >= 4);
    }

    void everySymbolHasAGlyph()
    {
        // Every screen and sheet, in both modes, so that every symbol name is asked for.
        for (const bool stealth : {false, true}) {
            // Each pass loads a mode and opens its sheets only so the screens ask Symbols for
            // their names; the screen is dropped at the end of the pass, while the singleton keeps
            // what was asked.
            LoadedScreen s(stealth);
            QVERIFY(s.screen);
            s.screen->setCustomAudio(QUrl::fromLocalFile(QStringLiteral("/m/a.mp3")),
                                     QStringLiteral("a"));
            s.screen->setUseCustomAudio(true);
            // Choosing the custom slot and activating also brings up the custom delay and
            // countdown views.
            s.screen->selectDelay(ContentView::customSlot());
            s.screen->setShowingAudioPicker(true);
            s.screen->activateCall();
            QCoreApplication::processEvents();
        }
        QVERIFY2(Symbols::instance().unmappedNames().isEmpty(),
                 qPrintable(Symbols::instance().unmappedNames().join(u',')));

        // Loads the symbol font at 24 pixels for the glyph checks that follow.
        const QRawFont font(Symbols::fontPath, 24);
        QVERIFY(font.isValid());
        const auto &table = Symbols::table();
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            // Each table value must be a character the font can draw; a failure names the symbol's
            // key.
            QVERIFY2(font.supportsCharacter(QChar(it.value())), qPrintable(it.key()));
        }
        QVERIFY(font.supportsCharacter(QChar(Symbols::neutralGlyph())));
    }
};

// Supplies main(), which creates the application object before the slots run in order.
QTEST_MAIN(TestMainScreen)
#include "tst_mainscreen.moc"
