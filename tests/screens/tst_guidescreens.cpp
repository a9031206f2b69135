/*
 * Drives the guides module's help screens offscreen, on a manual run loop and a fake application
 * service. LoadedGuide wraps one screen in a small QML document, hands both services to the Guides
 * singleton, and finds items by object name, by shown text or by accessible name. Each slot builds
 * its own LoadedGuide, acts through use() (accessible press, Enter, Space or mouse) and checks
 * both TipsView's state and what is on screen. The constructor installs the services and the
 * destructor clears them, so two LoadedGuide objects must not be alive at once.
 */
#include "fakeapplication.h"
#include "manualrunloop.h"
#include "quickitems.h"

#include "screens/common/symbols.h"
#include "screens/common/theme.h"
#include "screens/guides/guides.h"
#include "screens/guides/tipsview.h"

#include <QAccessible>
#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace {

// One help screen loaded offscreen in a 400x800 window, on a virtual clock and a fake
// application service. Info pages sit on a StackView above a first page, as settings pushes
// them.
struct LoadedGuide {
    // With `pushed`, the StackView's Component.onCompleted pushes the screen over "firstPage", so
    // the screen is the stack's currentItem. Otherwise it is the only child of a plain 400x800
    // Item. If the QML fails to load, the early return leaves host, view and tips null, and tests
    // check for that.
    explicit LoadedGuide(const QString &screen, bool pushed = false)
    {
        // Services are in place before the QML is created, so the screen finds them from its first
        // moment.
        Guides::instance().setServices(&runLoop, &application);
        window.resize(400, 800);
        const QString qml =
            pushed ? QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport "
                                    "Calvento.Guides\nStackView {\n    width: 400; height: 800\n"
                                    "    initialItem: Item { objectName: \"firstPage\" }\n"
                                    "    Component.onCompleted: push(page)\n"
                                    "    Component { id: page; %1 {} }\n}\n")
                         .arg(screen)
                   : QStringLiteral("import QtQuick\nimport Calvento.Guides\nItem {\n"
                                    "    width: 400; height: 800\n    %1 {}\n}\n")
                         .arg(screen);
        root = QuickItems::show(engine, window, qml.toUtf8());
        host = root.get();
        if (!host) {
            return;
        }
        // The pushed form reads currentItem off the StackView. The plain form takes child 0 of the
        // wrapper Item, which is the screen itself.
        view = pushed ? host->property("currentItem").value<QQuickItem *>()
                      : host->childItems().value(0);
        // value<TipsView *>() gives null when the property is missing or holds another type.
        // Screens other than TipsView therefore leave tips null, and everySymbolHasAGlyph relies
        // on that.
        tips = view ? view->property("tips").value<TipsView *>() : nullptr;
    }
    ~LoadedGuide()
    {
        // The QML tree goes first, while the services are still installed, and only then are the
        // services withdrawn from the singleton.
        root.reset();
        Guides::instance().setServices(nullptr, nullptr);
    }

    [[nodiscard]] QQuickItem *find(const QString &objectName) const
    {
        return QuickItems::find(host, objectName);
    }
    // Shown and inside the window (a swiped-away page is not).
    [[nodiscard]] bool isShown(QQuickItem *item) const
    {
        if (!QuickItems::isShown(item)) {
            return false;
        }
        // Maps the item's own box into scene coordinates. A page swiped one screen to the right
        // has left 400, which is not below the window width of 400, so it counts as hidden even
        // though its visible flag is set.
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return box.right() > 0 && box.left() < window.width();
    }
    // Texts containing `text` and shown, under `under` (the whole screen if null).
    [[nodiscard]] QList<QQuickItem *> shownTexts(const QString &text,
                                                 QQuickItem *under = nullptr) const
    {
        QList<QQuickItem *> found;
        // QuickItems::shownTexts matches by substring. The extra isShown filter drops texts on
        // pages that sit outside the window.
        for (auto *item : QuickItems::shownTexts(under ? under : host, text, Qt::MatchContains)) {
            if (isShown(item)) {
                found.append(item);
            }
        }
        return found;
    }
    // The shown control that assistive technology knows by `name`.
    [[nodiscard]] QQuickItem *accessible(const QString &name) const
    {
        for (auto *item : QuickItems::allItems(host)) {
            // Only items that have a `checkable` property count as controls, so a plain text with
            // the same accessible name is skipped. The first match in allItems order wins.
            if (item->metaObject()->indexOfProperty("checkable") < 0 || !isShown(item)) {
                continue;
            }
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(item);
            if (face && face->text(QAccessible::Name) == name) {
                return item;
            }
        }
        return nullptr;
    }
    void key(QQuickItem *item, Qt::Key key)
    {
        // The active focus is given with a tab reason, and the key is then sent to the window, so
        // it reaches whichever item holds focus.
        item->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(item->hasActiveFocus());
        QTest::keyClick(&window, key);
    }

    // These are handed to Guides by pointer. Declared before engine, window and root, they are
    // destroyed after them.
    ManualRunLoop runLoop;
    FakeApplication application;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    // These three point into root's tree without owning it, and they are null whenever loading or
    // the lookups failed.
    QQuickItem *host = nullptr;
    QQuickItem *view = nullptr;
    TipsView *tips = nullptr;
};

// The four ways a single control is driven. addWays turns each one into a data row, so each
// interaction test runs four times.
enum class Way { Accessible, Enter, Space, Mouse };

// An accessible press goes through QuickItems::press, and the mouse goes through
// QuickItems::click. Enter and Space first take tab focus and then type the key into the window.
void use(LoadedGuide &g, QQuickItem *control, Way way)
{
    switch (way) {
    case Way::Accessible:
        QuickItems::press(control);
        break;
    case Way::Enter:
        g.key(control, Qt::Key_Return);
        break;
    case Way::Space:
        g.key(control, Qt::Key_Space);
        break;
    case Way::Mouse:
        QuickItems::click(control);
        break;
    }
}

void addWays()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("accessible press") << Way::Accessible;
    QTest::newRow("Enter") << Way::Enter;
    QTest::newRow("Space") << Way::Space;
    QTest::newRow("mouse") << Way::Mouse;
}

} // namespace

// Registers Way with the meta-type system so it can serve as a QTest column and be read with
// QFETCH.
Q_DECLARE_METATYPE(Way)

class TstGuideScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Uses the software scene graph, so the offscreen windows can be exposed and drawn without
        // a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // Every test runs in the light theme.
        Theme::instance().setDark(false);
    }

    // Each row gives the tab index, the object name of the page that tab shows, and texts that
    // must appear on that page.
    void eachTipsPageShowsItsContent_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Quick Start")
            << 0 << QStringLiteral("quickStartPage")
            << QStringList{QStringLiteral("Master Calvento"),   QStringLiteral("Set the stage"),
                           QStringLiteral("Crucial timing"),    QStringLiteral("🎯 Pro Tip"),
                           QStringLiteral("Perfect Scenarios"), QStringLiteral("Discussions")};
        QTest::newRow("Key Trigger")
            << 1 << QStringLiteral("triggerPage")
            << QStringList{QStringLiteral("Ring a call without opening Calvento"),
                           QStringLiteral("Available triggers"),
                           QStringLiteral("calvento emergency"),
                           QStringLiteral("Quick Setup"),
                           QStringLiteral("How it works"),
                           QStringLiteral("Always test in private before real use!")};
        QTest::newRow("Pro Techniques") << 2 << QStringLiteral("actingPage")
                                        << QStringList{QStringLiteral("Pro Acting Techniques"),
                                                       QStringLiteral("Emotional Transition"),
                                                       QStringLiteral("Start by smiling normally"),
                                                       QStringLiteral("Body Language"),
                                                       QStringLiteral("Emergency Phrases"),
                                                       QStringLiteral("Ultimate Technique")};
    }

    void eachTipsPageShowsItsContent()
    {
        QFETCH(int, tab);
        QFETCH(QString, page);
        QFETCH(QStringList, texts);
        LoadedGuide g(QStringLiteral("TipsView"));
        QVERIFY(g.tips);
        QVERIFY(QTest::qWaitForWindowExposed(&g.window));
        // tabs() holds the tab labels, and each label doubles as the accessible name of the tab's
        // control. That control is pressed as assistive technology would press it.
        QuickItems::press(g.accessible(g.tips->tabs().at(tab)));
        QCOMPARE(g.tips->selectedTab(), tab);
        QQuickItem *shownPage = g.find(page);
        // Waits for the swipe to settle, meaning the page is shown with its left edge within half
        // a pixel of the window's left edge.
        QTRY_VERIFY(g.isShown(shownPage) && qAbs(shownPage->mapToScene({0, 0}).x()) < 0.5);
        for (const QString &text : texts) {
            QVERIFY2(!g.shownTexts(text, shownPage).isEmpty(), qPrintable(text));
        }
    }

    void swipingMovesTheSelector()
    {
        LoadedGuide g(QStringLiteral("TipsView"));
        QVERIFY(QTest::qWaitForWindowExposed(&g.window));
        // Setting the pager's currentIndex directly, as a finished swipe would, must move the
        // selected tab and its accessible "selected" state.
        g.find(QStringLiteral("pages"))->setProperty("currentIndex", 1);
        QCOMPARE(g.tips->selectedTab(), 1);
        QAccessibleInterface *tab =
            QAccessible::queryAccessibleInterface(g.find(QStringLiteral("tab1")));
        QVERIFY(tab->state().selected);
        QVERIFY(!QAccessible::queryAccessibleInterface(g.find(QStringLiteral("tab0")))
                     ->state()
                     .selected);
        // The page change is also expected to leave soundTrigger() animating.
        QVERIFY(g.tips->soundTrigger()->isAnimating());
    }

    void tipCardsOpenOneAtATime_data() { addWays(); }
    void tipCardsOpenOneAtATime()
    {
        QFETCH(Way, way);
        LoadedGuide g(QStringLiteral("TipsView"));
        QVERIFY(QTest::qWaitForWindowExposed(&g.window));
        QQuickItem *first = g.accessible(QStringLiteral("Set the stage"));
        QQuickItem *second = g.accessible(QStringLiteral("Find your spot"));
        QVERIFY(first && second);
        // Opening the first card makes it card 0 and reveals its text. Opening the second card
        // closes the first, so that text is gone. Pressing the second card again collapses it,
        // which leaves noCard.
        use(g, first, way);
        QCOMPARE(g.tips->expandedCard(), 0);
        QTRY_VERIFY(!g.shownTexts(QStringLiteral("Create anticipation naturally")).isEmpty());
        use(g, second, way);
        QCOMPARE(g.tips->expandedCard(), 1);
        QVERIFY(g.shownTexts(QStringLiteral("Create anticipation naturally")).isEmpty());
        use(g, second, way);
        QCOMPARE(g.tips->expandedCard(), int(TipsView::noCard));
    }

    void techniqueCardsKeepOneSelected_data() { addWays(); }
    void techniqueCardsKeepOneSelected()
    {
        QFETCH(Way, way);
        LoadedGuide g(QStringLiteral("TipsView"));
        QVERIFY(QTest::qWaitForWindowExposed(&g.window));
        // The acting page must first slide fully into place, or its cards would not pass the
        // isShown check in accessible().
        g.tips->setSelectedTab(TipsView::actingTab);
        QTRY_COMPARE(g.find(QStringLiteral("actingPage"))->mapToScene({0, 0}).x(), 0.0);
        use(g, g.accessible(QStringLiteral("Credible Dialogue")), way);
        QCOMPARE(g.tips->selectedTechnique(), 1);
        QTRY_VERIFY(!g.shownTexts(QStringLiteral("Vary your intonation")).isEmpty());
        QVERIFY(g.shownTexts(QStringLiteral("Start by smiling normally")).isEmpty());
        // Pressing the selected technique again keeps it selected at 1 rather than clearing it,
        // unlike the tip cards.
        use(g, g.accessible(QStringLiteral("Credible Dialogue")), way);
        QCOMPARE(g.tips->selectedTechnique(), 1);
    }

    void walkthroughFromQuickSetupToFinish_data() { addWays(); }
    void walkthroughFromQuickSetupToFinish()
    {
        QFETCH(Way, way);
        LoadedGuide g(QStringLiteral("TipsView"));
        QVERIFY(QTest::qWaitForWindowExposed(&g.window));
        g.tips->setSelectedTab(TipsView::triggerTab);
        QTRY_COMPARE(g.find(QStringLiteral("triggerPage"))->mapToScene({0, 0}).x(), 0.0);
        // "Quick Setup" opens the shortcut walkthrough sheet. Its texts are searched only under
        // that sheet.
        use(g, g.accessible(QStringLiteral("Quick Setup")), way);
        QVERIFY(g.tips->showingShortcutSetup());
        QQuickItem *sheet = g.find(QStringLiteral("shortcutSetupSheet"));

        // What each step shows, and the buttons it offers.
        const QList<QStringList> steps = {
            {QStringLiteral("Find your keyboard shortcuts"),
             QStringLiteral("GNOME: Settings > Keyboard"), QStringLiteral("KDE Plasma: System")},
            {QStringLiteral("Create a new custom shortcut")},
            {QStringLiteral("Add the Calvento command"),
             QStringLiteral("3. Command: calvento emergency")},
            {QStringLiteral("Setup complete!"),
             QStringLiteral("You can now trigger a call with your key combination")},
        };
        for (int step = 0; step < steps.size(); ++step) {
            for (const QString &text : steps.at(step)) {
                QTRY_VERIFY2(!g.shownTexts(text, sheet).isEmpty(), qPrintable(text));
            }
            // "Previous" exists only from step 1 on, "Open Shortcuts" appears only on step 1, and
            // the main button reads "Finish" on the last step.
            QCOMPARE(g.accessible(QStringLiteral("Previous")) != nullptr, step > 0);
            QVERIFY(g.accessible(QStringLiteral("Close")));
            QCOMPARE(g.accessible(QStringLiteral("Open Shortcuts")) != nullptr, step == 1);
            const QString main = step == 3 ? QStringLiteral("Finish") : QStringLiteral("Next");
            QVERIFY2(g.accessible(main), qPrintable(main));
            // The fill is the bar width times (step + 1) / 4. With a 300-pixel bar, step 1 gives
            // 150 and step 3 gives the full 300.
            QTRY_COMPARE(g.find(QStringLiteral("progressFill"))->width(),
                         g.find(QStringLiteral("progressBar"))->width() * (step + 1) / 4);
            if (step == 1) {
                // "Previous" on step 1 returns to step 0 and hides itself.
                use(g, g.accessible(QStringLiteral("Previous")), way);
                QCOMPARE(g.tips->shortcutSetup()->currentStep(), 0);
                QVERIFY(!g.accessible(QStringLiteral("Previous")));
                use(g, g.accessible(QStringLiteral("Next")), way);
            }
            // Pressing "Finish" on step 3 closes the sheet. The loop then ends, and the selected
            // tab must still be the trigger tab.
            use(g, g.accessible(main), way);
        }
        QVERIFY(!g.tips->showingShortcutSetup());
        QCOMPARE(g.tips->selectedTab(), TipsView::triggerTab);
    }

    void openShortcutsHandsOverTheSettingsLink_data()
    {
        QTest::addColumn<bool>("desktopOpensIt");
        QTest::newRow("GNOME or KDE") << true;
        QTest::newRow("a desktop without known settings") << false;
    }
    void openShortcutsHandsOverTheSettingsLink()
    {
        QFETCH(bool, desktopOpensIt);
        LoadedGuide g(QStringLiteral("TipsView"));
        // opensUrls decides whether the fake application reports that it opened the URL.
        g.application.opensUrls = desktopOpensIt;
        QVERIFY(QTest::qWaitForWindowExposed(&g.window));
        g.tips->setShowingShortcutSetup(true);
        // A single advance reaches step 1, the only step that offers "Open Shortcuts".
        g.tips->shortcutSetup()->advance();
        QTRY_VERIFY(g.accessible(QStringLiteral("Open Shortcuts")));
        QuickItems::press(g.accessible(QStringLiteral("Open Shortcuts")));
        // The same URL is handed over in both rows, and the step stays at 1. Only the visibility
        // of the "settingsUnavailable" notice depends on whether the desktop opened it.
        QCOMPARE(g.application.openedUrls, QList<QUrl>{QUrl(QStringLiteral("shortcuts://"))});
        QCOMPARE(g.tips->shortcutSetup()->currentStep(), 1);
        QQuickItem *unavailable = g.find(QStringLiteral("settingsUnavailable"));
        QVERIFY(unavailable);
        QCOMPARE(g.isShown(unavailable), !desktopOpensIt);
    }

    void closeEndsTheWalkthroughAndReopeningStartsOver()
    {
        LoadedGuide g(QStringLiteral("TipsView"));
        QVERIFY(QTest::qWaitForWindowExposed(&g.window));
        // Advancing twice reaches step 2, so restarting from step 0 on reopen is a visible change.
        g.tips->setShowingShortcutSetup(true);
        g.tips->shortcutSetup()->advance();
        g.tips->shortcutSetup()->advance();
        QTRY_VERIFY(g.accessible(QStringLiteral("Close")));
        // The tips screen has a "Close" of its own, under the sheet.
        QuickItems::press(g.find(QStringLiteral("setupCloseButton")));
        QVERIFY(!g.tips->showingShortcutSetup());
        // After reopening, the first step's text is back and "Previous" is absent, which means the
        // step was reset to 0.
        g.tips->setShowingShortcutSetup(true);
        QTRY_VERIFY(!g.shownTexts(QStringLiteral("Find your keyboard shortcuts")).isEmpty());
        QVERIFY(!g.accessible(QStringLiteral("Previous")));
    }

    // Each row gives the screen type, its page title, the object name shared by its rows, how many
    // rows carry that name, and sample texts.
    void infoScreensShowTheirRows_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("tutorial")
            << QStringLiteral("TutorialView") << QStringLiteral("Tutorial")
            << QStringLiteral("tutorialStep") << 4
            << QStringList{QStringLiteral("How to use Calvento"),
                           QStringLiteral("Choose a delay"),
                           QStringLiteral("Choose who will \"call\" you in the simulation"),
                           QStringLiteral("Answer the call"),
                           QStringLiteral("Ultra Stealth Mode"),
                           QStringLiteral("Discreet gray colors")};
        QTest::newRow("use cases") << QStringLiteral("UseCasesView") << QStringLiteral("Use Cases")
                                   << QStringLiteral("useCase") << 5
                                   << QStringList{QStringLiteral("LEGITIMATE USES"),
                                                  QStringLiteral("Professional training"),
                                                  QStringLiteral("Theater and film")};
        QTest::newRow("accessibility")
            << QStringLiteral("AccessibilityInfoView") << QStringLiteral("Accessibility")
            << QStringLiteral("accessibilityFeature") << 4
            << QStringList{QStringLiteral("Accessibility features"),
                           QStringLiteral("The app works with the Orca screen reader"),
                           QStringLiteral("Full support for system text sizes")};
    }

    void infoScreensShowTheirRows()
    {
        QFETCH(QString, screen);
        QFETCH(QString, title);
        QFETCH(QString, row);
        QFETCH(int, rows);
        QFETCH(QStringList, texts);
        // Pushed onto a StackView, so the Back check at the end has a page to return to.
        LoadedGuide g(screen, true);
        QVERIFY(g.view);
        QVERIFY(QTest::qWaitForWindowExposed(&g.window));
        // busy turns false once the StackView's push transition has finished, so positions and
        // visibility are final.
        QTRY_COMPARE(g.host->property("busy").toBool(), false);
        QCOMPARE(g.find(QStringLiteral("pageTitle"))->property("text").toString(), title);
        // Counts every item under the stack that carries the row's object name.
        QCOMPARE(QuickItems::findAll(g.host, row).size(), rows);
        for (const QString &text : texts) {
            QVERIFY2(!g.shownTexts(text).isEmpty(), qPrintable(text));
        }
        // Back returns to the page that pushed it.
        QuickItems::press(g.accessible(QStringLiteral("Back")));
        // Back pops the screen, which leaves only "firstPage" at depth 1.
        QTRY_COMPARE(g.host->property("depth").toInt(), 1);
    }

    void textsFollowTheDesktopFontSize()
    {
        const QFont original = QGuiApplication::font();
        QFont larger = original;
        larger.setPointSizeF(20.0); // twice the usual 10 points
        QGuiApplication::setFont(larger);
        // The guard restores the application font even when a check below returns early, so later
        // tests see the usual size.
        const auto restore = qScopeGuard([&original] { QGuiApplication::setFont(original); });
        LoadedGuide g(QStringLiteral("AccessibilityInfoView"), true);
        QVERIFY(QTest::qWaitForWindowExposed(&g.window));
        QTRY_COMPARE(g.host->property("busy").toBool(), false);
        const auto texts = g.shownTexts(QStringLiteral("Full support for system text sizes"));
        QCOMPARE(texts.size(), 1);
        // The description's role is 15 pixels at the design size.
        QCOMPARE(texts.first()->property("font").value<QFont>().pixelSize(), 30);
    }

    void everySymbolHasAGlyph()
    {
        // Loads each screen in turn. Each LoadedGuide is destroyed at the end of its iteration,
        // before the next is built.
        for (const QString &screen :
             {QStringLiteral("TipsView"), QStringLiteral("TutorialView"),
              QStringLiteral("UseCasesView"), QStringLiteral("AccessibilityInfoView")}) {
            LoadedGuide g(screen);
            QVERIFY(QTest::qWaitForWindowExposed(&g.window));
            // Only TipsView has tips set. Its shortcut setup is advanced four times.
            if (g.tips) {
                for (int step = 0; step < 4; ++step) {
                    g.tips->shortcutSetup()->advance();
                }
            }
        }
        // Symbols is a singleton, so its unmapped names are checked once, after all four screens.
        QCOMPARE(Symbols::instance().unmappedNames(), QStringList());
    }
};

// QTEST_MAIN creates the application and runs every private slot in turn. Each _data slot supplies
// rows for the slot of the same name.
QTEST_MAIN(TstGuideScreens)
#include "tst_guidescreens.moc"
