/*
 * Tests AppDelegate's launch handling, its background-task bookkeeping and the tracking prompt,
 * each test on a fresh ShellFixture. init builds the delegate from the fixture's application, run
 * loop and notification manager, plus an engine factory that counts its calls. Tests then move the
 * fake application between states and the fake run loop's clock forward. They check which
 * background tasks are still held or already ended, the badge number and the exact log lines. Task
 * ids come from the fake application in order from 1, and each test counts on that numbering
 * starting over.
 */
#include "shellfixture.h"

#include "app/appdelegate.h"

#include <QTest>

#include <memory>

using TaskId = Application::BackgroundTaskId;
using TaskIds = QList<TaskId>;
using Status = TrackingAuthorization::Status;

Q_DECLARE_METATYPE(TrackingAuthorization::Status)

class TestAppDelegate : public QObject
{
    Q_OBJECT

private:
    // Rebuilt in every init, so no task ids, log lines or timers carry over from one test to the
    // next.
    std::unique_ptr<ShellFixture> m_fixture;
    std::unique_ptr<AppDelegate> m_delegate;
    // Incremented by the engine factory handed to the delegate; launch expects exactly one engine
    // per didFinishLaunching.
    int m_enginesMade = 0;
    ShellFixture &f() { return *m_fixture; }
    AppDelegate &delegate() { return *m_delegate; }

    // Keys of the fake application's active tasks: every task begun and not yet ended, whether by
    // the delegate or by expiry.
    [[nodiscard]] TaskIds heldTasks() const { return m_fixture->application.activeTasks.keys(); }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<ShellFixture>();
        m_enginesMade = 0;
        m_delegate = std::make_unique<AppDelegate>(
            AppDelegate::Services{f().application, f().runLoop, f().notifications, [this] {
                                      ++m_enginesMade;
                                      f().engine();
                                  }});
        // Runs whatever the construction queued and then clears the log, so each test sees only
        // what its own steps write.
        f().runLoop.runPending();
        f().log.clear();
    }
    void cleanup()
    {
        // The delegate was built from the fixture's services, so it goes first and never outlives
        // the objects it was given.
        m_delegate.reset();
        m_fixture.reset();
    }

    // A plain launch holds no task; a launch that continues a shortcut activity holds task 1 until
    // the shortcut grace period runs out.
    void launch_data()
    {
        QTest::addColumn<std::optional<QString>>("activity");
        QTest::addColumn<TaskIds>("held");
        QTest::newRow("plain launch") << std::optional<QString>() << TaskIds();
        QTest::newRow("launched to continue an activity")
            << std::optional<QString>(QStringLiteral("TriggerFakeCallIntent")) << TaskIds{1};
    }

    void launch()
    {
        QFETCH(std::optional<QString>, activity);
        QFETCH(TaskIds, held);
        // A nonzero badge before launch, so the zero read after runPending can only come from the
        // launch's queued clear.
        f().application.setBadgeNumber(2);

        QVERIFY(delegate().didFinishLaunching({activity}));

        QCOMPARE(m_enginesMade, 1);
        // take returns the lines and empties the log; these three lines come in this order and are
        // the only ones written.
        QCOMPARE(f().log.take(),
                 (QStringList{QStringLiteral("✅ Audio session configured for CallKit"),
                              QStringLiteral("✅ FakeCallManager initialized (iOS 18 optimized "
                                             "with WWDC best practices)"),
                              QStringLiteral("✅ App démarrée et configurée")}));
        QCOMPARE(heldTasks(), held);
        // The badge reset is queued rather than done inside didFinishLaunching, so it only shows
        // after the pending work runs.
        f().runLoop.runPending();
        QCOMPARE(f().application.badgeNumber(), 0);

        f().runLoop.advance(AppDelegate::shortcutGracePeriod);
        QCOMPARE(heldTasks(), TaskIds());
        // endedTasks equals the held list: for a plain launch both are empty, for the shortcut row
        // task 1 is ended once.
        QCOMPARE(f().application.endedTasks, held);
    }

    // Entering the background begins an unnamed task 1 that lasts exactly 25 s: it is still held
    // at 24.9 s and gone at 25.0 s, and it ends without writing a log line.
    void backgroundTaskLastsTwentyFiveSeconds()
    {
        f().application.setState(Application::State::Background);
        QCOMPARE(heldTasks(), TaskIds{1});
        QCOMPARE(f().application.activeTasks[1].name, QString());
        QCOMPARE(delegate().backgroundTask(), TaskId(1));

        f().runLoop.advance(24.9);
        QCOMPARE(heldTasks(), TaskIds{1});
        f().runLoop.advance(0.1);
        QCOMPARE(heldTasks(), TaskIds());
        QCOMPARE(delegate().backgroundTask(), Application::invalidBackgroundTask);
        QVERIFY(f().log.lines().isEmpty());
    }

    // Coming back at 10 s ends task 1 at once; the timer queued for 25 s still fires, but nothing
    // is ended a second time.
    void returningWithinTheGracePeriodEndsTheTaskOnce()
    {
        f().application.setState(Application::State::Background);
        f().runLoop.advance(10.0);
        f().application.setState(Application::State::Active);
        QCOMPARE(f().application.endedTasks, TaskIds{1});

        f().runLoop.advance(30.0); // the queued work finds nothing to end
        QCOMPARE(f().application.endedTasks, TaskIds{1});
    }

    // expire stands for the system's expiry callback: the task leaves the held list and the
    // delegate's id goes invalid right away, so the later timer ends nothing more.
    void expiryEndsTheTask()
    {
        f().application.setState(Application::State::Background);
        f().application.expire(1);
        QCOMPARE(heldTasks(), TaskIds());
        QCOMPARE(delegate().backgroundTask(), Application::invalidBackgroundTask);
        f().runLoop.advance(30.0);
        QCOMPARE(f().application.endedTasks, TaskIds{1});
    }

    // Task 1 begins at 0 s and ends at 5 s; task 2 begins at 10 s. Task 1's timer fires at 25 s
    // but leaves task 2 held, which then ends at 35 s, so each timer ends only the task it was
    // queued for.
    void anEarlierEntrysWorkDoesNotCutALaterTaskShort()
    {
        f().application.setState(Application::State::Background); // task 1 at 0 s
        f().runLoop.advance(5.0);
        f().application.setState(Application::State::Active);
        f().runLoop.advance(5.0);
        f().application.setState(Application::State::Background); // task 2 at 10 s

        f().runLoop.advance(20.0); // 30 s: the first entry's work has run
        QCOMPARE(heldTasks(), TaskIds{2});
        f().runLoop.advance(5.0); // 35 s: 25 s after the second entry
        QCOMPARE(heldTasks(), TaskIds());
    }

    // Calling the handler twice without a return in between ends task 1 at the second call and
    // begins task 2, whose grace period is counted from that second call.
    void enteringTheBackgroundAgainEndsTheHeldTask()
    {
        delegate().applicationDidEnterBackground();
        f().runLoop.advance(3.0);
        delegate().applicationDidEnterBackground();
        QCOMPARE(heldTasks(), TaskIds{2});
        QCOMPARE(f().application.endedTasks, TaskIds{1});
        f().runLoop.advance(AppDelegate::backgroundGracePeriod);
        QCOMPARE(heldTasks(), TaskIds());
    }

    // The call scheduled for 120 s leaves one pending wakeup request, and that request carries a
    // badge. Returning at 10 s clears the badge and removes the request, yet the engine's own
    // timer still rings the call at 120 s.
    void returningClearsTheBadgeAndTheWakeupRequest()
    {
        delegate().didFinishLaunching();
        f().runLoop.runPending();
        f().engine().scheduleCall(Caller::defaultCallers()[1], std::nullopt, std::nullopt, 120.0);
        const QUuid call = f().engine().pendingCalls().firstKey();
        QCOMPARE(f().pendingIdentifiers().size(), 1);
        f().application.setState(Application::State::Background);
        f().application.setBadgeNumber(1);

        f().runLoop.advance(10.0);
        f().application.setState(Application::State::Active);
        f().runLoop.runPending();

        QCOMPARE(f().application.badgeNumber(), 0);
        QVERIFY(f().pendingIdentifiers().isEmpty()); // it carries badge 1
        QVERIFY(f().engine().hasCallTimer(call));    // the call itself still comes
        f().runLoop.advance(110.0);
        QCOMPARE(f().provider.reports.size(), 1);
    }

    // Accepted only when the type contains "Intent" with that exact case; the lower-case and empty
    // types are refused.
    void continueUserActivity_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("shortcut") << QStringLiteral("TriggerFakeCallIntent") << true;
        QTest::newRow("contains Intent") << QStringLiteral("com.calvento.Intent.run") << true;
        QTest::newRow("web browsing") << QStringLiteral("NSUserActivityTypeBrowsingWeb") << false;
        QTest::newRow("lower-case intent") << QStringLiteral("triggerintent") << false;
        QTest::newRow("empty") << QString() << false;
    }

    // An accepted activity writes one line and begins task 1; a refused one writes nothing and
    // begins no task.
    void continueUserActivity()
    {
        QFETCH(QString, type);
        QFETCH(bool, accepted);
        QCOMPARE(delegate().continueUserActivity(type), accepted);
        QCOMPARE(f().log.lines(), accepted
                                      ? QStringList{QStringLiteral("📱 App lancée via Shortcuts")}
                                      : QStringList());
        QCOMPARE(heldTasks(), accepted ? TaskIds{1} : TaskIds());
    }

    // The second continuation at 4 s logs again but reuses task 1. That task still ends 10 s after
    // the first continuation, so the later call does not restart its timer.
    void aSecondContinuationStartsNoNewTask()
    {
        QVERIFY(delegate().continueUserActivity(QStringLiteral("QuickFakeCallIntent")));
        f().runLoop.advance(4.0);
        QVERIFY(delegate().continueUserActivity(QStringLiteral("QuickFakeCallIntent")));
        QCOMPARE(f().log.lines(), QStringList(2, QStringLiteral("📱 App lancée via Shortcuts")));
        QCOMPARE(heldTasks(), TaskIds{1});

        f().runLoop.advance(6.0); // 10 s after the first
        QCOMPARE(heldTasks(), TaskIds());
        QCOMPARE(delegate().shortcutBackgroundTask(), Application::invalidBackgroundTask);
    }

    // Returning ends the background task 2 before the shortcut task 1. A later shortcut task 3
    // that expires is not ended again when its timer runs out.
    void shortcutTaskEndsOnReturnAndOnExpiry()
    {
        delegate().continueUserActivity(QStringLiteral("TriggerFakeCallIntent"));
        f().application.setState(Application::State::Background);
        f().application.setState(Application::State::Active);
        QCOMPARE(f().application.endedTasks, (TaskIds{2, 1})); // background task, then shortcut

        delegate().continueUserActivity(QStringLiteral("TriggerFakeCallIntent"));
        QCOMPARE(heldTasks(), TaskIds{3});
        f().application.expire(3);
        QCOMPARE(heldTasks(), TaskIds());
        f().runLoop.advance(20.0);
        QCOMPARE(f().application.endedTasks, (TaskIds{2, 1, 3}));
    }

    void remoteRegistrationFailureIsLogged()
    {
        delegate().didFailToRegisterForRemoteNotifications(QStringLiteral("no push service"));
        QCOMPARE(f().log.lines(),
                 QStringList{QStringLiteral(
                     "Failed to register for remote notifications: no push service")});
    }

    // From NotDetermined each answer writes its own line. An already denied status leads to no
    // request and no line.
    void trackingRequest_data()
    {
        QTest::addColumn<Status>("before");
        QTest::addColumn<Status>("answer");
        QTest::addColumn<QStringList>("lines");
        const auto undetermined = Status::NotDetermined;
        QTest::newRow("authorized") << undetermined << Status::Authorized
                                    << QStringList{QStringLiteral("✅ Tracking authorized")};
        QTest::newRow("denied") << undetermined << Status::Denied
                                << QStringList{QStringLiteral("❌ Tracking denied by user")};
        QTest::newRow("restricted") << undetermined << Status::Restricted
                                    << QStringList{QStringLiteral("⚠️ Tracking restricted")};
        QTest::newRow("still undetermined")
            << undetermined << undetermined
            << QStringList{QStringLiteral("❓ Tracking not determined")};
        QTest::newRow("already answered: nothing asked")
            << Status::Denied << Status::Denied << QStringList();
    }

    // The request is made only once the tracking delay has passed: none at 0.9 s, one at 1.0 s
    // when the status is undetermined. answerAll then answers every request still waiting.
    void trackingRequest()
    {
        QFETCH(Status, before);
        QFETCH(Status, answer);
        QFETCH(QStringList, lines);
        f().tracking.current = before;
        const int expectedRequests = before == Status::NotDetermined ? 1 : 0;

        f().trackingManager.requestTrackingPermission();
        f().runLoop.advance(0.9);
        QCOMPARE(f().tracking.requests, 0);
        f().runLoop.advance(0.1);
        QCOMPARE(f().tracking.requests, expectedRequests);

        f().tracking.answerAll(answer);
        QCOMPARE(f().log.lines(), lines);
    }

    // Two calls while undetermined give two requests, because calls made before the delay ends are
    // not merged.
    void everyActivationWhileUndeterminedAsksAgain()
    {
        f().trackingManager.requestTrackingPermission();
        f().trackingManager.requestTrackingPermission();
        f().runLoop.advance(TrackingManager::requestDelay);
        QCOMPARE(f().tracking.requests, 2);
    }
};

QTEST_GUILESS_MAIN(TestAppDelegate)
#include "tst_appdelegate.moc"
