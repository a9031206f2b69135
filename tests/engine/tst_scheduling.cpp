/*
 * Exercises the call-scheduling engine inside an EngineFixture, which supplies fake provider,
 * audio session, notification center, application, log and a run loop whose clock moves only when
 * a test calls runPending or advance. Each slot builds its own fixture, so no state carries from
 * one test to the next. The tests follow scheduleCall from the log lines it writes: which
 * scheduling method a delay picks, and the order in which the call timer and wake-up request are
 * armed. They then check the preparation and confirmations that arrive on the next run-loop turn,
 * and what happens when the due time is reached. Replacement by a second schedule, cancellation
 * and repeated triggering are checked against the engine's pending calls, timers, background tasks
 * and badge.
 */
#include "enginefixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Logged on every scheduleCall between the announcement and the cleanup lines; kept as one
// constant so each row of delayChoosesMethodAndOrder compares the same text.
const QString foregroundTime =
    QStringLiteral("🔋 Background time available: 1.7976931348623157e+308s");

// Builds the four lines every scheduleCall logs before its method-specific lines. The name and
// delay are inserted as given, so callers pass the delay already formatted by Log::number. The
// closing clear-and-cancel lines show that scheduling first clears what was pending, which
// aSecondScheduleReplacesTheFirst relies on.
QStringList schedulingPreamble(const QString &name, const QString &delay)
{
    return {QStringLiteral("📱 Scheduling call from %1 in %2s").arg(name, delay), foregroundTime,
            QStringLiteral("🧹 Notifications cleared"),
            QStringLiteral("🗑 All scheduled calls cancelled")};
}

} // namespace

// Every slot makes its own EngineFixture, so the engine, log and clock start fresh each time.
class TestScheduling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The engine is built on the first f.engine() call, so the icon put into the bundle just
    // before it is the one handed to the provider configuration. A healthy construction logs
    // exactly two lines, configures the provider once with the engine as its delegate, sets one
    // audio category and registers one notification category with two actions.
    void constructionConfiguresProviderAudioAndCategories()
    {
        EngineFixture f;
        f.bundle.images.insert(QStringLiteral("AppIcon"), QByteArrayLiteral("\x89PNG icon"));
        QSignalSpy ready(&f.engine(), &FakeCallManager::isReadyChanged);
        QVERIFY(f.engine().isReady());
        QCOMPARE(f.engine().callState(), CallState::idle());

        // take() returns the lines so far and empties the log, so later take() calls see only
        // newer lines.
        QCOMPARE(f.log.take(),
                 QStringList({QStringLiteral("✅ Audio session configured for CallKit"),
                              QStringLiteral("✅ FakeCallManager initialized (iOS 18 optimized "
                                             "with WWDC best practices)")}));
        QCOMPARE(f.provider.configurations.size(), 1);
        const CallProviderConfiguration &config = f.provider.configurations.first();
        QCOMPARE(config.supportsVideo, false);
        QCOMPARE(config.maximumCallsPerCallGroup, 1);
        QCOMPARE(config.maximumCallGroups, 1);
        QCOMPARE(config.supportedHandleTypes, QList{CallHandle::Type::PhoneNumber});
        QCOMPARE(config.includesCallsInRecents, true);
        // No ringtone is configured, so the provider is left to its default sound.
        QVERIFY(!config.ringtoneSound);
        QCOMPARE(config.iconTemplateImageData, QByteArrayLiteral("\x89PNG icon"));
        QCOMPARE(f.provider.delegate(), &f.engine());

        QCOMPARE(f.audioSession.calls.size(), 1);
        // One category call: play-and-record in voice-chat mode with no option flags.
        QCOMPARE(f.audioSession.calls.first(),
                 std::make_tuple(AudioSession::Category::PlayAndRecord,
                                 AudioSession::Mode::VoiceChat, 0));

        const auto categories = f.center.notificationCategories();
        QCOMPARE(categories.size(), 1);
        QCOMPARE(categories.first().identifier, QStringLiteral("CALL_WAKEUP"));
        QCOMPARE(categories.first().actions,
                 (QList<NotificationAction>{
                     {QStringLiteral("TRIGGER_CALL"), QStringLiteral("Trigger Call Now"), 4},
                     {QStringLiteral("CANCEL_CALL"), QStringLiteral("Cancel"), 2}}));
    }

    // A failing audio session and a bundle with no AppIcon both leave construction going: the
    // engine still reports ready.
    void constructionGoesOnWithoutIconOrAudioCategory()
    {
        EngineFixture f;
        f.audioSession.error = QStringLiteral("no audio server");
        QVERIFY(f.engine().isReady());
        // The failure line takes the place of the success line as the first entry, with the
        // session's error text appended.
        QCOMPARE(f.log.take().first(),
                 QStringLiteral("❌ Failed to configure audio session: no audio server"));
        // Nothing was put into the bundle's images, so the configuration carries empty icon data
        // rather than failing.
        QVERIFY(f.provider.configurations.first().iconTemplateImageData.isEmpty());
    }

    // Rows sit on both sides of the method boundaries. At 5 s the method is Immediate and no
    // background task starts. At 5.5 s and 30 s it is Timer with a background task. At 30.5 s it
    // becomes Notification, the notification is primary and the timer only a backup. Every row
    // logs "Timer scheduled", so a call timer is armed whatever the method.
    void delayChoosesMethodAndOrder_data()
    {
        QTest::addColumn<double>("delay");
        QTest::addColumn<SchedulingMethod>("method");
        QTest::addColumn<QStringList>("armed");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("backgroundTask");

        const QString backgroundLines[] = {
            QStringLiteral("🔄 Starting background task with monitoring..."),
            QStringLiteral("✅ Background task started (app in foreground)")};
        // At each timer armed: whether the call timer already stood, and how many wake-up
        // requests were pending. Timer first: the notification's trigger finds the call timer
        // armed. Notification first: the call timer finds the request pending.
        const QStringList timerFirst{QStringLiteral("call timer no, requests 0"),
                                     QStringLiteral("call timer yes, requests 0")};
        // With the notification first, the second timer is armed after the wake-up request is
        // already pending.
        const QStringList notificationFirst{QStringLiteral("call timer no, requests 0"),
                                            QStringLiteral("call timer no, requests 1")};

        // Only 5 s picks Immediate here; it logs the auto-trigger lines but none of the
        // background-task lines.
        QTest::newRow("5 s") << 5.0 << SchedulingMethod::Immediate << timerFirst
                             << QStringList{QStringLiteral("✅ Timer scheduled for 5.0s"),
                                            QStringLiteral("✅ AUTO-TRIGGER mode (≤30s):"),
                                            QStringLiteral("   • Timer: 5.0s (primary)"),
                                            QStringLiteral("   • Notification: backup only")}
                             << false;
        QTest::newRow("5.5 s") << 5.5 << SchedulingMethod::Timer << timerFirst
                               << QStringList{QStringLiteral("✅ Timer scheduled for 5.5s"),
                                              QStringLiteral("✅ AUTO-TRIGGER mode (≤30s):"),
                                              QStringLiteral("   • Timer: 5.5s (primary)"),
                                              QStringLiteral("   • Notification: backup only"),
                                              backgroundLines[0],
                                              backgroundLines[1]}
                               << true;
        QTest::newRow("30 s") << 30.0 << SchedulingMethod::Timer << timerFirst
                              << QStringList{QStringLiteral("✅ Timer scheduled for 30.0s"),
                                             QStringLiteral("✅ AUTO-TRIGGER mode (≤30s):"),
                                             QStringLiteral("   • Timer: 30.0s (primary)"),
                                             QStringLiteral("   • Notification: backup only"),
                                             backgroundLines[0],
                                             backgroundLines[1]}
                              << true;
        // The notification row logs the trigger date taken from the fixture clock, so it depends
        // on the fixture's starting time.
        QTest::newRow("30.5 s")
            << 30.5 << SchedulingMethod::Notification << notificationFirst
            << QStringList{QStringLiteral("✅ Timer scheduled for 30.5s"),
                           QStringLiteral("✅ NOTIFICATION mode (>30s):"),
                           QStringLiteral("   • Notification: 2026-12-12 23:59:30 +0000 (primary)"),
                           QStringLiteral("   • Timer: backup (may fail after 30s)"),
                           QStringLiteral("   ⚠️ User will need to tap notification"),
                           backgroundLines[0],
                           backgroundLines[1]}
            << true;
    }
    // A hook on the run loop records engine state each time a timer is armed during scheduleCall,
    // then the call's log, state and pending entry are checked against the row. After one
    // runPending, the only new line is the notification center's confirmation.
    void delayChoosesMethodAndOrder()
    {
        QFETCH(double, delay);
        QFETCH(SchedulingMethod, method);
        QFETCH(QStringList, armed);
        QFETCH(QStringList, lines);
        QFETCH(bool, backgroundTask);

        EngineFixture f;
        FakeCallManager &engine = f.engine();
        f.log.clear();
        QStringList seen;
        // The hook runs inside scheduleCall, so it sees the pending call and the wake-up requests
        // as they stand at each arm. The delay and flag the run loop passes are ignored.
        f.runLoop.onTimerArmed = [&](double, bool) {
            const QUuid id = engine.pendingCalls().firstKey();
            seen << QStringLiteral("call timer %1, requests %2")
                        .arg(engine.hasCallTimer(id) ? QStringLiteral("yes") : QStringLiteral("no"))
                        .arg(f.center.pendingNotificationRequests().size());
        };

        const Caller mom = Caller::defaultCallers().first();
        const QUuid id = engine.scheduleCall(mom, std::nullopt, std::nullopt, delay);
        // Removed before runPending so timers armed on later turns add nothing to seen.
        f.runLoop.onTimerArmed = nullptr;

        QCOMPARE(seen, armed);
        QCOMPARE(f.log.take(),
                 schedulingPreamble(QStringLiteral("Mom"), Log::number(delay)) + lines);
        QCOMPARE(engine.callState(), CallState::scheduling());
        QCOMPARE(engine.pendingCalls().keys(), QList{id});
        const PendingCall &pending = engine.pendingCalls().value(id);
        QCOMPARE(pending.method, method);
        QCOMPARE(pending.caller, mom);
        // The due date is now plus the delay in whole milliseconds: 30.5 * 1000 gives 30500 ms and
        // 5.5 gives 5500.
        QCOMPARE(pending.scheduledDate, f.runLoop.now().addMSecs(qint64(delay * 1000)));
        QVERIFY(!pending.displayName);
        QVERIFY(!pending.customAudioURL);
        QVERIFY(engine.hasCallTimer(id));
        // Compares presence, not the task value: only the 5 s row expects no background task.
        QCOMPARE(engine.backgroundTaskID() != Application::invalidBackgroundTask, backgroundTask);
        QCOMPARE(f.pendingIdentifiers(), QStringList{FakeCallManager::wakeupIdentifier(id)});

        // The confirmation from the notification center is queued on the run loop, so it appears
        // only after this turn, stamped with the call's due date.
        f.runLoop.runPending();
        QCOMPARE(f.log.take(), QStringList{QStringLiteral("✅ Notification scheduled for %1")
                                               .arg(Log::date(pending.scheduledDate))});
    }

    // While a call waits, its screen and recording get ready: after the scheduling request has
    // been answered, and for the call as it will ring.
    void aScheduledCallIsPreparedOnTheNextTurn()
    {
        // A display name is given, so preparation must use it rather than the caller's own name.
        EngineFixture f;
        const Caller doctor = Caller::defaultCallers().at(1);
        f.engine().scheduleCall(doctor, std::nullopt, QStringLiteral("Dr. House"), 600.0);
        // scheduleCall itself prepares nothing; both preparations wait for the next run-loop turn.
        QVERIFY(f.provider.prepared.isEmpty());
        QVERIFY(f.players.preparedUrls.isEmpty());

        // One turn prepares exactly one provider update, identical to incomingCallUpdate for this
        // caller and name, and one audio URL.
        f.runLoop.runPending();
        QCOMPARE(f.provider.prepared.size(), 1);
        QCOMPARE(f.provider.prepared.first(),
                 FakeCallManager::incomingCallUpdate(doctor, QStringLiteral("Dr. House")));
        QCOMPARE(f.provider.prepared.first().localizedCallerName, QStringLiteral("Dr. House"));
        QCOMPARE(f.players.preparedUrls.size(), 1);
        // Without a custom recording, the prepared file is the caller's audioFileName with ".mp3"
        // appended.
        QCOMPARE(f.players.preparedUrls.first().fileName(),
                 doctor.audioFileName + QStringLiteral(".mp3"));
        // Preparing neither reports a call to the provider nor creates a player.
        QVERIFY(f.provider.reports.isEmpty());
        QVERIFY(f.players.players.isEmpty());

        // The user's own recording is the one made ready.
        const QUrl memo = QUrl::fromLocalFile(QStringLiteral("/home/me/memo.m4a"));
        // This second schedule replaces the first; with a custom URL given, that URL is the one
        // prepared.
        f.engine().scheduleCall(doctor, memo, std::nullopt, 600.0);
        f.runLoop.runPending();
        QCOMPARE(f.players.preparedUrls.last(), memo);
    }

    void wakeupRequestCarriesTheCall()
    {
        EngineFixture f;
        const Caller doctor = Caller::defaultCallers().at(1);
        // 42.7 s is above the 30 s boundary, so a wake-up notification is the primary route; its
        // contents are read straight from the center.
        const QUuid id =
            f.engine().scheduleCall(doctor, std::nullopt, QStringLiteral("Dr. House"), 42.7);
        const auto requests = f.center.pendingNotificationRequests();
        QCOMPARE(requests.size(), 1);
        const NotificationRequest &request = requests.first();
        // The identifier is "wakeup_" followed by the call id as Log::uuid prints it.
        QCOMPARE(request.identifier, QStringLiteral("wakeup_") + Log::uuid(id));
        QCOMPARE(request.content.title, QStringLiteral("📞 Scheduled Call Ready"));
        // The body uses the display name when one is given, not the catalog name.
        QCOMPARE(request.content.body, QStringLiteral("Tap to trigger your call from Dr. House"));
        QVERIFY(request.content.playsDefaultSound);
        // The badge set here is reset to 0 once the call rings, as dueTimerTriggersTheCall checks.
        QCOMPARE(request.content.badge, std::optional<int>(1));
        QCOMPARE(request.content.categoryIdentifier, QStringLiteral("CALL_WAKEUP"));
        QCOMPARE(request.content.userInfo,
                 (QMap<QString, QString>{
                     {QStringLiteral("callID"), Log::uuid(id)},
                     {QStringLiteral("action"), QStringLiteral("trigger_call")},
                     {QStringLiteral("callerName"), QStringLiteral("Dr. House")},
                 }));
        // 23:59:00 + 42.7 s, fractions dropped.
        QCOMPARE(request.trigger, (CalendarTrigger{2026, 12, 12, 23, 59, 42, false}));
    }

    // A 3 s delay fires from the call timer. The first runPending flushes the preparation and
    // notification confirmation, and the clear keeps only the lines written when the timer fires.
    void dueTimerTriggersTheCall()
    {
        EngineFixture f;
        const QUuid id = f.engine().scheduleCall(Caller::defaultCallers().first(), std::nullopt,
                                                 std::nullopt, 3.0);
        f.runLoop.runPending();
        f.log.clear();

        // 2.999 s is just short of the due time and logs nothing; the next 0.001 s reaches exactly
        // 3 s, so the timer fires when the clock reaches the due date, not after it.
        f.runLoop.advance(2.999);
        QVERIFY(f.log.lines().isEmpty());
        f.runLoop.advance(0.001);
        QCOMPARE(f.log.take(),
                 QStringList({QStringLiteral("⏰ Timer fired - triggering call"),
                              QStringLiteral("🔔 Triggering call from Mom"),
                              QStringLiteral("🧹 Notifications cleared"),
                              QStringLiteral("📦 Using bundle audio: conversation_mom.mp3"),
                              QStringLiteral("✅ Audio prepared: conversation_mom.mp3 (will "
                                             "auto-end after playback)"),
                              QStringLiteral("📱 CallKit will show: Mom"),
                              // The provider's answer is on the main queue, due at once.
                              QStringLiteral("✅ Incoming call reported successfully")}));
        // Firing removes the pending entry, its call timer and its wake-up request.
        QVERIFY(f.engine().pendingCalls().isEmpty());
        QVERIFY(!f.engine().hasCallTimer(id));
        QVERIFY(f.pendingIdentifiers().isEmpty());
        QCOMPARE(f.provider.reports.size(), 1);
        // The call is presented under a new id.
        QVERIFY(f.provider.reports.first().callUUID != id);
        // The ringing state carries the id the provider was given, not the scheduling id.
        QCOMPARE(f.engine().callState(), CallState::ringing(f.provider.reports.first().callUUID));

        // Triggering clears the badge that the wake-up notification had set.
        QCOMPARE(f.application.badgeNumber(), 0);
    }

    // Scheduling again while a call waits drops the first call entirely: its entry, timer, wake-up
    // request and background task.
    void aSecondScheduleReplacesTheFirst()
    {
        EngineFixture f;
        const auto &callers = Caller::defaultCallers();
        const QUuid first = f.engine().scheduleCall(callers[0], std::nullopt, std::nullopt, 10.0);
        const QUuid second = f.engine().scheduleCall(callers[1], std::nullopt, std::nullopt, 20.0);
        // Only the second id remains, with its own wake-up request.
        QCOMPARE(f.engine().pendingCalls().keys(), QList{second});
        QCOMPARE(f.pendingIdentifiers(), QStringList{FakeCallManager::wakeupIdentifier(second)});
        QVERIFY(!f.engine().hasCallTimer(first));
        // The first call's background task was ended before the second began its own.
        QCOMPARE(f.application.endedTasks.size(), 1);
        QCOMPARE(f.application.activeTasks.size(), 1);

        // 15 s passes the first call's 10 s due time; nothing fires, so its timer was cancelled
        // rather than left running.
        f.runLoop.advance(15.0);
        QVERIFY(f.provider.reports.isEmpty());
        QVERIFY(!f.log.lines().contains(QStringLiteral("⏰ Timer fired - triggering call")));
        // At 20 s the second call fires and shows the second catalog caller's name.
        f.runLoop.advance(5.0);
        QCOMPARE(f.provider.reports.size(), 1);
        QCOMPARE(f.provider.reports.first().update.localizedCallerName,
                 QStringLiteral("Dr. Martin"));
    }

    // Cancelling with nothing scheduled still writes the cleanup lines, leaves the state idle and
    // resets the badge.
    void cancellingWithNothingPendingStillCleansUp()
    {
        EngineFixture f;
        f.application.setBadgeNumber(3);
        f.engine().cancelAllScheduledCalls();
        // The log was not cleared after construction, so the first two lines are skipped.
        QCOMPARE(f.log.lines().mid(2),
                 QStringList({QStringLiteral("🧹 Notifications cleared"),
                              QStringLiteral("🗑 All scheduled calls cancelled")}));
        QCOMPARE(f.engine().callState(), CallState::idle());
        QCOMPARE(f.application.badgeNumber(), 3); // reset on the main queue, not inside the call
        // One turn runs the queued badge reset.
        f.runLoop.runPending();
        QCOMPARE(f.application.badgeNumber(), 0);
    }

    // Cancelling removes the scheduled call, its wake-up request and its background task, but
    // leaves the current caller and custom recording set.
    void cancellingStopsThePendingCallButKeepsTheCaller()
    {
        EngineFixture f;
        const Caller work = Caller::defaultCallers().at(2);
        const QUrl recording = QUrl::fromLocalFile(QStringLiteral("/home/me/voice.m4a"));
        const QUuid id = f.engine().scheduleCall(work, recording, std::nullopt, 120.0);
        // The caller is recorded as current as soon as the call is scheduled.
        QCOMPARE(f.engine().currentCaller(), std::optional<Caller>(work));
        const auto task = f.engine().backgroundTaskID();

        f.log.clear();
        f.engine().cancelAllScheduledCalls();
        // The background task ends before the notifications are cleared, and its end is logged
        // first.
        QCOMPARE(f.log.take(), QStringList({QStringLiteral("✅ Background task ended"),
                                            QStringLiteral("🧹 Notifications cleared"),
                                            QStringLiteral("🗑 All scheduled calls cancelled")}));
        // Exactly the task started by this schedule was ended.
        QCOMPARE(f.application.endedTasks, QList{task});
        QVERIFY(f.engine().pendingCalls().isEmpty());
        QVERIFY(f.pendingIdentifiers().isEmpty());
        QCOMPARE(f.engine().currentCaller(), std::optional<Caller>(work));
        QCOMPARE(f.engine().currentCustomAudioURL(), std::optional<QUrl>(recording));

        // 600 s is far past the 120 s due time; no report shows that the call timer is gone too.
        f.runLoop.advance(600.0);
        QVERIFY(f.provider.reports.isEmpty());
        f.log.clear();
        // The cancelled id is unknown to triggerCall, which logs one error line and does nothing
        // else.
        f.engine().triggerCall(id);
        QCOMPARE(f.log.take(),
                 QStringList{QStringLiteral("❌ No pending call found for ID: ") + Log::uuid(id)});
    }

    void cancellingLeavesARingingCallAlone()
    {
        EngineFixture f;
        // A 1 s call is advanced to its due time, so it is already ringing before the cancel.
        f.engine().scheduleCall(Caller::defaultCallers().first(), std::nullopt, std::nullopt, 1.0);
        f.runLoop.advance(1.0);
        const auto active = f.engine().activeCallUUID();
        QVERIFY(active);
        // Cancelling resets the state to idle but keeps the active call id, its vibration timer
        // and its audio player.
        f.engine().cancelAllScheduledCalls();
        QCOMPARE(f.engine().callState(), CallState::idle());
        QCOMPARE(f.engine().activeCallUUID(), active);
        QVERIFY(f.engine().hasVibrationTimer());
        QVERIFY(f.engine().audioPlayer());
    }

    // Once a call has fired, its id is no longer pending, so a manual trigger only logs the lookup
    // failure.
    void triggeringTwiceChangesNothing()
    {
        EngineFixture f;
        const QUuid id = f.engine().scheduleCall(Caller::defaultCallers().first(), std::nullopt,
                                                 std::nullopt, 2.0);
        f.runLoop.advance(2.0);
        f.log.clear();
        f.engine().triggerCall(id);
        QCOMPARE(f.log.take(),
                 QStringList{QStringLiteral("❌ No pending call found for ID: ") + Log::uuid(id)});
        // Still the single report made when the timer fired.
        QCOMPARE(f.provider.reports.size(), 1);
    }

    // A display name replaces the caller's name in the log, in the provider report and in the
    // trigger line.
    void displayNameIsShownAndKept()
    {
        EngineFixture f;
        // A delay of 0 fires on the next turn with no clock advance.
        f.engine().scheduleCall(Caller::defaultCallers().first(), std::nullopt,
                                QStringLiteral("Maman"), 0.0);
        // Index 2 follows the two construction lines; the zero delay is formatted as "0.0".
        QCOMPARE(f.log.lines().at(2), QStringLiteral("📱 Scheduling call from Maman in 0.0s"));
        f.runLoop.runPending();
        QCOMPARE(f.provider.reports.first().update.localizedCallerName, QStringLiteral("Maman"));
        QVERIFY(f.log.lines().contains(QStringLiteral("🔔 Triggering call from Maman")));
    }
};

// Runs the test class without a GUI application; the moc include is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(TestScheduling)
#include "tst_scheduling.moc"
