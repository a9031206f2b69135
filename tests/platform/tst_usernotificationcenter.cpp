/*
 * Tests UserNotificationCenter on a virtual clock (ManualRunLoop) and a
 * RecordingNotificationPresenter that stands in for the desktop. Fixture connects a center to
 * both, installs a RecordingDelegate and registers the CALL_WAKEUP category with two actions.
 * Tests add requests built by request(), then move time with loop.advance() or runPending().
 * Completions, status queries and deliveries happen only when the loop runs. Results are read from
 * the delegate's presented and responses lists, from the presenter's shown and withdrawn records,
 * and from the center's pending and delivered lists.
 */
#include "manualrunloop.h"
#include "recordingnotificationpresenter.h"

#include "platform/usernotificationcenter.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

namespace {

// Records the delegate's callbacks and answers presentation with fixed options.
class RecordingDelegate final : public UserNotificationCenterDelegate
{
public:
    // Records the identifier and answers at once with options, so a test decides what reaches the
    // presenter by changing options before the delivery.
    void willPresent(const DeliveredNotification &notification,
                     std::function<void(int)> completion) override
    {
        presented << notification.request.identifier;
        completion(options);
    }
    // Records "identifier/action", so the order and pairing of responses can be compared as one
    // list of strings.
    void didReceive(const NotificationResponse &response, std::function<void()> completion) override
    {
        responses << response.notification.request.identifier + QLatin1Char('/') +
                         response.actionIdentifier;
        completion();
    }
    // The default answer for every presentation; presentationOptionsDecideWhatTheUserSees sets it
    // to 0.
    int options = NotificationPresentationOption::Banner | NotificationPresentationOption::Sound |
                  NotificationPresentationOption::Badge;
    QStringList presented;
    QStringList responses;
};

// The title falls back to the identifier. Badge 1 is the value the badge signal carries on
// delivery. The category must match the one Fixture registers, which is how a shown notification
// gets its two actions. CalendarTrigger::matching drops the fraction of a second from when.
NotificationRequest request(const QString &id, const QDateTime &when, const QString &title = {})
{
    NotificationContent content;
    content.title = title.isEmpty() ? id : title;
    content.badge = 1;
    content.categoryIdentifier = QStringLiteral("CALL_WAKEUP");
    return {id, content, CalendarTrigger::matching(when)};
}

// loop and presenter are declared before center because members are built in declaration order and
// center's initializer takes both.
struct Fixture {
    ManualRunLoop loop;
    RecordingNotificationPresenter presenter;
    UserNotificationCenter center{loop, presenter};
    RecordingDelegate delegate;
    Fixture()
    {
        center.setDelegate(&delegate);
        center.setNotificationCategories(
            {{QStringLiteral("CALL_WAKEUP"),
              {{QStringLiteral("TRIGGER_CALL"), QStringLiteral("Trigger Call Now"),
                NotificationAction::Foreground},
               {QStringLiteral("CANCEL_CALL"), QStringLiteral("Cancel"),
                NotificationAction::Destructive}}}});
    }
    // Seconds from the virtual now, e.g. in(2.7) is now plus 2700 ms, and in(-5) is five seconds
    // in the past.
    [[nodiscard]] QDateTime in(double seconds) const
    {
        return loop.now().addMSecs(qint64(seconds * 1000));
    }
    // Identifiers in the order the center lists its pending requests, which the tests compare
    // exactly.
    [[nodiscard]] QStringList pending() const
    {
        QStringList ids;
        for (const auto &r : center.pendingNotificationRequests()) {
            ids << r.identifier;
        }
        return ids;
    }
};

} // namespace

class TestUserNotificationCenter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // 23:59:07.900 keeps second 7, so the fire date is 900 ms before the moment; month 13 makes no
    // valid date.
    void calendarTriggerDropsFractionsOfASecond()
    {
        const QDateTime moment(QDate(2026, 12, 12), QTime(23, 59, 7, 900), QTimeZone::utc());
        const CalendarTrigger trigger = CalendarTrigger::matching(moment);
        QCOMPARE(trigger, (CalendarTrigger{2026, 12, 12, 23, 59, 7, false}));
        QCOMPARE(trigger.fireDate(), moment.addMSecs(-900));
        QVERIFY(!CalendarTrigger({2026, 13, 1, 0, 0, 0, false}).fireDate().isValid());
    }

    // Completions wait for runPending. Re-adding "a" replaces the first "a" and moves it behind
    // "b". Advancing 15 s passes a's old 10 s time with nothing shown. Advancing 20 more (now at
    // 35 s) delivers b at 20 s, then a at 30 s with the new title.
    void addAnswersLaterAndReplacesTheSameIdentifier()
    {
        Fixture f;
        QStringList answers;
        const auto record = [&](const std::optional<QString> &error) {
            answers << error.value_or(QStringLiteral("ok"));
        };
        f.center.add(request(QStringLiteral("a"), f.in(10), QStringLiteral("first")), record);
        f.center.add(request(QStringLiteral("b"), f.in(20)), record);
        f.center.add(request(QStringLiteral("a"), f.in(30), QStringLiteral("second")), record);
        QVERIFY(answers.isEmpty());
        f.loop.runPending();
        QCOMPARE(answers, QStringList(3, QStringLiteral("ok")));
        QCOMPARE(f.pending(), QStringList({QStringLiteral("b"), QStringLiteral("a")}));
        QCOMPARE(f.center.pendingNotificationRequests().last().content.title,
                 QStringLiteral("second"));

        // The replaced request's time passes without a delivery.
        f.loop.advance(15);
        QVERIFY(f.presenter.shown.isEmpty());
        f.loop.advance(20);
        QCOMPARE(f.delegate.presented, QStringList({QStringLiteral("b"), QStringLiteral("a")}));
        QCOMPARE(f.presenter.shown.last().notification.request.content.title,
                 QStringLiteral("second"));
    }

    // Each row names the error add must report; the impossible date is printed without zero
    // padding.
    void badRequestsAreRefused_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<CalendarTrigger>("trigger");
        QTest::addColumn<bool>("denied");
        QTest::addColumn<QString>("error");
        const CalendarTrigger valid{2026, 12, 13, 0, 0, 0, false};
        QTest::newRow("no identifier")
            << QString() << valid << false
            << QStringLiteral("A notification request needs an identifier");
        QTest::newRow("impossible date")
            << QStringLiteral("x") << CalendarTrigger{2026, 2, 30, 10, 0, 0, false} << false
            << QStringLiteral("Invalid calendar trigger 2026-2-30 10:0:0");
        QTest::newRow("not allowed") << QStringLiteral("x") << valid << true
                                     << QStringLiteral("Notifications are not allowed");
    }
    // In the denied row, the presenter's refusal is requested before add, so add meets a recorded
    // denial; the completion is empty because only the status matters.
    void badRequestsAreRefused()
    {
        QFETCH(QString, identifier);
        QFETCH(CalendarTrigger, trigger);
        QFETCH(bool, denied);
        QFETCH(QString, error);
        Fixture f;
        if (denied) {
            f.presenter.grants = false;
            f.center.requestAuthorization(7, {});
        }
        std::optional<QString> answer;
        // Empty content is enough, because the refusal depends only on the identifier, the trigger
        // or the authorization.
        f.center.add({identifier, {}, trigger},
                     [&](const std::optional<QString> &e) { answer = e; });
        f.loop.runPending();
        QCOMPARE(answer, std::optional<QString>(error));
        QVERIFY(f.pending().isEmpty());
    }

    void aDueRequestIsDeliveredAndPresentedAsTheDelegateAsks()
    {
        Fixture f;
        // Counts badge requests, which delivery emits with the content's badge number.
        QSignalSpy badge(&f.center, &UserNotificationCenter::badgeNumberRequested);
        // The trigger names a whole second, so the request fires 2 s from now, not 2.7 s.
        f.center.add(request(QStringLiteral("wakeup_1"), f.in(2.7)));
        f.loop.advance(1.9);
        QVERIFY(f.delegate.presented.isEmpty());
        f.loop.advance(0.1); // the trigger names second 2: fractions are dropped
        QCOMPARE(f.delegate.presented, QStringList{QStringLiteral("wakeup_1")});
        QVERIFY(f.pending().isEmpty());
        QCOMPARE(f.center.deliveredNotifications().size(), 1);
        // The delivered date is the moment of firing, not the trigger's fire date.
        QCOMPARE(f.center.deliveredNotifications().first().date, f.loop.now());
        QCOMPARE(f.presenter.shown.size(), 1);
        QCOMPARE(f.presenter.shown.first().options, 19);
        QCOMPARE(f.presenter.shown.first().actions.size(), 2);
        QCOMPARE(f.presenter.shown.first().actions.first().identifier,
                 QStringLiteral("TRIGGER_CALL"));
        // One delivery gives one badge request, carrying the badge 1 that request() set.
        QCOMPARE(badge.count(), 1);
        QCOMPARE(badge.first().first().toInt(), 1);
    }

    void presentationOptionsDecideWhatTheUserSees()
    {
        Fixture f;
        QSignalSpy badge(&f.center, &UserNotificationCenter::badgeNumberRequested);
        // With no options, the notification is still delivered but is neither shown nor badged.
        f.delegate.options = 0;
        f.center.add(request(QStringLiteral("silent"), f.in(1)));
        f.loop.advance(1);
        QCOMPARE(f.center.deliveredNotifications().size(), 1);
        QVERIFY(f.presenter.shown.isEmpty());
        QCOMPARE(badge.count(), 0);
    }

    void aTriggerInThePastNeverFires()
    {
        Fixture f;
        // A time five seconds ago is never reached again, so a minute later the request is still
        // pending.
        f.center.add(request(QStringLiteral("late"), f.in(-5)));
        f.loop.advance(60);
        QCOMPARE(f.pending(), QStringList{QStringLiteral("late")});
        QVERIFY(f.center.deliveredNotifications().isEmpty());
    }

    void removingPendingRequestsIgnoresUnknownIdentifiers()
    {
        Fixture f;
        f.center.add(request(QStringLiteral("a"), f.in(5)));
        f.center.add(request(QStringLiteral("b"), f.in(5)));
        // "zzz" matches nothing and is skipped without affecting "a".
        f.center.removePendingNotificationRequests({QStringLiteral("a"), QStringLiteral("zzz")});
        QCOMPARE(f.pending(), QStringList{QStringLiteral("b")});
        f.loop.advance(10);
        QCOMPARE(f.delegate.presented, QStringList{QStringLiteral("b")});

        // listed starts non-empty, so an empty result proves the callback ran and replaced it; the
        // callback runs only on runPending.
        QList<NotificationRequest> listed{request(QStringLiteral("stale"), f.in(1))};
        f.center.getPendingNotificationRequests(
            [&](const QList<NotificationRequest> &requests) { listed = requests; });
        f.loop.runPending();
        QVERIFY(listed.isEmpty());
    }

    void removingDeliveredWithdrawsThemFromTheDesktop()
    {
        Fixture f;
        f.center.add(request(QStringLiteral("a"), f.in(1)));
        f.center.add(request(QStringLiteral("b"), f.in(2)));
        // At 3 s both are delivered, and removal withdraws each from the presenter in delivery
        // order.
        f.loop.advance(3);
        f.center.removeAllDeliveredNotifications();
        QVERIFY(f.center.deliveredNotifications().isEmpty());
        QCOMPARE(f.presenter.withdrawn, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    }

    void userActionsBecomeResponsesAndClosingForgetsTheNotification()
    {
        Fixture f;
        f.center.add(request(QStringLiteral("a"), f.in(1)));
        f.loop.advance(1);
        // invoke acts as a user choosing an action. The unknown identifier was never delivered, so
        // it gives no response, and the default action is recorded under "default".
        f.presenter.invoke(QStringLiteral("a"), QStringLiteral("TRIGGER_CALL"));
        f.presenter.invoke(QStringLiteral("a"), UserNotificationCenter::defaultActionIdentifier);
        f.presenter.invoke(QStringLiteral("unknown"), QStringLiteral("CANCEL_CALL"));
        QCOMPARE(f.delegate.responses,
                 QStringList({QStringLiteral("a/TRIGGER_CALL"), QStringLiteral("a/default")}));
        // Closing on the desktop drops the notification from the delivered list.
        f.presenter.dismiss(QStringLiteral("a"));
        QVERIFY(f.center.deliveredNotifications().isEmpty());
    }

    void authorizationFollowsThePresentersAnswer_data()
    {
        QTest::addColumn<bool>("grants");
        QTest::addColumn<NotificationAuthorizationStatus>("status");
        QTest::newRow("granted") << true << NotificationAuthorizationStatus::Authorized;
        QTest::newRow("refused") << false << NotificationAuthorizationStatus::Denied;
    }
    // With answerAtOnce false, the presenter holds the prompt. The status stays NotDetermined and
    // the completion waits until answerPermissions. getAuthorizationStatus then answers only when
    // the loop runs.
    void authorizationFollowsThePresentersAnswer()
    {
        QFETCH(bool, grants);
        QFETCH(NotificationAuthorizationStatus, status);
        Fixture f;
        f.presenter.grants = grants;
        f.presenter.answerAtOnce = false;
        QCOMPARE(f.center.authorizationStatus(), NotificationAuthorizationStatus::NotDetermined);

        std::optional<bool> answer;
        f.center.requestAuthorization(7, [&](bool granted) { answer = granted; });
        QVERIFY(!answer);
        f.presenter.answerPermissions();
        QCOMPARE(answer, std::optional<bool>(grants));

        std::optional<NotificationAuthorizationStatus> reported;
        f.center.getAuthorizationStatus([&](NotificationAuthorizationStatus s) { reported = s; });
        QVERIFY(!reported);
        f.loop.runPending();
        QCOMPARE(reported, std::optional(status));
    }

    void withoutADelegateNotificationsAreStillShown()
    {
        Fixture f;
        // Without a delegate there are no presentation options to ask for, yet the notification is
        // still shown.
        f.center.setDelegate(nullptr);
        f.center.add(request(QStringLiteral("a"), f.in(1)));
        f.loop.advance(1);
        QCOMPARE(f.presenter.shown.size(), 1);
    }
};

// Uses a non-GUI application, since the presenter is a recording double.
QTEST_GUILESS_MAIN(TestUserNotificationCenter)
#include "tst_usernotificationcenter.moc"
