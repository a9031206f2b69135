/*
 * Tests the tips screen, its key-trigger pulse and its shortcut walkthrough, with a ManualRunLoop
 * standing in for time and a FakeApplication for the desktop. Each test builds a fresh Tips
 * fixture, which shows the screen as one presentation does. It then taps cards, tabs or steps and
 * checks the view's state. Pulse tests advance the clock, read the four ring values, and use
 * scheduledCount to see whether a loop step is still pending. The last test scans all guide texts
 * for phone-only wording.
 */
#include "fakeapplication.h"
#include "manualrunloop.h"

#include "screens/guides/guidecontent.h"
#include "screens/guides/shortcutsetupview.h"
#include "screens/guides/soundtriggerguide.h"
#include "screens/guides/tipsview.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <memory>

namespace {

using Rings = std::array<double, 4>;
// Rings at rest, in the order scale 1, opacity 1, scale 2, opacity 2: the same order rings() packs
// them in.
constexpr Rings resting = {1.0, 0.5, 1.0, 0.6};

// Packs the guide's four animated values into one array so that a single QCOMPARE checks them all.
Rings rings(const SoundTriggerGuide &pulse)
{
    return {pulse.pulseScale1(), pulse.pulseOpacity1(), pulse.pulseScale2(), pulse.pulseOpacity2()};
}

// A fresh tips screen on a virtual clock, on show, as one presentation makes it.
struct Tips {
    // Shown at construction, so every test starts from the state that opening the screen gives.
    Tips() { view.setShown(true); }

    // Declared before view, so the clock and the application are built before the view that takes
    // their addresses, and destroyed after it.
    ManualRunLoop runLoop;
    FakeApplication application;
    TipsView view{&runLoop, &application};
    // Bound through the view, so these must stay declared after it; they are only usable while
    // view lives.
    SoundTriggerGuide &pulse = *view.soundTrigger();
    ShortcutSetupView &setup = *view.shortcutSetup();
};

} // namespace

// Lets the ring array travel through addColumn and QFETCH as a data column.
Q_DECLARE_METATYPE(Rings)

class TstGuides : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshScreen();
    void tipCards_data();
    void tipCards();
    void techniqueCards_data();
    void techniqueCards();
    void tabs_data();
    void tabs();
    void pulseLoop_data();
    void pulseLoop();
    void pulseStopsWhenPageLeft_data();
    void pulseStopsWhenPageLeft();
    void pulseRunsOnlyOnShownTriggerPage();
    void pulseDiesWithTheScreen();
    void reopeningStartsOver();
    void walkthroughSteps();
    void walkthroughFinishAndReopen();
    void openShortcuts_data();
    void openShortcuts();
    void contentIsTrueOnLinux();
};

// Defaults: first tab, no open card, first technique, walkthrough hidden, three tab titles, and
// rings at rest with no loop on the first page.
void TstGuides::freshScreen()
{
    Tips t;
    QCOMPARE(t.view.selectedTab(), 0);
    QCOMPARE(t.view.expandedCard(), TipsView::noCard);
    QCOMPARE(t.view.selectedTechnique(), 0);
    QVERIFY(!t.view.showingShortcutSetup());
    QCOMPARE(t.view.tabs(),
             QStringList({QStringLiteral("Quick Start"), QStringLiteral("Key Trigger"),
                          QStringLiteral("Pro Techniques")}));
    QCOMPARE(rings(t.pulse), resting);
    QVERIFY(!t.pulse.isAnimating());
}

// Taps are applied in order; expanded is the card left open. In the last row, taps on 4 and -1
// leave card 1 open, so only cards 0 to 3 count.
void TstGuides::tipCards_data()
{
    QTest::addColumn<QList<int>>("taps");
    QTest::addColumn<int>("expanded");
    QTest::newRow("one tap opens") << QList<int>{2} << 2;
    QTest::newRow("tapping the open card closes it") << QList<int>{2, 2} << int(TipsView::noCard);
    QTest::newRow("another card replaces the open one") << QList<int>{0, 3} << 3;
    QTest::newRow("reopening after a close") << QList<int>{1, 1, 1} << 1;
    QTest::newRow("out of range is ignored") << QList<int>{1, 4, -1} << 1;
}

void TstGuides::tipCards()
{
    QFETCH(QList<int>, taps);
    QFETCH(int, expanded);
    Tips t;
    for (int tap : taps) {
        t.view.toggleCard(tap);
    }
    QCOMPARE(t.view.expandedCard(), expanded);
}

// changes counts selectedTechniqueChanged emissions. In "back and forth" the taps 1, 2, 1, 1 emit
// for 1, 2 and 1 but not for the repeated 1, giving 3. Taps on 3 and -1 are ignored, so only
// techniques 0 to 2 exist.
void TstGuides::techniqueCards_data()
{
    QTest::addColumn<QList<int>>("taps");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("changes");
    QTest::newRow("tapping the selected card keeps it") << QList<int>{0, 0} << 0 << 0;
    QTest::newRow("another card takes the selection") << QList<int>{2} << 2 << 1;
    QTest::newRow("back and forth") << QList<int>{1, 2, 1, 1} << 1 << 3;
    QTest::newRow("out of range is ignored") << QList<int>{1, 3, -1} << 1 << 1;
}

void TstGuides::techniqueCards()
{
    QFETCH(QList<int>, taps);
    QFETCH(int, selected);
    QFETCH(int, changes);
    Tips t;
    QSignalSpy spy(&t.view, &TipsView::selectedTechniqueChanged);
    for (int tap : taps) {
        t.view.selectTechnique(tap);
    }
    QCOMPARE(t.view.selectedTechnique(), selected);
    QCOMPARE(spy.count(), changes);
}

void TstGuides::tabs_data()
{
    // A tap on a tab and a swipe both set the same selection, which the selector and the page
    // view follow.
    QTest::addColumn<QList<int>>("selections");
    QTest::addColumn<int>("selected");
    QTest::newRow("swipe from 0 to 1") << QList<int>{1} << 1;
    QTest::newRow("to the last page and back") << QList<int>{2, 0} << 0;
    // Only tabs 0 to 2 exist; a selection outside them is dropped and the previous tab stays.
    QTest::newRow("no page 3") << QList<int>{2, 3} << 2;
    QTest::newRow("no page -1") << QList<int>{1, -1} << 1;
}

void TstGuides::tabs()
{
    QFETCH(QList<int>, selections);
    QFETCH(int, selected);
    Tips t;
    for (int tab : selections) {
        t.view.setSelectedTab(tab);
    }
    QCOMPARE(t.view.selectedTab(), selected);
}

void TstGuides::pulseLoop_data()
{
    QTest::addColumn<double>("at");
    QTest::addColumn<Rings>("expected");
    QTest::addColumn<bool>("animated");
    // The loop: ring 1 at once, ring 2 after 0.5 s, back to rest after 1.0 s more, and again
    // 0.1 s later; a round is 1.6 s.
    QTest::newRow("ring 1 grows at once") << 0.0 << Rings{1.3, 0.0, 1.0, 0.6} << true;
    QTest::newRow("still ring 1 only") << 0.499 << Rings{1.3, 0.0, 1.0, 0.6} << true;
    QTest::newRow("ring 2 grows") << 0.5 << Rings{1.3, 0.0, 1.25, 0.0} << true;
    // Ring 2 starts at 0.5 s and rests 1.0 s later, at 1.5 s. The values jump back without easing,
    // so pulseAnimated is false.
    QTest::newRow("both at rest, not eased") << 1.5 << resting << false;
    QTest::newRow("second round") << 1.6 << Rings{1.3, 0.0, 1.0, 0.6} << true;
    // The tenth round starts at 9 × 1.6 = 14.4 s, so 14.9 s is 0.5 s into it and matches the "ring
    // 2 grows" row.
    QTest::newRow("tenth round, ring 2") << 9 * 1.6 + 0.5 << Rings{1.3, 0.0, 1.25, 0.0} << true;
}

// Selecting the trigger tab starts the loop at clock zero, so advance(at) lands exactly on the
// row's time.
void TstGuides::pulseLoop()
{
    QFETCH(double, at);
    QFETCH(Rings, expected);
    QFETCH(bool, animated);
    Tips t;
    t.view.setSelectedTab(TipsView::triggerTab);
    QVERIFY(t.pulse.isAnimating());
    t.runLoop.advance(at);
    QCOMPARE(rings(t.pulse), expected);
    QCOMPARE(t.pulse.pulseAnimated(), animated);
}

// The leave times cover each phase: 0.2 s in ring 1, 0.7 s in ring 2, 1.55 s in the 0.1 s pause,
// and 5.0 s, which is 0.2 s into round four.
void TstGuides::pulseStopsWhenPageLeft_data()
{
    QTest::addColumn<double>("leaveAt");
    QTest::addColumn<bool>("byHiding");
    QTest::newRow("during ring 1") << 0.2 << false;
    QTest::newRow("during ring 2") << 0.7 << false;
    QTest::newRow("during the pause") << 1.55 << false;
    QTest::newRow("in a later round") << 5.0 << false;
    QTest::newRow("screen hidden") << 0.7 << true;
}

void TstGuides::pulseStopsWhenPageLeft()
{
    QFETCH(double, leaveAt);
    QFETCH(bool, byHiding);
    Tips t;
    t.view.setSelectedTab(TipsView::triggerTab);
    t.runLoop.advance(leaveAt);
    if (byHiding) {
        t.view.setShown(false);
    } else {
        t.view.setSelectedTab(TipsView::actingTab);
    }
    QCOMPARE(rings(t.pulse), resting);
    QVERIFY(!t.pulse.isAnimating());
    // Leaving must cancel the pending step as well as reset the values, so nothing stays
    // scheduled.
    QCOMPARE(t.runLoop.scheduledCount(), 0);

    // Running the clock past resetDelay and well beyond shows that no late step touches the rings.
    QSignalSpy spy(&t.pulse, &SoundTriggerGuide::pulseChanged);
    t.runLoop.advance(SoundTriggerGuide::resetDelay);
    t.runLoop.advance(10.0);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(rings(t.pulse), resting);

    // Coming back starts a new loop from ring 1.
    t.view.setShown(true);
    t.view.setSelectedTab(TipsView::triggerTab);
    // The parentheses keep the braced list's commas from splitting the macro arguments.
    QCOMPARE(rings(t.pulse), (Rings{1.3, 0.0, 1.0, 0.6}));
    // Exactly one step is pending for the new loop.
    QCOMPARE(t.runLoop.scheduledCount(), 1);
}

void TstGuides::pulseRunsOnlyOnShownTriggerPage()
{
    Tips t;
    t.view.setShown(false);
    t.view.setSelectedTab(TipsView::triggerTab);
    QVERIFY(!t.pulse.isAnimating());
    QCOMPARE(t.runLoop.scheduledCount(), 0);
    t.view.setShown(true); // starts over on the first page
    QVERIFY(!t.pulse.isAnimating());
    t.view.setSelectedTab(TipsView::triggerTab);
    QVERIFY(t.pulse.isAnimating());
    // Selecting the page again does not start a second loop.
    t.view.setSelectedTab(TipsView::triggerTab);
    t.view.setShown(true);
    // Reselecting the tab and showing the screen again while it is already shown leave a single
    // pending step.
    QCOMPARE(t.runLoop.scheduledCount(), 1);
}

// A view with no application is destroyed in the middle of ring 1. Its destruction must remove the
// scheduled step, so that advancing afterwards calls nothing on the freed view.
void TstGuides::pulseDiesWithTheScreen()
{
    ManualRunLoop runLoop;
    auto view = std::make_unique<TipsView>(&runLoop, nullptr);
    view->setShown(true);
    view->setSelectedTab(TipsView::triggerTab);
    runLoop.advance(0.3);
    view.reset();
    QCOMPARE(runLoop.scheduledCount(), 0);
    runLoop.advance(5.0);
}

// Hiding and showing again resets the tab, the open card, the technique and the walkthrough. The
// pulse stays off because the first page is not the trigger tab.
void TstGuides::reopeningStartsOver()
{
    Tips t;
    t.view.setSelectedTab(TipsView::actingTab);
    t.view.toggleCard(1);
    t.view.selectTechnique(2);
    t.view.setShowingShortcutSetup(true);
    t.view.setShown(false);
    t.view.setShown(true);
    QCOMPARE(t.view.selectedTab(), 0);
    QCOMPARE(t.view.expandedCard(), TipsView::noCard);
    QCOMPARE(t.view.selectedTechnique(), 0);
    QVERIFY(!t.view.showingShortcutSetup());
    QVERIFY(!t.pulse.isAnimating());
}

// The walkthrough has four steps, with progress (step + 1) / 4; step 2, for example, gives 0.75.
// Previous is offered from step 1 on, and the last step's button reads Finish. Stepping alone
// never emits dismissRequested.
void TstGuides::walkthroughSteps()
{
    Tips t;
    t.view.setShowingShortcutSetup(true);
    ShortcutSetupView &s = t.setup;
    QSignalSpy dismissed(&s, &ShortcutSetupView::dismissRequested);

    struct Expect {
        int step;
        bool previous;
        QString mainButton;
        double progress;
    };
    const auto check = [&s](const Expect &e) {
        QCOMPARE(s.currentStep(), e.step);
        QCOMPARE(s.showsPrevious(), e.previous);
        QCOMPARE(s.mainButtonTitle(), e.mainButton);
        QCOMPARE(s.progress(), e.progress);
    };
    check({0, false, QStringLiteral("Next"), 0.25});
    s.previous(); // not offered on step 0: nothing happens
    check({0, false, QStringLiteral("Next"), 0.25});
    s.advance();
    check({1, true, QStringLiteral("Next"), 0.5});
    s.previous();
    check({0, false, QStringLiteral("Next"), 0.25});
    s.advance();
    s.advance();
    check({2, true, QStringLiteral("Next"), 0.75});
    s.advance();
    check({3, true, QStringLiteral("Finish"), 1.0});
    QCOMPARE(dismissed.count(), 0);
    QVERIFY(t.view.showingShortcutSetup());
}

// Three advances reach step 3; the fourth, on Finish, closes the walkthrough and keeps the
// selected tab.
void TstGuides::walkthroughFinishAndReopen()
{
    Tips t;
    t.view.setSelectedTab(TipsView::triggerTab);
    t.view.setShowingShortcutSetup(true);
    for (int i = 0; i < 3; ++i) {
        t.setup.advance();
    }
    t.setup.advance(); // "Finish"
    QVERIFY(!t.view.showingShortcutSetup());
    QCOMPARE(t.view.selectedTab(), TipsView::triggerTab);

    // Closed with "Close" on step 2, reopened: step 0 again.
    t.view.setShowingShortcutSetup(true);
    QCOMPARE(t.setup.currentStep(), 0);
    t.setup.advance();
    t.setup.advance();
    t.setup.close();
    QVERIFY(!t.view.showingShortcutSetup());
    // Close hides the walkthrough but keeps its step until it is reopened, which resets it to 0.
    QCOMPARE(t.setup.currentStep(), 2);
    t.view.setShowingShortcutSetup(true);
    QCOMPARE(t.setup.currentStep(), 0);
    QVERIFY(!t.setup.showsPrevious());
}

// unavailable holds when there is no application, or when the desktop refuses to open the URL.
void TstGuides::openShortcuts_data()
{
    QTest::addColumn<bool>("hasApplication");
    QTest::addColumn<bool>("desktopOpensIt");
    QTest::addColumn<bool>("unavailable");
    QTest::newRow("desktop settings open") << true << true << false;
    QTest::newRow("no settings on this desktop") << true << false << true;
    QTest::newRow("no application service") << false << false << true;
}

void TstGuides::openShortcuts()
{
    QFETCH(bool, hasApplication);
    QFETCH(bool, desktopOpensIt);
    QFETCH(bool, unavailable);
    FakeApplication application;
    application.opensUrls = desktopOpensIt;
    // A null application leaves the view with no service to open URLs.
    ShortcutSetupView setup(hasApplication ? &application : nullptr);
    setup.advance();
    setup.openShortcuts();
    QCOMPARE(setup.currentStep(), 1);
    QCOMPARE(setup.settingsUnavailable(), unavailable);
    // The URL is tried whenever an application exists, even when the desktop then refuses it.
    QCOMPARE(application.openedUrls,
             hasApplication ? QList<QUrl>{QUrl(QStringLiteral("shortcuts://"))} : QList<QUrl>{});
    // A new presentation forgets the failure.
    setup.restart();
    QVERIFY(!setup.settingsUnavailable());
}

// Gathers strings from the nine row tables and the two text lists, then checks each one.
void TstGuides::contentIsTrueOnLinux()
{
    // Phone-only features must not come back into the help texts.
    const QRegularExpression phoneOnly(
        QStringLiteral("\\biOS\\b|iPhone|VoiceOver|Sound Recognition|sound recognition|earpiece"));
    const GuideContent &content = GuideContent::instance();
    const QVariantList tables[] = {
        content.quickTipRows(),
        content.scenarioRows(),
        content.triggerRows(),
        content.howItWorksRows(),
        content.actingTechniqueRows(),
        content.bodyLanguageRows(),
        content.tutorialStepRows(),
        content.useCaseRows(),
        content.accessibilityFeatureRows(),
    };
    QStringList texts = content.emergencyLineTexts() + content.stealthBenefitTexts();
    for (const QVariantList &table : tables) {
        for (const QVariant &row : table) {
            for (const QVariant &value : row.toMap()) {
                // A value that gives a string list adds each entry; otherwise its string form is
                // added as one text.
                texts += value.toStringList().isEmpty() ? QStringList{value.toString()}
                                                        : value.toStringList();
            }
        }
    }
    for (const QString &text : texts) {
        // The failure message prints the text that matched.
        QVERIFY2(!phoneOnly.match(text).hasMatch(), qPrintable(text));
    }
}

// Runs without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(TstGuides)
#include "tst_guides.moc"
