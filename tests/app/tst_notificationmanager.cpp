/*
 * Tests NotificationManager against the fixture's fake notification center, presenter, application
 * and run loop. Constructing a manager makes it the center's delegate and starts an asynchronous
 * read of the settings; destroying it withdraws the delegate. Permission answers, badge clearing
 * and response completions all arrive through the run loop, so each test checks state both before
 * and after runPending. clearBadge resets the badge, removes delivered notifications and drops
 * only those pending requests that carry a badge.
 */
#include "shellfixture.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(NotificationAuthorizationStatus)

class TestNotificationManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> m_fixture;
    ShellFixture &f() { return *m_fixture; }

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<ShellFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void becomesTheDelegateAndReadsTheSettings_data()
    {
        QTest::addColumn<std::optional<bool>>("answered");
        QTest::addColumn<bool>("authorized");
        QTest::newRow("not asked yet") << std::optional<bool>() << false;
        QTest::newRow("granted before") << std::optional<bool>(true) << true;
        QTest::newRow("refused before") << std::optional<bool>(false) << false;
    }

    // A prior row makes a request first, so the presenter holds the answer before the manager
    // exists. Authorization reads false until the settings read runs, and then it reflects that
    // earlier answer.
    void becomesTheDelegateAndReadsTheSettings()
    {
        QFETCH(std::optional<bool>, answered);
        QFETCH(bool, authorized);
        if (answered) {
            f().presenter.grants = *answered;
            f().center.requestAuthorization(7, {});
        }
        NotificationManager manager(f().center, f().application, f().runLoop);
        QCOMPARE(f().center.delegate(), &manager);
        QCOMPARE(manager.isAuthorized(), false);
        f().runLoop.runPending();
        QCOMPARE(manager.isAuthorized(), authorized);
    }

    void delegateIsWithdrawnWithTheManager()
    {
        {
            NotificationManager manager(f().center, f().application, f().runLoop);
        }
        QCOMPARE(f().center.delegate(), nullptr);
        // The manager is gone by now, yet its queued settings read still runs here.
        f().runLoop.runPending(); // the settings answer finds no manager
    }

    void requestAuthorizationAnswersOnTheMainQueue_data()
    {
        QTest::addColumn<bool>("grants");
        QTest::newRow("granted") << true;
        QTest::newRow("refused") << false;
    }

    // The answer is never given inside the call: the list stays empty until the pending work runs,
    // and then it holds exactly one entry.
    void requestAuthorizationAnswersOnTheMainQueue()
    {
        QFETCH(bool, grants);
        f().presenter.grants = grants;
        NotificationManager manager(f().center, f().application, f().runLoop);
        QList<bool> answers;
        manager.requestAuthorization([&](bool granted) { answers.append(granted); });
        QVERIFY(answers.isEmpty());

        f().runLoop.runPending();
        QCOMPARE(answers, QList<bool>{grants});
        // The settings were read before the answer came, so the answer is what stays.
        QCOMPARE(manager.isAuthorized(), grants);
        QCOMPARE(f().presenter.permissionRequests, 1);
    }

    // The presenter keeps the answer until answerPermissions. The callback still receives true
    // after the manager has been destroyed, so it must not depend on the manager still being
    // alive.
    void requestAuthorizationAnswersAfterTheManagerIsGone()
    {
        f().presenter.answerAtOnce = false;
        QList<bool> answers;
        {
            NotificationManager manager(f().center, f().application, f().runLoop);
            manager.requestAuthorization([&](bool granted) { answers.append(granted); });
        }
        f().presenter.answerPermissions();
        f().runLoop.runPending();
        QCOMPARE(answers, QList<bool>{true});
    }

    // A badge of 0 still counts as carrying a badge: in the third row it removes r2, and only r1,
    // which has no badge, is left.
    void clearBadge_data()
    {
        QTest::addColumn<QList<std::optional<int>>>("badges");
        QTest::addColumn<QStringList>("left");
        using Badges = QList<std::optional<int>>;
        QTest::newRow("none pending") << Badges() << QStringList();
        QTest::newRow("no badge: nothing removed")
            << Badges{std::nullopt, std::nullopt}
            << QStringList{QStringLiteral("r0"), QStringLiteral("r1")};
        QTest::newRow("badge-carrying removed")
            << Badges{1, std::nullopt, 0} << QStringList{QStringLiteral("r1")};
    }

    // The delivered notification is due at 1 s and the pending ones at 60 s, so only the first is
    // delivered after 1 s. The badge history is cleared after setting 3, so the single entry 0 is
    // the clear's own write.
    void clearBadge()
    {
        QFETCH(QList<std::optional<int>>, badges);
        QFETCH(QStringList, left);
        // One delivered notification, then the pending ones.
        f().center.add(f().request(QStringLiteral("delivered"), 1, 1));
        f().runLoop.advance(1.0);
        QCOMPARE(f().center.deliveredNotifications().size(), 1);
        for (qsizetype i = 0; i < badges.size(); ++i) {
            f().center.add(f().request(QStringLiteral("r%1").arg(i), 60, badges[i]));
        }
        f().application.setBadgeNumber(3);
        f().application.badgeHistory.clear();

        f().notifications.clearBadge();
        QCOMPARE(f().application.badgeNumber(), 3); // queued, not done in the call

        f().runLoop.runPending();
        QCOMPARE(f().application.badgeHistory, QList<int>{0});
        QVERIFY(f().center.deliveredNotifications().isEmpty());
        QCOMPARE(f().presenter.withdrawn, QStringList{QStringLiteral("delivered")});
        QCOMPARE(f().pendingIdentifiers(), left);
    }

    void notificationsShowWithBannerSoundAndBadge()
    {
        f().center.add(f().request(QStringLiteral("wakeup"), 2, 1));
        f().runLoop.advance(2.0);
        QCOMPARE(f().presenter.shown.size(), 1);
        // The test pins the exact combined option value the presenter received for a shown
        // notification.
        QCOMPARE(f().presenter.shown[0].options, 19);
    }

    void responsesCompleteWithoutEffect_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("tap") << UserNotificationCenter::defaultActionIdentifier;
        QTest::newRow("trigger") << QStringLiteral("TRIGGER_CALL");
        QTest::newRow("cancel") << QStringLiteral("CANCEL_CALL");
    }

    // A call is due at 60 s with 50 s gone, and its pending calls and requests are copied first.
    // After the response the completion must have run exactly once, both copies must be unchanged
    // and nothing may be logged, whatever the action.
    void responsesCompleteWithoutEffect()
    {
        QFETCH(QString, action);
        f().engine().scheduleCall(Caller::defaultCallers()[0], std::nullopt, std::nullopt, 60.0);
        f().runLoop.advance(50.0);
        const auto pending = f().engine().pendingCalls();
        const QStringList requests = f().pendingIdentifiers();
        f().center.add(f().request(QStringLiteral("note"), 1, std::nullopt));
        // With the engine made, a due notification waits for the backup delay.
        f().runLoop.advance(2.5 + FakeCallManager::wakeupBackupDelay);
        f().log.clear();

        int completions = 0;
        f().notifications.didReceive({f().center.deliveredNotifications().constFirst(), action},
                                     [&] { ++completions; });
        f().runLoop.runPending();

        QCOMPARE(completions, 1);
        QCOMPARE(f().engine().pendingCalls(), pending);
        QCOMPARE(f().pendingIdentifiers(), requests);
        QCOMPARE(f().log.lines(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestNotificationManager)
#include "tst_notificationmanager.moc"
