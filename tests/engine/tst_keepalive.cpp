/*
 * Tests how the engine keeps itself running until a scheduled call is due. A 3 s delay takes no
 * background task, while a 120 s delay takes one. In the background, a monitor checks the
 * remaining time every five seconds and, when time is low, re-arms the wake-up notification that
 * backs up the call. The tests also cover task expiry, starting or ending a task twice, a refused
 * notification, when the wake-up fires compared with the ring, and teardown. BackgroundFixture
 * puts the fake application in the background with a set remaining time before the engine is
 * built.
 */
#include "enginefixture.h"

#include <QTest>

namespace {

// An engine whose application is already in the background with `remaining` seconds left.
struct BackgroundFixture : EngineFixture {
    // State and remaining time are set before engine(), so the engine is built already in the
    // background.
    explicit BackgroundFixture(double remaining)
    {
        application.setState(Application::State::Background);
        application.setBackgroundTimeRemaining(remaining);
        engine();
        log.clear();
    }
    // Schedules the first default caller after delay seconds, runs the queued work, clears the log
    // and returns the call's id.
    QUuid schedule(double delay)
    {
        const QUuid id = engine().scheduleCall(Caller::defaultCallers().first(), std::nullopt,
                                               std::nullopt, delay);
        runLoop.runPending();
        log.clear();
        return id;
    }
};

} // namespace

class TestKeepAlive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shortCallsNeedNoBackgroundTask()
    {
        EngineFixture f;
        // No task is taken, yet one notification request is pending until the call rings.
        f.engine().scheduleCall(Caller::defaultCallers().first(), std::nullopt, std::nullopt, 3.0);
        QVERIFY(f.application.activeTasks.isEmpty());
        QCOMPARE(f.pendingIdentifiers().size(), 1);
        f.runLoop.advance(3.0);
        QVERIFY(f.pendingIdentifiers().isEmpty());
        QVERIFY(f.log.lines().contains(QStringLiteral("🧹 Notifications cleared")));
        QVERIFY(!f.log.lines().contains(QStringLiteral("✅ Background task ended")));
    }

    void inTheForegroundATaskIsTakenWithoutMonitor()
    {
        EngineFixture f;
        // 120 s in the foreground takes a task with this name but starts no time monitor.
        f.engine().scheduleCall(Caller::defaultCallers().first(), std::nullopt, std::nullopt,
                                120.0);
        QCOMPARE(f.application.activeTasks.size(), 1);
        QCOMPARE(f.application.activeTasks.first().name,
                 QStringLiteral("com.calvento.callScheduling"));
        QVERIFY(!f.engine().hasBackgroundTimeMonitor());
        QVERIFY(f.log.lines().contains(
            QStringLiteral("✅ Background task started (app in foreground)")));

        // Leaving the screen later starts no monitor: only expiry covers that case.
        f.application.setState(Application::State::Background);
        f.application.setBackgroundTimeRemaining(8.0);
        f.runLoop.runPending();
        f.log.clear();
        // Thirty seconds in the background with 8 s left log nothing, because no monitor was
        // started.
        f.runLoop.advance(30.0);
        QVERIFY(f.log.lines().isEmpty());
    }

    void inTheBackgroundTheMonitorWatchesTheTime()
    {
        BackgroundFixture f(600.7);
        f.engine().scheduleCall(Caller::defaultCallers().first(), std::nullopt, std::nullopt, 60.0);
        // The 600.7 s remaining is logged in whole seconds, as 600.
        QCOMPARE(f.log.lines().mid(f.log.lines().size() - 2),
                 QStringList({QStringLiteral("🔄 Starting background task with monitoring..."),
                              QStringLiteral("✅ Background task started (~600s available)")}));
        QVERIFY(f.engine().hasBackgroundTimeMonitor());
        f.runLoop.runPending();
        f.log.clear();

        // The monitor's first check comes at 5 s: nothing at 4.9 s, and one line at 5.0 s.
        f.runLoop.advance(4.9);
        QVERIFY(f.log.lines().isEmpty());
        f.runLoop.advance(0.1);
        QCOMPARE(f.log.take(), QStringList{QStringLiteral("🔋 Background time remaining: 600s")});
        // An infinite remaining time stands for the foreground, and the monitor then stays silent.
        f.application.setBackgroundTimeRemaining(std::numeric_limits<double>::infinity());
        f.runLoop.advance(5.0);
        QVERIFY(f.log.lines().isEmpty()); // back in the foreground: nothing to say
    }

    void lowTimeReArmsTheSameRequestOnEveryTick()
    {
        BackgroundFixture f(8.0);
        const QUuid id = f.schedule(60.0);
        const QString wakeup = FakeCallManager::wakeupIdentifier(id);

        // Each 5 s tick with 8 s left logs the low-time warning and schedules the wake-up again
        // under the same identifier. The call is then 55, 50 and 45 s away.
        for (int tick = 1; tick <= 3; ++tick) {
            f.runLoop.advance(5.0);
            const int away = 60 - 5 * tick;
            QCOMPARE(
                f.log.take(),
                QStringList(
                    {QStringLiteral("🔋 Background time remaining: 8s"),
                     QStringLiteral("⚠️ Low background time: 8s - ensuring "
                                    "notification fallback"),
                     QStringLiteral("🔔 Ensuring notification fallback for call in %1s").arg(away),
                     // 23:59:00 + 60 s
                     QStringLiteral("✅ Notification scheduled for 2026-12-13 "
                                    "00:00:00 +0000")}));
            QCOMPARE(f.pendingIdentifiers(), QStringList{wakeup});
        }
    }

    void fallbackSortsCallsByDistance_data()
    {
        // Each row sets the remaining time reported when the task expires and how far into the 10
        // s delay the expiry happens.
        QTest::addColumn<double>("remainingAtExpiry");
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<QStringList>("lines");
        // At 7 s the call is 3 s away, close enough that no fallback is scheduled.
        QTest::newRow("call 3 s away")
            << 500.0 << 7.0
            << QStringList{QStringLiteral("⚠️ Background task expiring. Remaining: 500s"),
                           QStringLiteral("⏰ Call in 3s - timer should still trigger"),
                           QStringLiteral("✅ Background task ended")};
        // 5.5 s away is beyond the margin, though its whole seconds read 5.
        QTest::newRow("fractions truncated")
            << 2.9 << 4.5
            << QStringList{
                   QStringLiteral("⚠️ Background task expiring. Remaining: 2s"),
                   QStringLiteral("🔔 Ensuring notification fallback for call in 5s"),
                   QStringLiteral("✅ Background task ended"),
                   QStringLiteral("✅ Notification scheduled for 2026-12-12 23:59:10 +0000")};
        // 2000 s remaining is shown as infinity with "(foreground)" rather than a number, and a
        // call 9 s away gets the fallback.
        QTest::newRow("call far away")
            << 2000.0 << 1.0
            << QStringList{
                   QStringLiteral("⚠️ Background task expiring. Remaining: ∞ (foreground)"),
                   QStringLiteral("🔔 Ensuring notification fallback for call in 9s"),
                   QStringLiteral("✅ Background task ended"),
                   QStringLiteral("✅ Notification scheduled for 2026-12-12 23:59:10 +0000")};
    }
    void fallbackSortsCallsByDistance()
    {
        QFETCH(double, remainingAtExpiry);
        QFETCH(double, elapsed);
        QFETCH(QStringList, lines);
        BackgroundFixture f(500.0);
        const QUuid id = f.schedule(10.0);
        f.runLoop.advance(elapsed);
        f.log.clear();

        f.application.setBackgroundTimeRemaining(remainingAtExpiry);
        // Expiring the current task ends it and its monitor and sets the id back to invalid.
        f.application.expire(f.engine().backgroundTaskID());
        f.runLoop.runPending();
        QCOMPARE(f.log.take(), lines);
        QCOMPARE(f.engine().backgroundTaskID(), Application::invalidBackgroundTask);
        QVERIFY(!f.engine().hasBackgroundTimeMonitor());
        // The request stays, and the timer still delivers the call.
        QCOMPARE(f.pendingIdentifiers(), QStringList{FakeCallManager::wakeupIdentifier(id)});
        // The timer still rings the call at its due time after the expiry: one report.
        f.runLoop.advance(10.0);
        QCOMPARE(f.provider.reports.size(), 1);
    }

    void aCallWhoseTimeHasComeIsLeftAlone()
    {
        BackgroundFixture f(500.0);
        QStringList atDueTime{QStringLiteral("not run")};
        // Armed before the call, so it runs at the due time just before the call's own timer.
        f.runLoop.postAfter(10.0, [&] {
            f.log.clear();
            // Runs exactly when the call is due, and ensureNotificationFallback then logs nothing.
            f.engine().ensureNotificationFallback();
            atDueTime = f.log.take();
        });
        f.schedule(10.0);
        f.application.setBackgroundTimeRemaining(5000.0); // keeps the monitor quiet
        f.runLoop.advance(10.0);
        // An empty list, rather than "not run", shows the callback ran and said nothing.
        QCOMPARE(atDueTime, QStringList());
        QCOMPARE(f.provider.reports.size(), 1);
    }

    void startingTwiceKeepsTheFirstTask()
    {
        EngineFixture f;
        f.engine().startBackgroundTask();
        const auto first = f.engine().backgroundTaskID();
        f.log.clear();
        // A second start only warns and keeps the first task's id.
        f.engine().startBackgroundTask();
        QCOMPARE(f.log.take(),
                 QStringList{QStringLiteral("⚠️ Background task already running")});
        QCOMPARE(f.engine().backgroundTaskID(), first);
        QCOMPARE(f.application.activeTasks.size(), 1);
    }

    void endingWithoutATaskSaysNothing()
    {
        EngineFixture f;
        f.engine();
        f.log.clear();
        // With no task, ending logs nothing and ends nothing in the application.
        f.engine().endBackgroundTask();
        QVERIFY(f.log.lines().isEmpty());
        QVERIFY(f.application.endedTasks.isEmpty());
    }

    void aRefusedRequestIsLoggedAndTheTimerStillDelivers()
    {
        EngineFixture f;
        // The presenter refuses authorization, so the notification request fails and is logged,
        // yet the 4 s timer still rings the call.
        f.presenter.grants = false;
        f.center.requestAuthorization(7, {});
        f.engine().scheduleCall(Caller::defaultCallers().first(), std::nullopt, std::nullopt, 4.0);
        f.runLoop.runPending();
        QVERIFY(f.log.lines().contains(
            QStringLiteral("❌ Failed to schedule notification: Notifications are not allowed")));
        f.runLoop.advance(4.0);
        QCOMPARE(f.provider.reports.size(), 1);
    }

    // The timer rings the call; the wake-up notification is only its backup and must never come
    // first: it waits for the due second to pass and five seconds more, and goes when the call
    // rings.
    void theWakeupNeverComesBeforeTheRing_data()
    {
        QTest::addColumn<double>("delay");
        QTest::newRow("3 s") << 3.0;
        QTest::newRow("31 s") << 31.0;
        QTest::newRow("10 min") << 600.0;
    }
    void theWakeupNeverComesBeforeTheRing()
    {
        QFETCH(double, delay);
        EngineFixture f;
        f.application.setState(Application::State::Background);
        f.runLoop.advance(0.4); // a call is due within a second, never on its start
        f.engine().scheduleCall(Caller::defaultCallers().first(), std::nullopt, std::nullopt,
                                delay);
        // Just before the delay there is no report and just after there is one. The pending
        // wake-up is withdrawn, so nothing is shown even 60 s later.
        f.runLoop.advance(delay - 0.1);
        QCOMPARE(f.provider.reports.size(), 0);
        f.runLoop.advance(0.2);
        QCOMPARE(f.provider.reports.size(), 1);
        QVERIFY(f.pendingIdentifiers().isEmpty());
        f.runLoop.advance(60.0);
        QVERIFY(f.presenter.shown.isEmpty());
    }

    void aCallThatDidNotRingIsAnnouncedFiveSecondsAfterItsSecond_data()
    {
        // Reuses the same three delays.
        theWakeupNeverComesBeforeTheRing_data();
    }
    void aCallThatDidNotRingIsAnnouncedFiveSecondsAfterItsSecond()
    {
        QFETCH(double, delay);
        EngineFixture f;
        f.application.setState(Application::State::Background);
        f.runLoop.advance(0.4);
        f.engine().scheduleCall(Caller::defaultCallers().first(), std::nullopt, std::nullopt,
                                delay);
        // The process that would ring it stops; the request stays with the notification center.
        f.destroyEngine();
        // Due at 0.4 s + delay: its second ends 0.6 s later, and the backup waits 5 s more.
        f.runLoop.advance(delay + 0.6 + FakeCallManager::wakeupBackupDelay - 0.1);
        // Nothing is shown 0.1 s before delay + 0.6 + wakeupBackupDelay, and exactly one
        // notification with this title is shown 0.1 s after.
        QVERIFY(f.presenter.shown.isEmpty());
        f.runLoop.advance(0.2);
        QCOMPARE(f.presenter.shown.size(), 1);
        QCOMPARE(f.presenter.shown.first().notification.request.content.title,
                 QStringLiteral("📞 Scheduled Call Ready"));
    }

    void teardownStopsEverything()
    {
        EngineFixture f;
        f.engine().scheduleCall(Caller::defaultCallers().first(), std::nullopt, std::nullopt, 1.0);
        f.runLoop.advance(1.0);
        // The first call rang after 1 s. A second is scheduled 50 s out, so a task and a request
        // are live at teardown.
        f.engine().scheduleCall(Caller::defaultCallers().at(1), std::nullopt, std::nullopt, 50.0);
        f.runLoop.runPending();
        f.log.clear();
        const int vibrations = f.haptics.vibrations;

        // Destroying the engine logs these lines in order, ends the task, drops the player and
        // clears the provider's delegate.
        f.destroyEngine();
        QCOMPARE(f.log.take(),
                 QStringList({QStringLiteral("🗑 FakeCallManager deinitialized - cleaning up..."),
                              QStringLiteral("🔇 Audio playback stopped"),
                              QStringLiteral("✅ Background task ended"),
                              QStringLiteral("✅ FakeCallManager cleaned up successfully")}));
        QVERIFY(f.application.activeTasks.isEmpty());
        QVERIFY(!f.players.live());
        QCOMPARE(f.provider.delegate(), nullptr);
        // After 120 s there is no vibration, no second report and no log: the 50 s call went with
        // the engine.
        f.runLoop.advance(120.0);
        QCOMPARE(f.haptics.vibrations, vibrations);
        QCOMPARE(f.provider.reports.size(), 1);
        QVERIFY(f.log.lines().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKeepAlive)
#include "tst_keepalive.moc"
