/*
 * Tests ContentView, the main screen, together with its duration picker, countdown sheet, audio
 * picker and caller row, on the fixture's virtual run loop, where time moves only when a test
 * advances it. A typical test drives the screen through selectCaller, selectDelay, setCustomAudio
 * and activateCall, then reads the call the engine now holds through f.pendingCall and
 * f.pendingDelay, the provider reports made after time advances, or what the store recorded. The
 * store is shared state: custom names, custom numbers, the recent-callers list and the stealth
 * preference are written through f.store or the name store, and the screen reacts to them. Several
 * tests advance the clock by offBeat first, so their whole-second advances fall between the
 * screen's ticks.
 */
#include "screenfixture.h"

#include "callers/recentcallers.h"
#include "screens/main/audiopickerview.h"
#include "screens/main/countdownbottomsheet.h"
#include "screens/main/customdurationpicker.h"

#include <QSignalSpy>
#include <QTest>

using Unit = CustomDurationPicker::DurationUnit;

namespace {

// seconds: an activation this far past a whole second is out of step with the screen's tick
constexpr double offBeat = 0.3;

} // namespace

// The main screen's state and algorithms, with its sheets, on virtual time.
class TestContentView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstLaunchSchedulesMomAfterThirtySeconds()
    {
        ScreenFixture f;
        ContentView &screen = f.screen();
        // Delay index 1 is the initial choice. The data rows below pair index 0 with 15 s, 1 with
        // 30 s, 2 with 1 min, 3 with 5 min and 4 with 10 min.
        QCOMPARE(screen.selectedDelay(), 1);
        QCOMPARE(screen.callerCards().at(0).toMap().value(QStringLiteral("isSelected")), true);

        screen.activateCall();

        QCOMPARE(f.engine.engine().pendingCalls().size(), 1);
        const PendingCall call = f.pendingCall();
        QCOMPARE(call.caller.name, QStringLiteral("Mom"));
        QCOMPARE(call.caller.id, Caller::defaultCallers().at(0).id);
        QCOMPARE(call.customAudioURL, std::nullopt);
        QCOMPARE(call.displayName, std::nullopt);
        // Initial delay index 1 schedules 30 seconds.
        QCOMPARE(f.pendingDelay(), 30.0);
        QVERIFY(screen.isCallScheduled());
        QVERIFY(screen.showingCountdownSheet());
        QVERIFY(screen.animateButton());
        // The clock does not move during activateCall, so the due date is exactly the virtual now
        // plus 30 s.
        QCOMPARE(screen.scheduledCallDate(), f.engine.runLoop.now().addSecs(30));
        // Activation records the ringing built-in caller, index 0, as the only recent caller.
        QCOMPARE(RecentCallers(f.store).load(), QList<int>{0});
    }

    void customNameIsScheduledOnTheBuiltInRecord()
    {
        ScreenFixture f;
        f.names.setCustomName(QStringLiteral("Sarah"), 1);
        f.screen().selectCaller(1);
        f.screen().activateCall();

        const Caller &builtIn = Caller::defaultCallers().at(1);
        const Caller scheduled = f.pendingCall().caller;
        // Only the name is replaced: the id, number and audio file stay those of built-in caller
        // 1.
        QCOMPARE(scheduled.name, QStringLiteral("Sarah"));
        QCOMPARE(scheduled.id, builtIn.id);
        QCOMPARE(scheduled.phoneNumber, builtIn.phoneNumber);
        QCOMPARE(scheduled.audioFileName, builtIn.audioFileName);
    }

    void theScheduledCallerCarriesTheUsersNumber_data()
    {
        QTest::addColumn<int>("caller");
        QTest::addColumn<QString>("storedNumbers");
        QTest::addColumn<bool>("recording");
        QTest::addColumn<QString>("phone");

        // A JSON object keyed by caller index as text, plus the key "custom" for the recording
        // caller.
        const QString some = QStringLiteral(R"({"1":"01 45 00 11 22","custom":"07 11 22 33 44"})");
        QTest::newRow("built-in, none stored") << 1 << QString() << false << "+33145678900";
        QTest::newRow("built-in, its own") << 1 << some << false << "01 45 00 11 22";
        // Caller 2 has no entry of its own, so it keeps its built-in number even though caller 1's
        // entry is stored.
        QTest::newRow("built-in, another's stored") << 2 << some << false << "+33198765432";
        QTest::newRow("recording, none stored") << 0 << QString() << true << "+33647281953";
        QTest::newRow("recording, its own") << 0 << some << true << "07 11 22 33 44";
        // A "0" entry belongs to built-in caller 0, not to the recording caller. So even with
        // caller 0 selected, the recording keeps the default custom number.
        QTest::newRow("recording, a built-in's stored")
            << 0 << QStringLiteral(R"({"0":"0611"})") << true << "+33647281953";
    }

    void theScheduledCallerCarriesTheUsersNumber()
    {
        QFETCH(int, caller);
        QFETCH(QString, storedNumbers);
        QFETCH(bool, recording);
        QFETCH(QString, phone);
        ScreenFixture f;
        // Written by another editor after the screen was made: read at activation.
        ContentView &screen = f.screen();
        QSignalSpy changed(&screen, &ContentView::customAudioChanged);
        if (!storedNumbers.isEmpty()) {
            f.store.setData(ContactNameManager::customNumbersKey, storedNumbers.toUtf8());
            // Writing the numbers key straight into the store makes the screen emit
            // customAudioChanged once, so it picks up writes from other editors.
            QCOMPARE(changed.count(), 1);
        }
        screen.selectCaller(caller);
        if (recording) {
            screen.setCustomAudio(QUrl::fromLocalFile(QStringLiteral("/music/a.wav")),
                                  QStringLiteral("a"));
            screen.setUseCustomAudio(true);
            // The screen already shows the stored "custom" number before activation.
            QCOMPARE(screen.customCallerNumber(), phone);
        }
        screen.activateCall();

        const Caller scheduled = f.pendingCall().caller;
        QCOMPARE(scheduled.phoneNumber, phone);
        // With a recording in use, the callerId is customCallerId whichever built-in card is
        // selected.
        QCOMPARE(scheduled.callerId, recording ? ContentView::customCallerId
                                               : Caller::defaultCallers().at(caller).callerId);
        // Advancing by the scheduled delay lets the engine ring, and the reported remote handle
        // must carry the same number that was scheduled.
        f.engine.runLoop.advance(f.pendingDelay());
        QCOMPARE(f.engine.provider.reports.size(), 1);
        QCOMPARE(f.engine.provider.reports[0].update.remoteHandle->value, phone);
    }

    void theRecordingCallersNumberIsEditedThroughTheScreen()
    {
        ScreenFixture f;
        ContentView &screen = f.screen();
        QSignalSpy changed(&screen, &ContentView::customAudioChanged);
        QCOMPARE(screen.customCallerNumber(), ContactNameManager::defaultCustomCallerNumber);
        // The Qt property reads the same default as the accessor.
        QCOMPARE(screen.property("customCallerNumber").toString(), QStringLiteral("+33647281953"));

        // Digits with blanks are accepted and returned exactly as written.
        QVERIFY(screen.setCustomCallerNumber(QStringLiteral("07 11 22 33 44")));
        QCOMPARE(screen.customCallerNumber(), QStringLiteral("07 11 22 33 44"));
        QCOMPARE(changed.count(), 1);
        // Text with no digits is refused: the call returns false, and neither the value nor the
        // signal changes.
        QVERIFY(!screen.setCustomCallerNumber(QStringLiteral("seven")));
        QCOMPARE(screen.customCallerNumber(), QStringLiteral("07 11 22 33 44"));
        QCOMPARE(changed.count(), 1);
        // An empty string is accepted and restores the default, which emits a second change.
        QVERIFY(screen.setCustomCallerNumber(QString()));
        QCOMPARE(screen.customCallerNumber(), ContactNameManager::defaultCustomCallerNumber);
        QCOMPARE(changed.count(), 2);
    }

    // Closing the picker without "Confirm" puts back the delay chosen before it opened.
    void dismissedPickerKeepsThePreviousChoice_data()
    {
        // The delay index selected before the picker opens.
        QTest::addColumn<int>("before");
        // minutes confirmed in the picker first; 0 for none
        QTest::addColumn<int>("confirmedFirst");
        QTest::addColumn<double>("scheduled");
        QTest::newRow("initial 30 sec") << 1 << 0 << 30.0;
        QTest::newRow("10 min") << 4 << 0 << 600.0;
        // Here a 3-minute custom value is confirmed, then preset 0 is chosen. Reopening and
        // dismissing the picker falls back to preset 0, so 15 s is scheduled, not 180.
        QTest::newRow("a preset after a confirmed custom value") << 0 << 3 << 15.0;
        // When the custom slot itself was selected, dismissal keeps its confirmed 3 minutes, which
        // is 180 s.
        QTest::newRow("the confirmed custom value itself")
            << ContentView::customSlot() << 3 << 180.0;
    }

    void dismissedPickerKeepsThePreviousChoice()
    {
        QFETCH(int, before);
        QFETCH(int, confirmedFirst);
        QFETCH(double, scheduled);
        ScreenFixture f;
        ContentView &screen = f.screen();
        // The wheels default to minutes, so 3 here means 180 s.
        if (confirmedFirst > 0) {
            screen.selectDelay(ContentView::customSlot());
            screen.durationPicker()->setSelectedNumber(confirmedFirst);
            screen.durationPicker()->setSelectedUnit(Unit::Minutes);
            screen.durationPicker()->confirmDuration();
        }
        screen.selectDelay(before);
        // The spy starts here, so it counts only the reopening and the dismissal.
        QSignalSpy selections(&screen, &ContentView::selectedDelayChanged);
        screen.selectDelay(ContentView::customSlot());
        QVERIFY(screen.showingCustomDuration());
        // The 7 is never confirmed, so it must not reach the scheduled delay.
        screen.durationPicker()->setSelectedNumber(7);
        screen.setShowingCustomDuration(false); // dragged away

        QCOMPARE(screen.selectedDelay(), before);
        QCOMPARE(screen.showsCustomDelayRow(), before == ContentView::customSlot());
        // Opening the custom slot moves the selection away from before, and dismissal moves it
        // back, which gives two signals. When before is already the custom slot, neither step
        // changes the selection.
        QCOMPARE(selections.size(), before == ContentView::customSlot() ? 0 : 2);
        screen.activateCall();
        QVERIFY(!screen.showingCustomDuration());
        QCOMPARE(f.pendingDelay(), scheduled);
    }

    void confirmedPickerSchedulesItsValue()
    {
        ScreenFixture f;
        ContentView &screen = f.screen();
        screen.selectDelay(ContentView::customSlot());
        screen.durationPicker()->setSelectedNumber(45);
        screen.durationPicker()->setSelectedUnit(Unit::Seconds);
        screen.durationPicker()->confirmDuration();
        // Confirming closes the picker and leaves the custom slot selected.
        QVERIFY(!screen.showingCustomDuration());
        QCOMPARE(screen.selectedDelay(), ContentView::customSlot());

        screen.activateCall();
        QCOMPARE(f.pendingDelay(), 45.0);
    }

    void confirmingWritesDurationAndLabel_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<Unit>("unit");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("label");
        // Seconds are the number times the unit's length: 45 s stays 45, and 2 h is 7200.
        QTest::newRow("45 seconds") << 45 << Unit::Seconds << 45 << QStringLiteral("45 sec");
        QTest::newRow("2 hours") << 2 << Unit::Hours << 7200 << QStringLiteral("2 h");
        // Confirming the untouched wheels gives their initial value of 1 minute.
        QTest::newRow("initial wheels") << 1 << Unit::Minutes << 60 << QStringLiteral("1 min");
        // 99 × 3600 = 356400 s, and the label keeps the unit that was picked.
        QTest::newRow("99 hours") << 99 << Unit::Hours << 356400 << QStringLiteral("99 h");
    }

    void confirmingWritesDurationAndLabel()
    {
        QFETCH(int, number);
        QFETCH(Unit, unit);
        QFETCH(int, seconds);
        QFETCH(QString, label);
        ScreenFixture f;
        ContentView &screen = f.screen();
        screen.selectDelay(ContentView::customSlot());
        screen.durationPicker()->setSelectedNumber(number);
        screen.durationPicker()->setSelectedUnit(unit);
        screen.durationPicker()->confirmDuration();

        QCOMPARE(screen.customDuration(), seconds);
        QCOMPARE(screen.customDurationText(), label);
        QVERIFY(screen.showsCustomDelayRow());
        // The custom button is the last entry of delayButtons.
        const QVariantMap custom = screen.delayButtons().last().toMap();
        QCOMPARE(custom.value(QStringLiteral("label")).toString(), label);
        QCOMPARE(custom.value(QStringLiteral("hasCustomValue")).toBool(), true);
        // With the custom slot selected, the effective delay is the confirmed duration in seconds.
        QCOMPARE(screen.effectiveDelay(), seconds);
    }

    void pickerReopensInTheLargestUnit_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<Unit>("unit");
        QTest::addColumn<int>("shownNumber");
        QTest::addColumn<Unit>("shownUnit");
        // Reopening shows the confirmed duration in the largest unit that keeps the number whole.
        // 90 s stays in seconds because it would be 1.5 minutes.
        QTest::newRow("90 seconds") << 90 << Unit::Seconds << 90 << Unit::Seconds;
        QTest::newRow("60 seconds as a minute") << 60 << Unit::Seconds << 1 << Unit::Minutes;
        QTest::newRow("5 minutes") << 5 << Unit::Minutes << 5 << Unit::Minutes;
        QTest::newRow("2 hours") << 2 << Unit::Hours << 2 << Unit::Hours;
        // 60 minutes reopens as 1 hour, and 60 seconds (row above) as 1 minute.
        QTest::newRow("60 minutes as an hour") << 60 << Unit::Minutes << 1 << Unit::Hours;
    }

    void pickerReopensInTheLargestUnit()
    {
        QFETCH(int, number);
        QFETCH(Unit, unit);
        QFETCH(int, shownNumber);
        QFETCH(Unit, shownUnit);
        ScreenFixture f;
        ContentView &screen = f.screen();
        CustomDurationPicker &picker = *screen.durationPicker();
        screen.selectDelay(ContentView::customSlot());
        // The first opening starts from 1 minute.
        QCOMPARE(picker.selectedNumber(), 1);
        QCOMPARE(picker.selectedUnit(), Unit::Minutes);
        picker.setSelectedNumber(number);
        picker.setSelectedUnit(unit);
        picker.confirmDuration();

        screen.selectDelay(ContentView::customSlot());
        QVERIFY(screen.showingCustomDuration());
        QCOMPARE(picker.selectedNumber(), shownNumber);
        QCOMPARE(picker.selectedUnit(), shownUnit);
    }

    void dismissedPickerKeepsNothing()
    {
        ScreenFixture f;
        ContentView &screen = f.screen();
        screen.selectDelay(ContentView::customSlot());
        screen.durationPicker()->setSelectedNumber(7);
        screen.setShowingCustomDuration(false);

        // Nothing was ever confirmed, so there is no custom value, and the selection returns to
        // initialSelectedDelay.
        QCOMPARE(screen.customDuration(), std::nullopt);
        QCOMPARE(screen.selectedDelay(), ContentView::initialSelectedDelay);
        QVERIFY(!screen.showsCustomDelayRow());
        QCOMPARE(screen.delayButtons().last().toMap().value(QStringLiteral("hasCustomValue")),
                 false);
        // The next showing starts from the initial wheels again.
        screen.setShowingCustomDuration(true);
        // The wheels start from 1 again, not from the dismissed 7.
        QCOMPARE(screen.durationPicker()->selectedNumber(), 1);
    }

    void presetAfterCustomHidesTheRowAndKeepsTheValue()
    {
        ScreenFixture f;
        ContentView &screen = f.screen();
        screen.selectDelay(ContentView::customSlot());
        screen.durationPicker()->setSelectedNumber(3);
        screen.durationPicker()->confirmDuration();
        screen.selectDelay(0);
        QVERIFY(!screen.showsCustomDelayRow());
        // Preset 0 is 15 s. The confirmed 3 minutes stays stored but is not in effect.
        QCOMPARE(screen.effectiveDelay(), 15);
        QVERIFY(!screen.showingCustomDuration());

        screen.selectDelay(ContentView::customSlot());
        QVERIFY(screen.showsCustomDelayRow());
        // Reopening starts the wheels at the kept 3 minutes, so confirming unchanged schedules 180
        // s.
        screen.durationPicker()->confirmDuration();
        screen.activateCall();
        QCOMPARE(f.pendingDelay(), 180.0);
    }

    void tickClosesTheScreenAtTheDueTime()
    {
        ScreenFixture f;
        ContentView &screen = f.screen();
        screen.activateCall();
        // At 29 s of the 30 the call is still counting down.
        f.engine.runLoop.advance(29.0);
        QVERIFY(screen.isCallScheduled());
        QVERIFY(screen.showingCountdownSheet());
        // At exactly 30 s the screen's tick clears the scheduled state, the due date and the
        // sheet.
        f.engine.runLoop.advance(1.0);
        QVERIFY(!screen.isCallScheduled());
        QCOMPARE(screen.scheduledCallDate(), std::nullopt);
        QVERIFY(!screen.showingCountdownSheet());
    }

    void cancelStopsEngineAndScreen()
    {
        ScreenFixture f;
        ContentView &screen = f.screen();
        screen.activateCall();
        // Cancelling through the screen removes the engine's call and closes the sheet.
        screen.cancelCall();
        QVERIFY(f.engine.engine().pendingCalls().isEmpty());
        QVERIFY(!screen.isCallScheduled());
        QVERIFY(!screen.showingCountdownSheet());

        // The next activation schedules again and the button returns to full size.
        screen.activateCall();
        QCOMPARE(f.engine.engine().pendingCalls().size(), 1);
        QVERIFY(!screen.animateButton());
    }

    void callCancelledElsewhereStillCountsDown()
    {
        ScreenFixture f;
        ContentView &screen = f.screen();
        screen.activateCall();
        // The call is cancelled in the engine behind the screen's back. The screen keeps counting
        // to its own due date at 30 s, and nothing rings because the engine holds no call.
        f.engine.engine().cancelAllScheduledCalls();
        f.engine.runLoop.advance(10.0);
        QVERIFY(screen.isCallScheduled());
        f.engine.runLoop.advance(20.0);
        QVERIFY(!screen.isCallScheduled());
        QCOMPARE(f.engine.provider.reports.size(), 0);
    }

    // A reminder the call window asked for counts down here like an activation, and the
    // sheet's cancel cancels it.
    void aReminderCountsDownAndCancels()
    {
        ScreenFixture f;
        ContentView &screen = f.screen();
        const QDateTime due = f.engine.runLoop.now().addSecs(300);
        // The engine schedules this call directly. The screen learns only the due time, through
        // followScheduledCall.
        f.engine.engine().scheduleCall(Caller::defaultCallers().first(), std::nullopt, std::nullopt,
                                       300.0);
        screen.followScheduledCall(due);
        QVERIFY(screen.isCallScheduled());
        QVERIFY(screen.showingCountdownSheet());
        QCOMPARE(screen.countdown()->timeRemaining(), 300);
        f.engine.runLoop.advance(60.0);
        // timeRemaining counts whole seconds down: 300 s minus 60 s leaves 240.
        QCOMPARE(screen.countdown()->timeRemaining(), 240);
        screen.cancelCall();
        QVERIFY(f.engine.engine().pendingCalls().isEmpty());
        QVERIFY(!screen.showingCountdownSheet());
        // Going past the old due time brings no report, so the cancel reached the engine's call.
        f.engine.runLoop.advance(300.0);
        QCOMPARE(f.engine.provider.reports.size(), 0);
    }

    void countdownFormatsTheRemainingTime_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("5") << 5 << QStringLiteral("5");
        QTest::newRow("60") << 60 << QStringLiteral("60");
        // Up to 60 the sheet shows plain seconds. Above 60 it shows minutes and two-digit seconds,
        // so 61 becomes "1:01".
        QTest::newRow("61") << 61 << QStringLiteral("1:01");
        QTest::newRow("90") << 90 << QStringLiteral("1:30");
        QTest::newRow("600") << 600 << QStringLiteral("10:00");
        QTest::newRow("3600") << 3600 << QStringLiteral("60:00");
        // Minutes are never rolled into hours: 7200 s shows "120:00".
        QTest::newRow("2 hours") << 7200 << QStringLiteral("120:00");
    }

    void countdownFormatsTheRemainingTime()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(CountdownBottomSheet::formattedTime(seconds), text);
    }

    void countdownShowsTheDueTimeAtOnce_data()
    {
        QTest::addColumn<int>("delayIndex");
        QTest::addColumn<QString>("shown");
        QTest::newRow("30 sec") << 1 << QStringLiteral("30");
        // A 60 s delay shows "60", not "1:00", right at activation without any advance.
        QTest::newRow("1 min") << 2 << QStringLiteral("60");
        QTest::newRow("5 min") << 3 << QStringLiteral("5:00");
    }

    void countdownShowsTheDueTimeAtOnce()
    {
        QFETCH(int, delayIndex);
        QFETCH(QString, shown);
        ScreenFixture f;
        ContentView &screen = f.screen();
        screen.selectDelay(delayIndex);
        screen.activateCall();
        const CountdownBottomSheet &sheet = *screen.countdown();
        QCOMPARE(sheet.formattedTime(), shown);
        QCOMPARE(sheet.statusText(), QStringLiteral("until call"));
        // The arc starts empty at activation.
        QCOMPARE(sheet.countdownProgress(), 0.0);
        QVERIFY(sheet.pulseAnimation());
    }

    void customNinetySecondsCountsFromOneThirty()
    {
        ScreenFixture f;
        ContentView &screen = f.screen();
        screen.selectDelay(ContentView::customSlot());
        screen.durationPicker()->setSelectedNumber(90);
        screen.durationPicker()->setSelectedUnit(Unit::Seconds);
        screen.durationPicker()->confirmDuration();
        screen.activateCall();
        QCOMPARE(screen.countdown()->formattedTime(), QStringLiteral("1:30"));
        f.engine.runLoop.advance(30.0);
        // 90 s shows "1:30". After 30 s, 60 remain, shown as "60".
        QCOMPARE(screen.countdown()->formattedTime(), QStringLiteral("60"));
    }

    void countdownArcFillsSteadily()
    {
        ScreenFixture f;
        ContentView &screen = f.screen();
        // Moving off the whole second keeps the sheet's steps between the screen's ticks.
        f.engine.runLoop.advance(offBeat);
        screen.selectDelay(0); // 15 seconds
        screen.activateCall();
        const CountdownBottomSheet &sheet = *screen.countdown();
        double previous = sheet.countdownProgress();
        for (int second = 1; second < 15; ++second) {
            f.engine.runLoop.advance(1.0);
            // The arc must grow at every one of the 14 steps before the due time. The step number
            // is printed if it does not.
            QVERIFY2(sheet.countdownProgress() > previous, qPrintable(QString::number(second)));
            previous = sheet.countdownProgress();
        }
        QVERIFY(previous < 1.0);
        f.engine.runLoop.advance(1.0);
        QCOMPARE(sheet.timeRemaining(), 0);
        // At 15 s, time remaining is 0 and the arc is exactly full.
        QCOMPARE(sheet.countdownProgress(), 1.0);
    }

    void sheetWithoutDueTimeShowsZero()
    {
        ScreenFixture f;
        ContentView &screen = f.screen();
        // What the screen passes when it has no due time: now.
        screen.setShowingCountdownSheet(true);
        QCOMPARE(screen.countdown()->formattedTime(), QStringLiteral("0"));
        QCOMPARE(screen.countdown()->statusText(), QStringLiteral("Call in progress..."));
        // Nothing scheduled: the sheet has no reason to close itself.
        f.engine.runLoop.advance(2.0);
        // The sheet is still showing after 2 s with no call scheduled.
        QVERIFY(screen.showingCountdownSheet());
    }

    void sheetIsGoneAboutASecondAfterZero()
    {
        ScreenFixture f;
        ContentView &screen = f.screen();
        // Out of step with the screen's whole-second tick, so the sheet reaches zero first.
        f.engine.runLoop.advance(offBeat);
        screen.selectDelay(0);
        screen.activateCall();
        // After 15 s the sheet has reached zero and shows the in-progress status, but it is still
        // open.
        f.engine.runLoop.advance(15.0);
        QCOMPARE(screen.countdown()->formattedTime(), QStringLiteral("0"));
        QCOMPARE(screen.countdown()->statusText(), QStringLiteral("Call in progress..."));
        QVERIFY(screen.showingCountdownSheet());
        f.engine.runLoop.advance(1.0);
        // One second later the sheet's close step has run, clearing both the sheet and the
        // scheduled state.
        QVERIFY(!screen.showingCountdownSheet());
        QVERIFY(!screen.isCallScheduled());
    }

    void lateCloseStepLeavesANewShowingAlone()
    {
        ScreenFixture f;
        ContentView &screen = f.screen();
        f.engine.runLoop.advance(offBeat);
        screen.selectDelay(0);
        screen.activateCall();
        f.engine.runLoop.advance(15.0); // the sheet reaches zero and arms its close step
        // 0.1 s after zero, the close step armed by the first showing is still pending when the
        // call is cancelled and a new one is activated.
        f.engine.runLoop.advance(0.1);
        screen.cancelCall();
        screen.activateCall(); // a new call within that second
        // Once the old close step's time has passed, the new showing and its call remain, so that
        // step left them alone.
        f.engine.runLoop.advance(1.0);
        QVERIFY(screen.showingCountdownSheet());
        QVERIFY(screen.isCallScheduled());
    }

    void callerCardsFollowTheRecentList_data()
    {
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<QList<bool>>("selected");
        QTest::addColumn<QString>("rings");
        // The row always holds two cards. The first is the most recent stored caller, and it is
        // selected and rings.
        QTest::newRow("nothing stored") << QList<int>{} << QList<int>{0, 1}
                                        << QList<bool>{true, false} << QStringLiteral("Mom");
        // The second card is caller 0, unless caller 0 is already first, in which case it is
        // caller 1.
        QTest::newRow("one entry: the first built-in caller beside it")
            << QList<int>{1} << QList<int>{1, 0} << QList<bool>{true, false}
            << QStringLiteral("Dr. Martin");
        QTest::newRow("one entry that is the first built-in caller")
            << QList<int>{0} << QList<int>{0, 1} << QList<bool>{true, false}
            << QStringLiteral("Mom");
        QTest::newRow("others first")
            << QList<int>{3, 2} << QList<int>{3, 2} << QList<bool>{true, false}
            << QStringLiteral("Home Emergency");
        // A longer list shows only its first two entries.
        QTest::newRow("longer list") << QList<int>{2, 0, 1} << QList<int>{2, 0}
                                     << QList<bool>{true, false} << QStringLiteral("Office");
    }

    void callerCardsFollowTheRecentList()
    {
        QFETCH(QList<int>, stored);
        QFETCH(QList<int>, cards);
        QFETCH(QList<bool>, selected);
        QFETCH(QString, rings);
        ScreenFixture f;
        if (!stored.isEmpty()) {
            // encode writes the same format that RecentCallers(f.store).load() reads back.
            f.store.setData(RecentCallers::storageKey, RecentCallers::encode(stored));
        }
        const CallerListModel &row = *f.screen().callerRow();
        QCOMPARE(row.rowCount(), 2);
        for (int i = 0; i < 2; ++i) {
            // These reads use the role enums directly instead of looking up role names.
            QCOMPARE(row.data(row.index(i), CallerListModel::CallerIndexRole).toInt(), cards.at(i));
            QCOMPARE(row.data(row.index(i), CallerListModel::IsSelectedRole).toBool(),
                     selected.at(i));
        }
        f.screen().activateCall();
        QCOMPARE(f.pendingCall().caller.name, rings);
        // The stored format is unchanged: the ringing caller moved to the front.
        QCOMPARE(RecentCallers(f.store).load().value(0), cards.at(0));
    }

    void tappingASecondCardMovesItFirst()
    {
        ScreenFixture f;
        ContentView &screen = f.screen();
        screen.selectCaller(1);
        // Tapping a card stores it as the only recent caller.
        QCOMPARE(RecentCallers(f.store).load(), QList<int>{1});
        const CallerListModel &row = *screen.callerRow();
        // The tapped caller moves to the front, with caller 0 behind it, and the selection follows
        // it to row 0.
        QCOMPARE(row.indexes(), (QList<int>{1, 0}));
        QVERIFY(row.data(row.index(0), CallerListModel::IsSelectedRole).toBool());
        QVERIFY(!row.data(row.index(1), CallerListModel::IsSelectedRole).toBool());
    }

    void renamingRedrawsTheCards()
    {
        ScreenFixture f;
        ContentView &screen = f.screen();
        QSignalSpy redraws(&screen, &ContentView::callerCardsChanged);
        f.names.setCustomName(QStringLiteral("Mum"), 0);
        // The rename reaches the cards only after the queued main-loop work runs.
        f.engine.runLoop.runPending();
        QVERIFY(!redraws.isEmpty());
        const QVariantMap card = screen.callerCards().at(0).toMap();
        QCOMPARE(card.value(QStringLiteral("displayName")).toString(), QStringLiteral("Mum"));
        QCOMPARE(card.value(QStringLiteral("initial")).toString(), QStringLiteral("M"));
        // The key's second part goes from 0 to 1 after the rename.
        QCOMPARE(card.value(QStringLiteral("key")).toString(), QStringLiteral("0-1"));
    }

    void namesWrittenStraightToTheStoreRedrawTheCards()
    {
        // The settings editor writes the stored names without the name store's notice.
        ScreenFixture f;
        ContentView &screen = f.screen();
        QSignalSpy redraws(&screen, &ContentView::callerCardsChanged);
        // The names key holds JSON keyed by caller index as text.
        f.store.setData(ContactNameManager::customNamesKey, R"({"0":"Mum"})");
        // Exactly one redraw, emitted without running the loop, so the screen sees this write as
        // it happens.
        QCOMPARE(redraws.size(), 1);
        QCOMPARE(screen.callerCards().at(0).toMap().value(QStringLiteral("displayName")).toString(),
                 QStringLiteral("Mum"));
    }

    void stealthModeFollowsThePreference()
    {
        ScreenFixture f;
        // The preference is stored before f.screen() is first called in this test, and the screen
        // reports it.
        f.store.setBoolean(ContentView::stealthModeKey, true);
        ContentView &screen = f.screen();
        QVERIFY(screen.isStealthModeEnabled());
        QSignalSpy changes(&screen, &ContentView::stealthModeChanged);
        f.store.setBoolean(ContentView::stealthModeKey, false);
        // A later write to the same key emits stealthModeChanged once, and the screen follows it.
        QCOMPARE(changes.size(), 1);
        QVERIFY(!screen.isStealthModeEnabled());
    }

    void importTakesTheFileNameAndFocusesTheField_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("m4a with a blank")
            << QStringLiteral("/music/Boss call.m4a") << QStringLiteral("Boss call");
        QTest::newRow("mp3") << QStringLiteral("/music/Meeting.mp3") << QStringLiteral("Meeting");
        // Only the last extension is removed: "v1.2.wav" gives "v1.2", and a name with no
        // extension is kept whole.
        QTest::newRow("two dots") << QStringLiteral("/music/v1.2.wav") << QStringLiteral("v1.2");
        QTest::newRow("no extension") << QStringLiteral("/music/memo") << QStringLiteral("memo");
    }

    void importTakesTheFileNameAndFocusesTheField()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        ScreenFixture f;
        ContentView &screen = f.screen();
        screen.setShowingAudioPicker(true);
        AudioPickerView &picker = *screen.audioPicker();
        // The field's text before any import.
        QCOMPARE(picker.editedCallerName(), QStringLiteral("Custom Audio Contact"));
        picker.setEditedCallerName(QStringLiteral("typed before"));

        const QUrl url = QUrl::fromLocalFile(file);
        f.engine.log.clear();
        picker.importFile(url);

        QCOMPARE(screen.customAudioURL(), url);
        QCOMPARE(screen.customAudioName(), name);
        // The import replaces the field's text, including what was typed, with "Custom Contact".
        QCOMPARE(picker.editedCallerName(), QStringLiteral("Custom Contact"));
        // Importing alone does not switch the recording on.
        QVERIFY(!screen.useCustomAudio());
        QCOMPARE(f.engine.log.lines(),
                 QStringList{QStringLiteral("✅ Audio file imported: ") + name});
        const QString base = url.fileName();
        // Access to the file is started and then stopped, each logged under the file's base name.
        QCOMPARE(f.engine.fileAccess.events,
                 (QStringList{QStringLiteral("start ") + base, QStringLiteral("stop ") + base}));
        QVERIFY(!picker.isCallerNameFocused());
        f.engine.runLoop.advance(0.2);
        // Focus moves to the name field only after a delay, here within 0.2 s, not during the
        // import.
        QVERIFY(picker.isCallerNameFocused());
    }

    void importErrorChangesNothing()
    {
        ScreenFixture f;
        ContentView &screen = f.screen();
        screen.setShowingAudioPicker(true);
        // Puts the picker in its importing state before the failure is reported.
        screen.audioPicker()->setImporting(true);
        f.engine.log.clear();
        screen.audioPicker()->importFailed(QStringLiteral("Permission denied"));
        QCOMPARE(f.engine.log.lines(),
                 QStringList{QStringLiteral("❌ Error importing audio: Permission denied")});
        // The failure's reason is logged, no file is kept, the name stays "None" and the picker
        // stays open.
        QCOMPARE(screen.customAudioURL(), std::nullopt);
        QCOMPARE(screen.customAudioName(), QStringLiteral("None"));
        QVERIFY(screen.showingAudioPicker());
    }

    void useThisAudioSchedulesTheRecording_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("announced");
        QTest::newRow("typed name") << QStringLiteral("Boss") << QStringLiteral("Boss");
        // A cleared field is announced as "Custom Contact".
        QTest::newRow("cleared field") << QString() << QStringLiteral("Custom Contact");
        // Text made only of blanks is kept as typed, not trimmed.
        QTest::newRow("blanks kept") << QStringLiteral("  ") << QStringLiteral("  ");
    }

    void useThisAudioSchedulesTheRecording()
    {
        QFETCH(QString, typed);
        QFETCH(QString, announced);
        ScreenFixture f;
        ContentView &screen = f.screen();
        screen.setShowingAudioPicker(true);
        AudioPickerView &picker = *screen.audioPicker();
        const QUrl url = QUrl::fromLocalFile(QStringLiteral("/music/Boss call.m4a"));
        picker.importFile(url);
        picker.setEditedCallerName(typed);
        picker.useSelectedAudio();
        QCOMPARE(screen.customCallerName(), announced);
        QVERIFY(!screen.useCustomAudio());
        f.engine.runLoop.advance(0.1);
        // The switch turns on one loop step later, within 0.1 s, and the picker is then closed.
        QVERIFY(screen.useCustomAudio());
        QVERIFY(!screen.showingAudioPicker());

        screen.activateCall();
        const PendingCall call = f.pendingCall();
        // The recording caller has the fixed id "custom_audio", the default custom number, the
        // relationship "Custom" and no bundled audio file name, and its file travels as
        // customAudioURL.
        QCOMPARE(call.caller.callerId, QStringLiteral("custom_audio"));
        QCOMPARE(call.caller.name, announced);
        QCOMPARE(call.caller.phoneNumber, QStringLiteral("+33647281953"));
        QCOMPARE(call.caller.relationship, QStringLiteral("Custom"));
        QCOMPARE(call.caller.audioFileName, QString());
        QCOMPARE(call.customAudioURL, url);
        // A recording call adds nothing to the recent-callers list.
        QCOMPARE(RecentCallers(f.store).load(), QList<int>{});
    }

    void emptyCallerNameIsAnnouncedAsCustomContact()
    {
        ScreenFixture f;
        ContentView &screen = f.screen();
        screen.setCustomAudio(QUrl::fromLocalFile(QStringLiteral("/music/a.wav")),
                              QStringLiteral("a"));
        screen.setCustomCallerName(QString());
        screen.setUseCustomAudio(true);
        // An empty caller name falls back to "Custom Contact" on the card as well as in the call.
        QCOMPARE(screen.customCardTitle(), QStringLiteral("Custom Contact"));
        screen.activateCall();
        QCOMPARE(f.pendingCall().caller.name, QStringLiteral("Custom Contact"));
    }

    void recordingInUseWithoutFileFallsBackToTheCaller()
    {
        ScreenFixture f;
        ContentView &screen = f.screen();
        screen.setUseCustomAudio(true);
        screen.activateCall();
        // With the switch on but no file, the selected built-in caller rings with no URL.
        QCOMPARE(f.pendingCall().caller.name, QStringLiteral("Mom"));
        QCOMPARE(f.pendingCall().customAudioURL, std::nullopt);
        // The switch alone keeps this activation out of the recent list, unlike Mom's activation
        // in the first test, which stored [0].
        QCOMPARE(RecentCallers(f.store).load(), QList<int>{});
    }

    void closingAfterImportKeepsFileButNotTheSwitch()
    {
        ScreenFixture f;
        ContentView &screen = f.screen();
        screen.setShowingAudioPicker(true);
        screen.audioPicker()->importFile(QUrl::fromLocalFile(QStringLiteral("/m/Meeting.mp3")));
        screen.audioPicker()->setEditedCallerName(QStringLiteral("Ignored"));
        // Closing the picker discards the typed name and leaves the switch off.
        screen.audioPicker()->close();
        f.engine.runLoop.advance(1.0);
        QVERIFY(!screen.showingAudioPicker());
        // The imported file and its name are kept after closing.
        QCOMPARE(screen.customAudioName(), QStringLiteral("Meeting"));
        QCOMPARE(screen.customCallerName(), QStringLiteral("Custom Audio Contact"));
        QVERIFY(!screen.useCustomAudio());

        // Opening again starts from the screen's caller name.
        screen.setShowingAudioPicker(true);
        // Reopening seeds the field from the screen's caller name, not from the discarded text.
        QCOMPARE(screen.audioPicker()->editedCallerName(), QStringLiteral("Custom Audio Contact"));
    }

    void removeCustomAudioRestoresTheCards()
    {
        ScreenFixture f;
        ContentView &screen = f.screen();
        screen.selectCaller(2);
        screen.setCustomAudio(QUrl::fromLocalFile(QStringLiteral("/m/x.mp3")), QStringLiteral("x"));
        screen.setUseCustomAudio(true);
        screen.removeCustomAudio();
        // Removing the recording turns the switch off, clears the URL, sets the name to "None" and
        // resets the caller name to "Custom Contact".
        QVERIFY(!screen.useCustomAudio());
        QCOMPARE(screen.customAudioURL(), std::nullopt);
        QCOMPARE(screen.customAudioName(), QStringLiteral("None"));
        QCOMPARE(screen.customCallerName(), QStringLiteral("Custom Contact"));
        // The built-in selection made before, caller 2, is unchanged.
        QCOMPARE(screen.selectedCaller(), 2);
    }
};

QTEST_GUILESS_MAIN(TestContentView)
#include "tst_contentview.moc"
