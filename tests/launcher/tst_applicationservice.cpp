/*
 * Checks that requests sent over the D-Bus session bus reach the app's request handler, both
 * through the Qt D-Bus client and through the libdbus command client. Each test builds a
 * ServiceFixture. The fixture publishes an ApplicationService on a connection of its own, and its
 * RecordingHandler turns every handler call into a string in `requests`, which the test compares
 * with its row. libdbus calls block the thread that makes them, so sendServed runs them on another
 * thread while this one pumps events and the service can answer. The fixture's destructor releases
 * the object and the name, so the next test can publish again.
 */
#include "app/launcher/applicationclient.h"
#include "app/launcher/applicationrequesthandler.h"
#include "app/launcher/applicationservice.h"
#include "app/launcher/quickrequest.h"
#include "app/launcher/sessionbusclient.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QTest>

#include <functional>
#include <future>

namespace {

// Records one string per request so that a row can compare the whole list at once; for example, an
// open with two URLs appends two "open ..." entries.
class RecordingHandler final : public ApplicationRequestHandler
{
public:
    void activate() override { requests << QStringLiteral("activate"); }
    void open(const QStringList &urls) override
    {
        for (const QString &url : urls) {
            requests << QStringLiteral("open ") + url;
        }
    }
    void triggerFakeCall(ContactOption contact, DelayOption delay) override
    {
        // Contact and delay are recorded by their raw values, which is why a trigger with no
        // options shows up as "trigger mom thirty" in the rows.
        requests << QStringLiteral("trigger %1 %2").arg(contact.rawValue(), delay.rawValue());
    }
    void immediateEmergencyCall() override { requests << QStringLiteral("emergency"); }
    void cancelScheduledCall() override { requests << QStringLiteral("cancel"); }
    QStringList requests;
};

// The app's side on a connection of its own, so that requests really cross the bus.
struct ServiceFixture {
    QDBusConnection connection =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("app"));
    QObject host;
    RecordingHandler handler;
    ApplicationService *service = new ApplicationService(&host, &handler);
    ApplicationClient client{QDBusConnection::sessionBus()};
    ServiceFixture()
    {
        QString error;
        // A failed publish is only logged here; every test checks `published` itself, so the
        // failure appears as a QVERIFY in that test.
        published = service->publish(connection, &error);
        if (!published) {
            qWarning() << error;
        }
    }
    // The object goes first, then the well-known name, then the named connection. Freeing the name
    // is what lets the next fixture publish, since a second owner is refused (see
    // aSecondInstanceCannotTakeTheName).
    ~ServiceFixture()
    {
        connection.unregisterObject(ApplicationService::objectPath);
        connection.interface()->unregisterService(ApplicationService::serviceName);
        QDBusConnection::disconnectFromBus(QStringLiteral("app"));
    }
    bool published = false;
};

// A null string leaves its key out of the map altogether. Rows therefore test a missing option,
// not an empty one; an empty but non-null string would still be inserted.
QVariantMap options(const QString &contact, const QString &delay)
{
    QVariantMap map;
    if (!contact.isNull()) {
        map.insert(QStringLiteral("contact"), contact);
    }
    if (!delay.isNull()) {
        map.insert(QStringLiteral("delay"), delay);
    }
    return map;
}

// Runs `send` on a thread of its own while this thread serves the fixture's service: a libdbus
// call blocks the thread that makes it, and the service answers from this one.
std::optional<QString> sendServed(const std::function<std::optional<QString>()> &send)
{
    auto answer = std::async(std::launch::async, send);
    // The wait is twice the client's reply timeout, so a call that times out can still return its
    // own error before the loop stops pumping. If the deadline passes first, answer.get() still
    // blocks until the sending thread finishes.
    QDeadlineTimer deadline(2 * SessionBusClient::replyTimeout);
    while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready &&
           !deadline.hasExpired()) {
        // Events are processed in slices of at most 10 ms, so the service on this thread can
        // receive the call and reply while the other thread waits.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return answer.get();
}

} // namespace

class TestApplicationService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Every test needs a session bus, so without one the whole case is skipped instead of
        // failing.
        if (!QDBusConnection::sessionBus().isConnected()) {
            QSKIP("no session bus: run under scripts/with-services");
        }
    }

    void requestsReachTheHandler_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("parameter");
        QTest::addColumn<QString>("received");
        QTest::newRow("activate") << QStringLiteral("Activate") << QVariantList{}
                                  << QStringLiteral("activate");
        // The URL is fixed in the send lambda, so the parameter column goes unused for this row.
        QTest::newRow("open") << QStringLiteral("Open") << QVariantList{}
                              << QStringLiteral("open calvento://Emergency");
        QTest::newRow("trigger, defaults") << ApplicationService::triggerAction << QVariantList{}
                                           << QStringLiteral("trigger mom thirty");
        // An empty options map behaves like no parameter at all: both give the defaults mom and
        // thirty.
        QTest::newRow("trigger, empty options")
            << ApplicationService::triggerAction << QVariantList{QVariantMap()}
            << QStringLiteral("trigger mom thirty");
        QTest::newRow("trigger, both")
            << ApplicationService::triggerAction
            << QVariantList{options(QStringLiteral("doctor"), QStringLiteral("immediate"))}
            << QStringLiteral("trigger doctor immediate");
        // Only the delay is given, so the contact falls back to its default, mom.
        QTest::newRow("trigger, delay only")
            << ApplicationService::triggerAction
            << QVariantList{options(QString(), QStringLiteral("ten_minutes"))}
            << QStringLiteral("trigger mom ten_minutes");
        QTest::newRow("emergency")
            << ApplicationService::emergencyAction << QVariantList{} << QStringLiteral("emergency");
        QTest::newRow("cancel") << ApplicationService::cancelAction << QVariantList{}
                                << QStringLiteral("cancel");
    }
    void requestsReachTheHandler()
    {
        QFETCH(QString, method);
        QFETCH(QVariantList, parameter);
        QFETCH(QString, received);
        // Through Qt D-Bus, as a second instance of the app sends, and through libdbus, as the
        // command sends.
        ServiceFixture f;
        QVERIFY(f.published);
        const SessionBusClient command;
        // The same lambda drives both clients through ApplicationRequests. A result of nullopt
        // means the request was accepted; a string is the reason it was refused.
        const auto send = [&](const ApplicationRequests &client) {
            if (method == QLatin1String("Activate")) {
                return client.activate();
            }
            if (method == QLatin1String("Open")) {
                return client.open(QStringLiteral("calvento://Emergency"));
            }
            return client.activateAction(method, parameter);
        };
        QVERIFY(f.client.isAppRunning());
        // The Qt D-Bus client is called directly on this thread; only the libdbus call goes
        // through sendServed.
        QCOMPARE(send(f.client), std::nullopt);
        QCOMPARE(f.handler.requests, QStringList{received});
        // Cleared so that the second comparison sees only the request sent by the command.
        f.handler.requests.clear();
        QVERIFY(command.isAppRunning());
        QCOMPARE(sendServed([&] { return send(command); }), std::nullopt);
        QCOMPARE(f.handler.requests, QStringList{received});
    }

    // The command's own way, for a shortcut action to a running app.
    void quickRequestsReachTheHandler_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QString>("received");
        QTest::newRow("trigger, defaults") << ApplicationService::triggerAction << QString()
                                           << QString() << QStringLiteral("trigger mom thirty");
        QTest::newRow("trigger, both")
            << ApplicationService::triggerAction << QStringLiteral("office")
            << QStringLiteral("five_minutes") << QStringLiteral("trigger office five_minutes");
        QTest::newRow("trigger, contact only")
            << ApplicationService::triggerAction << QStringLiteral("emergency") << QString()
            << QStringLiteral("trigger emergency thirty");
        QTest::newRow("trigger, delay only")
            << ApplicationService::triggerAction << QString() << QStringLiteral("immediate")
            << QStringLiteral("trigger mom immediate");
        QTest::newRow("emergency") << ApplicationService::emergencyAction << QString() << QString()
                                   << QStringLiteral("emergency");
        QTest::newRow("cancel") << ApplicationService::cancelAction << QString() << QString()
                                << QStringLiteral("cancel");
    }
    void quickRequestsReachTheHandler()
    {
        QFETCH(QString, action);
        QFETCH(QString, contact);
        QFETCH(QString, delay);
        QFETCH(QString, received);
        ServiceFixture f;
        QVERIFY(f.published);
        const QByteArray actionText = action.toUtf8();
        const QByteArray contactText = contact.toUtf8();
        const QByteArray delayText = delay.toUtf8();
        // QuickRequest is built from char pointers into the three byte arrays, so those arrays
        // must outlive it. A missing contact or delay is passed as empty text, and the rows expect
        // the defaults for it.
        const QuickRequest request{actionText.constData(), contactText.constData(),
                                   delayText.constData()};
        const SessionBus bus;
        QVERIFY(bus.isAppRunning());
        QCOMPARE(sendServed([&]() -> std::optional<QString> {
                     // sendTo gives back an error text on failure. It is turned into a QString so
                     // that the result has the same shape as the other senders'.
                     if (const auto error = request.sendTo(bus)) {
                         return QString::fromStdString(*error);
                     }
                     return std::nullopt;
                 }),
                 std::nullopt);
        QCOMPARE(f.handler.requests, QStringList{received});
    }

    void badRequestsAreRefusedWithTheReason_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariantList>("parameter");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown contact")
            << ApplicationService::triggerAction
            << QVariantList{options(QStringLiteral("nobody"), QString())}
            << QStringLiteral("unknown contact; use one of: mom, doctor, office, emergency");
        // A delay must be given by name: the integer 60 is refused as an unknown delay.
        QTest::newRow("delay as a number")
            << ApplicationService::triggerAction
            << QVariantList{QVariantMap{{QStringLiteral("delay"), 60}}}
            << QStringLiteral("unknown delay; use one of: immediate, fifteen, thirty, "
                              "one_minute, five_minutes, ten_minutes");
        QTest::newRow("unknown option")
            << ApplicationService::triggerAction
            << QVariantList{QVariantMap{{QStringLiteral("volume"), QStringLiteral("loud")}}}
            << QStringLiteral("unknown option \"volume\"; use contact and delay");
        QTest::newRow("parameter not a map")
            << ApplicationService::triggerAction << QVariantList{QStringLiteral("mom")}
            << QStringLiteral("the parameter of trigger-fake-call is a{sv} with \"contact\" and "
                              "\"delay\"");
        // cancel refuses even an empty map, while trigger accepts one (see "trigger, empty
        // options").
        QTest::newRow("parameter for cancel")
            << ApplicationService::cancelAction << QVariantList{QVariantMap()}
            << QStringLiteral("cancel-scheduled-call takes no parameter");
        QTest::newRow("unknown action")
            << QStringLiteral("ring-now") << QVariantList{}
            << QStringLiteral("unknown action \"ring-now\"; the actions are trigger-fake-call, "
                              "immediate-emergency-call and cancel-scheduled-call");
    }
    void badRequestsAreRefusedWithTheReason()
    {
        QFETCH(QString, action);
        QFETCH(QVariantList, parameter);
        QFETCH(QString, error);
        ServiceFixture f;
        QVERIFY(f.published);
        const SessionBusClient command;
        // Both clients must report the same reason, and the handler must stay untouched.
        QCOMPARE(f.client.activateAction(action, parameter), std::optional(error));
        QCOMPARE(sendServed([&] { return command.activateAction(action, parameter); }),
                 std::optional(error));
        QVERIFY(f.handler.requests.isEmpty());
    }

    // Requests that arrive before the app has its handler are answered, not dropped.
    void requestsBeforeTheHandlerAreTurnedAway()
    {
        ServiceFixture f;
        QVERIFY(f.published);
        // A null handler stands for an app that owns its bus name but has no handler yet.
        f.service->setHandler(nullptr);
        const SessionBusClient command;
        const std::optional<QString> starting = QStringLiteral("Calvento is still starting");
        QCOMPARE(f.client.activate(), starting);
        QCOMPARE(f.client.open(QStringLiteral("calvento://Emergency")), starting);
        QCOMPARE(f.client.activateAction(ApplicationService::triggerAction), starting);
        QCOMPARE(
            sendServed([&] { return command.activateAction(ApplicationService::cancelAction); }),
            starting);
        QVERIFY(f.handler.requests.isEmpty());

        // Once a handler is set, the same published service serves requests normally.
        f.service->setHandler(&f.handler);
        QCOMPARE(f.client.activate(), std::nullopt);
        QCOMPARE(f.handler.requests, QStringList{QStringLiteral("activate")});
    }

    void aSecondInstanceCannotTakeTheName()
    {
        ServiceFixture first;
        QVERIFY(first.published);
        QObject host;
        RecordingHandler handler;
        // A second service on the shared session bus connection, while the first fixture holds the
        // name on its own connection.
        auto *second = new ApplicationService(&host, &handler);
        QString error;
        QVERIFY(!second->publish(QDBusConnection::sessionBus(), &error));
        QCOMPARE(error, QStringLiteral("com.calvento.Calvento is already taken"));
    }

    // No fixture is created here, so nothing owns the name. Each client then reports that the app
    // is not running, and activate returns an error text instead of nullopt.
    void withoutAnAppTheClientSaysSo()
    {
        ApplicationClient client(QDBusConnection::sessionBus());
        QVERIFY(!client.isAppRunning());
        QVERIFY(client.activate().has_value());
        const SessionBusClient command;
        QVERIFY(command.isConnected());
        QVERIFY(!command.isAppRunning());
        QVERIFY(command.activate().has_value());
        QVERIFY(!SessionBus().isAppRunning());
    }
};

// Runs with a QCoreApplication and no GUI; the processEvents loop in sendServed needs that
// application object.
QTEST_GUILESS_MAIN(TestApplicationService)
#include "tst_applicationservice.moc"
