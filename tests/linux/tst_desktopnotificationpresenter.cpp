/*
 * Tests DesktopNotificationPresenter against FakeNotificationServer, which owns
 * org.freedesktop.Notifications on a second connection to the same session bus so every message
 * really crosses the bus. Desktop wires the presenter into a UserNotificationCenter on a
 * ManualRunLoop. Virtual time makes requests due, while the D-Bus traffic needs the real event
 * loop, hence the QTRY macros and qWait. EngineOnDesktop puts the call engine on top, with doubles
 * for everything else. Each test gets a fresh server from init and loses it in cleanup. The tests
 * check what Notify carries, how replies, ids and closes pair up, and which user actions become
 * responses.
 */
#include "fakeapplication.h"
#include "fakeaudioplayer.h"
#include "fakecallprovider.h"
#include "fakenotificationserver.h"
#include "fakeservices.h"
#include "manualrunloop.h"

#include "callers/caller.h"
#include "engine/fakecallmanager.h"
#include "platform/notificationbus.h"

#include "platform/linux/desktopnotificationpresenter.h"
#include "platform/log.h"
#include "platform/usernotificationcenter.h"

#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The fake server's connection name; a connection apart from sessionBus() gives the server a
// sender of its own.
const QString fakeConnectionName = QStringLiteral("fake-server");
// Well under the 25 seconds a blocking call to a missing service can hang.
constexpr qint64 neverBlocksMilliseconds = 2000;

// Records the user's responses as "identifier/action".
class RecordingDelegate final : public UserNotificationCenterDelegate
{
public:
    // Presents every notification as banner, sound and badge, so nothing is held back before it
    // reaches the presenter.
    void willPresent(const DeliveredNotification &, std::function<void(int)> completion) override
    {
        completion(NotificationPresentationOption::Banner | NotificationPresentationOption::Sound |
                   NotificationPresentationOption::Badge);
    }
    void didReceive(const NotificationResponse &response, std::function<void()> completion) override
    {
        // Example: "wakeup_A/TRIGGER_CALL" for the TRIGGER_CALL action on wakeup_A.
        responses << response.notification.request.identifier + QLatin1Char('/') +
                         response.actionIdentifier;
        completion();
    }
    QStringList responses;
};

// The wake-up notification as the engine adds it.
NotificationRequest wakeup(const QString &identifier, const QDateTime &when,
                           const QString &callerName = QStringLiteral("Mom"))
{
    NotificationContent content;
    content.title = QStringLiteral("📞 Scheduled Call Ready");
    content.body = QStringLiteral("Tap to trigger your call from ") + callerName;
    content.playsDefaultSound = true;
    content.badge = 1;
    content.categoryIdentifier = QStringLiteral("CALL_WAKEUP");
    content.userInfo.insert(QStringLiteral("action"), QStringLiteral("trigger_call"));
    // CalendarTrigger::matching(when) makes the request due at when on the run loop's clock.
    return {identifier, content, CalendarTrigger::matching(when)};
}

// The center with the real presenter on the test's session bus, on virtual time.
struct Desktop {
    ManualRunLoop loop;
    // The presenter talks on sessionBus(), the fake server on its own named connection.
    DesktopNotificationPresenter presenter{QDBusConnection::sessionBus()};
    UserNotificationCenter center{loop, presenter};
    RecordingDelegate delegate;

    Desktop()
    {
        center.setDelegate(&delegate);
        // The CALL_WAKEUP category sets the actions offered and their order; TRIGGER_CALL is a
        // foreground action and CANCEL_CALL a destructive one.
        center.setNotificationCategories(
            {{QStringLiteral("CALL_WAKEUP"),
              {{QStringLiteral("TRIGGER_CALL"), QStringLiteral("Trigger Call Now"),
                NotificationAction::Foreground},
               {QStringLiteral("CANCEL_CALL"), QStringLiteral("Cancel"),
                NotificationAction::Destructive}}}});
    }

    // Asks for permission and waits for the server's answer.
    bool authorize()
    {
        std::optional<bool> granted;
        center.requestAuthorization(7, [&](bool answer) { granted = answer; });
        // qWaitFor spins the real event loop, which the bus reply needs; a timeout counts as
        // refused.
        return QTest::qWaitFor([&] { return granted.has_value(); }) && *granted;
    }

    // Adds a request due in one second and lets it come due.
    void deliver(const NotificationRequest &request)
    {
        center.add(request);
        // The requests used here are due one second ahead, so one virtual second brings them due.
        loop.advance(1.0);
    }
};

// The call engine with every double but the notification presenter, which is the real one.
struct EngineOnDesktop {
    ManualRunLoop runLoop;
    FakeApplication application;
    DesktopNotificationPresenter presenter{QDBusConnection::sessionBus()};
    UserNotificationCenter center{runLoop, presenter};
    NotificationBus bus;
    FakeCallProvider provider{runLoop};
    FakeCallController controller{runLoop, provider};
    FakeAudioSession audioSession;
    FakeAudioPlayerFactory players;
    FakeHaptics haptics;
    FakeBundle bundle;
    FakeFileAccess fileAccess;
    // Only the presenter is real, so notifications the engine adds reach the fake server.
    FakeCallManager engine{FakeCallManager::Services{runLoop, application, center, bus, provider,
                                                     controller, audioSession, players, haptics,
                                                     bundle, fileAccess}};
};

QStringList identifiers(const QList<DeliveredNotification> &delivered)
{
    QStringList ids;
    for (const auto &notification : delivered) {
        ids << notification.request.identifier;
    }
    return ids;
}

} // namespace

class TestDesktopNotificationPresenter : public QObject
{
    Q_OBJECT

private:
    // An unconnected connection until initTestCase opens the named one.
    QDBusConnection m_fakeBus{QString()};
    std::unique_ptr<FakeNotificationServer> m_server;

    [[nodiscard]] QDateTime in(const Desktop &desktop, double seconds) const
    {
        // A time seconds ahead on the desktop's virtual clock; 1.0 gives now plus 1000 ms.
        return desktop.loop.now().addMSecs(qint64(seconds * 1000));
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!QDBusConnection::sessionBus().isConnected()) {
            QSKIP("needs a session bus: run under scripts/with-services");
        }
        // Opened once for the whole case and closed in cleanupTestCase, while servers come and go
        // on it.
        m_fakeBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, fakeConnectionName);
        QVERIFY(m_fakeBus.isConnected());
    }

    void init()
    {
        // A fresh server per test starts ids at 1 again and has empty records.
        m_server = std::make_unique<FakeNotificationServer>(m_fakeBus);
        QVERIFY(m_server->isRegistered());
    }

    // Destroying the server unregisters its name, so the next test starts with nothing shown.
    void cleanup() { m_server.reset(); }

    void cleanupTestCase() { QDBusConnection::disconnectFromBus(fakeConnectionName); }

    void dueWakeupReachesTheServerWithItsActions()
    {
        Desktop desktop;
        QVERIFY(desktop.authorize());
        desktop.deliver(wakeup(QStringLiteral("wakeup_A"), in(desktop, 1.0)));

        QTRY_COMPARE(m_server->notifications.size(), 1);
        const auto &shown = m_server->notifications.constFirst();
        // The recorded signature matches the argument types of the specification's Notify, so the
        // a{sv} hints and the int timeout cross the bus with their own types.
        QCOMPARE(shown.signature, QStringLiteral("susssasa{sv}i"));
        QCOMPARE(shown.appName, QStringLiteral("Calvento"));
        QCOMPARE(shown.appIcon, QStringLiteral("com.calvento.Calvento"));
        QCOMPARE(shown.replacesId, 0u);
        QCOMPARE(shown.summary, QStringLiteral("📞 Scheduled Call Ready"));
        QCOMPARE(shown.body, QStringLiteral("Tap to trigger your call from Mom"));
        // Category actions go out as key and label pairs in order, with default and Open appended
        // for a plain click.
        QCOMPARE(shown.actions,
                 (QStringList{QStringLiteral("TRIGGER_CALL"), QStringLiteral("Trigger Call Now"),
                              QStringLiteral("CANCEL_CALL"), QStringLiteral("Cancel"),
                              QStringLiteral("default"), QStringLiteral("Open")}));
        // -1 leaves the expiry to the server.
        QCOMPARE(shown.expireTimeout, -1);

        const QVariant entry = shown.hints.value(QStringLiteral("desktop-entry"));
        QCOMPARE(entry.metaType(), QMetaType::fromType<QString>());
        QCOMPARE(entry.toString(), QStringLiteral("com.calvento.Calvento"));
        const QVariant urgency = shown.hints.value(QStringLiteral("urgency"));
        QCOMPARE(urgency.metaType(), QMetaType::fromType<uchar>()); // 'y' on the bus
        QCOMPARE(urgency.value<uchar>(), uchar(1));
        QCOMPARE(shown.hints.value(QStringLiteral("category")).metaType(),
                 QMetaType::fromType<QString>());
        // Here the CALL_WAKEUP category comes out as x-calvento.call_wakeup.
        QCOMPARE(shown.hints.value(QStringLiteral("category")).toString(),
                 QStringLiteral("x-calvento.call_wakeup"));
        const QVariant sound = shown.hints.value(QStringLiteral("sound-name"));
        QCOMPARE(sound.metaType(), QMetaType::fromType<QString>());
        // The request plays the default sound, which reaches the server under this sound name.
        QCOMPARE(sound.toString(), QStringLiteral("message-new-instant"));
    }

    // Discreet (stealth mode or the discreet icon), nothing the server shows names the app.
    void discreetNotificationsNameNoApp_data()
    {
        QTest::addColumn<bool>("discreet");
        QTest::addColumn<QString>("appName");
        QTest::addColumn<QString>("appIcon");
        QTest::addColumn<bool>("hasDesktopEntry");
        QTest::newRow("plain") << false << QStringLiteral("Calvento")
                               << QStringLiteral("com.calvento.Calvento") << true;
        QTest::newRow("discreet") << true << QStringLiteral("Phone") << QStringLiteral("call-start")
                                  << false;
    }
    void discreetNotificationsNameNoApp()
    {
        QFETCH(bool, discreet);
        Desktop desktop;
        // Set before anything is delivered, so the first Notify already carries the discreet name
        // and icon.
        desktop.presenter.setDiscreet(discreet);
        QVERIFY(desktop.authorize());
        desktop.deliver(wakeup(QStringLiteral("wakeup_B"), in(desktop, 1.0)));
        QTRY_COMPARE(m_server->notifications.size(), 1);
        const auto &shown = m_server->notifications.constFirst();
        QTEST(shown.appName, "appName");
        QTEST(shown.appIcon, "appIcon");
        // The discreet row also lacks the desktop-entry hint, whose value names the app.
        QTEST(shown.hints.contains(QStringLiteral("desktop-entry")), "hasDesktopEntry");
    }

    void scheduledCallsWakeupReachesTheServer()
    {
        EngineOnDesktop desktop;
        const Caller mom = Caller::defaultCallers().constFirst();
        // The call's timer rings first: while the app runs, the desktop never sees the wake-up.
        desktop.engine.scheduleCall(mom, std::nullopt, std::nullopt, 60.5);
        // 60.6 s passes the 60.5 s delay, so the timer has rung and one call was reported.
        desktop.runLoop.advance(60.6);
        QCOMPARE(desktop.provider.reports.size(), 1);
        desktop.runLoop.advance(9.4); // on a whole second again
        // Real time for any Notify already on the bus to reach the server.
        QTest::qWait(200);
        QVERIFY(m_server->notifications.isEmpty());

        // A call whose timer did not ring is announced once its due second and the backup delay
        // have passed.
        const QUuid id = QUuid::createUuid();
        desktop.engine.scheduleWakeupNotification(desktop.runLoop.now().addMSecs(60500), id, mom,
                                                  std::nullopt);
        // The clock is on a whole second; due at +60.5 s, the wake-up's second is +61 s, so 0.1 s
        // short of that plus the backup delay nothing shows, and 0.2 s more crosses it.
        desktop.runLoop.advance(61.0 + FakeCallManager::wakeupBackupDelay - 0.1);
        QTest::qWait(200);
        QVERIFY(m_server->notifications.isEmpty());
        desktop.runLoop.advance(0.2);

        QTRY_COMPARE(m_server->notifications.size(), 1);
        const auto &shown = m_server->notifications.constFirst();
        QCOMPARE(shown.summary, QStringLiteral("📞 Scheduled Call Ready"));
        QCOMPARE(shown.body, QStringLiteral("Tap to trigger your call from ") + mom.name);
        QCOMPARE(shown.actions,
                 (QStringList{QStringLiteral("TRIGGER_CALL"), QStringLiteral("Trigger Call Now"),
                              QStringLiteral("CANCEL_CALL"), QStringLiteral("Cancel"),
                              QStringLiteral("default"), QStringLiteral("Open")}));
        // The presenter tracks the request by its identifier: wakeup_ followed by the call's id as
        // Log::uuid writes it.
        QTRY_COMPARE(desktop.presenter.shownIdentifiers(),
                     QStringList{QStringLiteral("wakeup_") + Log::uuid(id)});

        // A call that rings takes the notification off the desktop.
        desktop.engine.clearDeliveredNotifications();
        // The close names the id the server handed out, not the request's identifier.
        QTRY_COMPARE(m_server->closeRequests, QList<uint>{shown.id});
    }

    void userActionBecomesTheResponse_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QStringList>("responses");
        QTest::addColumn<QStringList>("activations");

        const QStringList none;
        // A token comes with an activation only for actions that bring the app forward, including
        // a plain click.
        QTest::newRow("trigger brings the window forward")
            << QStringLiteral("TRIGGER_CALL") << QStringLiteral("token-1")
            << QStringList{QStringLiteral("wakeup_A/TRIGGER_CALL")}
            << QStringList{QStringLiteral("token-1")};
        QTest::newRow("trigger without a token")
            << QStringLiteral("TRIGGER_CALL") << QString()
            << QStringList{QStringLiteral("wakeup_A/TRIGGER_CALL")} << QStringList{QString()};
        // CANCEL_CALL opens nothing, so its token raises no activation.
        QTest::newRow("cancel stays in the background")
            << QStringLiteral("CANCEL_CALL") << QStringLiteral("token-2")
            << QStringList{QStringLiteral("wakeup_A/CANCEL_CALL")} << none;
        QTest::newRow("a plain click is the default action")
            << QStringLiteral("default") << QStringLiteral("token-3")
            << QStringList{QStringLiteral("wakeup_A/default")}
            << QStringList{QStringLiteral("token-3")};
        // A key not among the offered actions gives neither a response nor an activation.
        QTest::newRow("an action never offered is ignored")
            << QStringLiteral("DELETE_EVERYTHING") << QString() << none << none;
    }

    void userActionBecomesTheResponse()
    {
        QFETCH(QString, action);
        QFETCH(QString, token);
        QFETCH(QStringList, responses);
        QFETCH(QStringList, activations);

        Desktop desktop;
        QSignalSpy activated(&desktop.presenter,
                             &DesktopNotificationPresenter::activationRequested);
        desktop.deliver(wakeup(QStringLiteral("wakeup_A"), in(desktop, 1.0)));
        QTRY_COMPARE(m_server->notifications.size(), 1);
        const uint id = m_server->notifications.constFirst().id;

        m_server->invokeAction(id, action, token);
        // A later action that is certainly handled marks the point by which the first arrived.
        m_server->invokeAction(id, QStringLiteral("CANCEL_CALL"));
        // The marker lands right after the expected responses: at index 1 when one is expected, at
        // 0 when none.
        QTRY_COMPARE(desktop.delegate.responses.value(responses.size()),
                     QStringLiteral("wakeup_A/CANCEL_CALL"));

        QCOMPARE(desktop.delegate.responses.mid(0, responses.size()), responses);
        QStringList tokens;
        // The marker is CANCEL_CALL without a token, so every activation seen comes from the first
        // action.
        for (const auto &arguments : std::as_const(activated)) {
            tokens << arguments.at(0).toString();
        }
        QCOMPARE(tokens, activations);
    }

    void actionFromAnotherClientIsIgnored()
    {
        Desktop desktop;
        desktop.deliver(wakeup(QStringLiteral("wakeup_A"), in(desktop, 1.0)));
        QTRY_COMPARE(m_server->notifications.size(), 1);
        const uint id = m_server->notifications.constFirst().id;

        const QString intruderName = QStringLiteral("intruder");
        {
            QDBusConnection intruder =
                QDBusConnection::connectToBus(QDBusConnection::SessionBus, intruderName);
            // The signal copies the server's path, interface and member but comes from another
            // connection's sender.
            auto forged = QDBusMessage::createSignal(
                QStringLiteral("/org/freedesktop/Notifications"),
                QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
            forged << id << QStringLiteral("TRIGGER_CALL");
            QVERIFY(intruder.send(forged));
            // A round trip to the bus makes sure the forged signal went out first.
            QVERIFY(
                intruder.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus")));
        }
        // Dropped after the scope has released the connection object.
        QDBusConnection::disconnectFromBus(intruderName);

        m_server->invokeAction(id, QStringLiteral("CANCEL_CALL"));
        QTRY_VERIFY(!desktop.delegate.responses.isEmpty());
        // Only the real server's CANCEL_CALL counts; the forged TRIGGER_CALL never became a
        // response.
        QCOMPARE(desktop.delegate.responses, QStringList{QStringLiteral("wakeup_A/CANCEL_CALL")});
    }

    void closingRemovesItFromTheDeliveredList()
    {
        Desktop desktop;
        desktop.deliver(wakeup(QStringLiteral("wakeup_A"), in(desktop, 1.0)));
        desktop.deliver(wakeup(QStringLiteral("wakeup_B"), in(desktop, 1.0)));
        QTRY_COMPARE(m_server->notifications.size(), 2);
        QCOMPARE(identifiers(desktop.center.deliveredNotifications()),
                 (QStringList{QStringLiteral("wakeup_A"), QStringLiteral("wakeup_B")}));

        // NotificationClosed with reason Dismissed for the first server id.
        m_server->dismiss(m_server->notifications.constFirst().id);
        QTRY_COMPARE(identifiers(desktop.center.deliveredNotifications()),
                     QStringList{QStringLiteral("wakeup_B")});
    }

    void serverLeavingTakesItsNotificationsAlong()
    {
        Desktop desktop;
        desktop.deliver(wakeup(QStringLiteral("wakeup_A"), in(desktop, 1.0)));
        QTRY_COMPARE(desktop.presenter.shownIdentifiers(), QStringList{QStringLiteral("wakeup_A")});
        const uint oldId = m_server->notifications.constFirst().id;

        // The name's owner leaving empties both the delivered list and the presenter's record.
        m_server.reset();
        QTRY_VERIFY(desktop.center.deliveredNotifications().isEmpty());
        QVERIFY(desktop.presenter.shownIdentifiers().isEmpty());

        // The next server hands the old number to another application's notification.
        m_server = std::make_unique<FakeNotificationServer>(m_fakeBus);
        // A fresh server counts from 1 again, so another application's notification takes the old
        // id.
        const uint othersId =
            m_server->Notify(QStringLiteral("Other"), 0, {}, QStringLiteral("Other"), {}, {}, {},
                             -1, QDBusMessage());
        QCOMPARE(othersId, oldId);
        desktop.deliver(wakeup(QStringLiteral("wakeup_B"), in(desktop, 1.0)));
        QTRY_COMPARE(desktop.presenter.shownIdentifiers(), QStringList{QStringLiteral("wakeup_B")});
        // wakeup_B goes out as new, not as a replacement of the stale id.
        QCOMPARE(m_server->notifications.at(1).replacesId, 0u);

        m_server->invokeAction(othersId, QStringLiteral("default"));
        m_server->invokeAction(m_server->notifications.at(1).id, QStringLiteral("CANCEL_CALL"));
        QTRY_VERIFY(!desktop.delegate.responses.isEmpty());
        // The click on the other application's notification is not taken as a response for the
        // app.
        QCOMPARE(desktop.delegate.responses, QStringList{QStringLiteral("wakeup_B/CANCEL_CALL")});
    }

    void removingAllDeliveredClosesEachOnTheServer()
    {
        Desktop desktop;
        desktop.deliver(wakeup(QStringLiteral("wakeup_A"), in(desktop, 1.0)));
        desktop.deliver(wakeup(QStringLiteral("wakeup_B"), in(desktop, 1.0)));
        QTRY_COMPARE(m_server->notifications.size(), 2);
        // Let the server's ids reach the presenter before withdrawing.
        QTRY_COMPARE(desktop.presenter.shownIdentifiers().size(), 2);

        // The delivered list empties at once; the closes follow over the bus, one per server id in
        // delivery order.
        desktop.center.removeAllDeliveredNotifications();
        QVERIFY(desktop.center.deliveredNotifications().isEmpty());
        QTRY_COMPARE(m_server->closeRequests.size(), 2);
        QCOMPARE(m_server->closeRequests,
                 (QList<uint>{m_server->notifications.at(0).id, m_server->notifications.at(1).id}));
    }

    void withdrawnBeforeTheServerAnsweredIsStillClosed()
    {
        Desktop desktop;
        desktop.deliver(wakeup(QStringLiteral("wakeup_A"), in(desktop, 1.0)));
        // Withdrawn in the same turn: the server has not even seen the Notify yet.
        desktop.center.removeAllDeliveredNotifications();

        // The presenter closes it once the Notify reply brings the id.
        QTRY_COMPARE(m_server->closeRequests.size(), 1);
        QCOMPARE(m_server->closeRequests.constFirst(), m_server->notifications.constFirst().id);
    }

    void showingAgainReplacesTheServersNotification()
    {
        Desktop desktop;
        desktop.deliver(wakeup(QStringLiteral("wakeup_A"), in(desktop, 1.0)));
        QTRY_COMPARE(m_server->notifications.size(), 1);
        const uint id = m_server->notifications.constFirst().id;
        // The reply carrying the id must have arrived before the second delivery.
        QTRY_COMPARE(desktop.presenter.shownIdentifiers(), QStringList{QStringLiteral("wakeup_A")});

        // Twice in one turn: the second must not be taken down by the first one's answer.
        desktop.deliver(wakeup(QStringLiteral("wakeup_A"), in(desktop, 1.0)));
        desktop.deliver(wakeup(QStringLiteral("wakeup_A"), in(desktop, 1.0)));
        QTRY_COMPARE(m_server->notifications.size(), 3);
        // Once the id is known, each redelivery replaces that notification instead of adding
        // another.
        QCOMPARE(m_server->notifications.at(1).replacesId, id);
        QCOMPARE(m_server->notifications.at(2).replacesId, id);
        // Answers come in order: once this one is in, any close would have reached the server.
        QVERIFY(desktop.authorize());
        // Neither reply from the replacements took the notification down.
        QCOMPARE(m_server->closeRequests, QList<uint>{});
        QCOMPARE(desktop.presenter.shownIdentifiers(), QStringList{QStringLiteral("wakeup_A")});
    }

    void showingAgainBeforeTheServerAnsweredLeavesOne()
    {
        Desktop desktop;
        desktop.deliver(wakeup(QStringLiteral("wakeup_A"), in(desktop, 1.0)));
        desktop.deliver(wakeup(QStringLiteral("wakeup_A"), in(desktop, 1.0)));
        QTRY_COMPARE(m_server->notifications.size(), 2);
        // The authorize reply comes after both Notify replies, so any close they caused has been
        // sent by now.
        QVERIFY(desktop.authorize());
        // Both went out as new notifications; the earlier one is taken down.
        QCOMPARE(m_server->closeRequests, QList<uint>{m_server->notifications.at(0).id});
        QCOMPARE(desktop.presenter.shownIdentifiers(), QStringList{QStringLiteral("wakeup_A")});
        // Only the later notification stays mapped, so its action reaches the delegate as
        // wakeup_A.
        m_server->invokeAction(m_server->notifications.at(1).id, QStringLiteral("TRIGGER_CALL"));
        QTRY_COMPARE(desktop.delegate.responses,
                     QStringList{QStringLiteral("wakeup_A/TRIGGER_CALL")});
    }

    void bodyStaysTextWhereTheServerReadsMarkup_data()
    {
        QTest::addColumn<bool>("markup");
        QTest::addColumn<QString>("body");
        // With body-markup advertised, the &, < and > in the caller's name are escaped; without it
        // the text goes out as it is.
        QTest::newRow("server reads markup")
            << true
            << QStringLiteral("Tap to trigger your call from &lt;b&gt;Bo&lt;/b&gt; &amp; Co");
        QTest::newRow("server shows plain text")
            << false << QStringLiteral("Tap to trigger your call from <b>Bo</b> & Co");
    }

    void bodyStaysTextWhereTheServerReadsMarkup()
    {
        QFETCH(bool, markup);
        QFETCH(QString, body);
        if (!markup) {
            // Removed before Desktop exists, so the presenter only ever sees the reduced
            // capabilities.
            m_server->capabilities.removeAll(QStringLiteral("body-markup"));
        }
        Desktop desktop;
        QVERIFY(desktop.authorize());
        desktop.deliver(
            wakeup(QStringLiteral("wakeup_A"), in(desktop, 1.0), QStringLiteral("<b>Bo</b> & Co")));
        QTRY_COMPARE(m_server->notifications.size(), 1);
        QCOMPARE(m_server->notifications.constFirst().body, body);
    }

    void withoutServerPermissionIsRefusedWithOneLine()
    {
        // No one owns the server name, so the permission request fails with ServiceUnknown.
        m_server.reset();
        LogCapture log;
        Desktop desktop;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!desktop.authorize());
        QVERIFY(!desktop.authorize());
        // Both answers together take well under the time a blocking call to a missing name can
        // hang.
        QCOMPARE_LT(clock.elapsed(), neverBlocksMilliseconds);
        QCOMPARE(desktop.center.authorizationStatus(), NotificationAuthorizationStatus::Denied);
        // Two refusals, one warning line.
        QCOMPARE(log.lines(),
                 QStringList{QStringLiteral(
                     "⚠️ No desktop notification server "
                     "(org.freedesktop.DBus.Error.ServiceUnknown): notifications stay inside the "
                     "app")});
    }

    void withoutSessionBusPermissionIsRefusedWithOneLine()
    {
        LogCapture log;
        ManualRunLoop loop;
        const QString name = QStringLiteral("nowhere");
        // A bus address with no socket behind it gives a connection that is not connected.
        DesktopNotificationPresenter presenter(
            QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), name));
        std::optional<bool> granted;
        presenter.requestPermission([&](bool answer) { granted = answer; });
        QVERIFY(!granted.has_value()); // never inside the call that asked
        QTRY_VERIFY(granted.has_value());
        QVERIFY(!*granted);
        // Showing on the dead connection adds no second line.
        presenter.show({wakeup(QStringLiteral("wakeup_A"), loop.now()), loop.now()}, {},
                       NotificationPresentationOption::Banner);
        QCOMPARE(log.lines(), QStringList{QStringLiteral(
                                  "⚠️ No desktop notification server (no session bus): "
                                  "notifications stay inside the app")});
        // Removes the named connection so the name does not linger.
        QDBusConnection::disconnectFromBus(name);
    }
};

QTEST_MAIN(TestDesktopNotificationPresenter)
#include "tst_desktopnotificationpresenter.moc"
