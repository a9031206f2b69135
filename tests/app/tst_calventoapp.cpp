/*
 * Tests CalventoApp's startup, its handling of emergency URLs, the tracking prompt on activation,
 * and the analytics events it records together with AppDelegate and NotificationManager. Each test
 * builds the app from services(), which hands over the fixture's audio session, notification
 * manager, tracking manager and application. It also passes a callback that yields the engine and
 * an analytics manager that may be null. Log lines and the fake audio session's recorded calls
 * show what happened and in what order. Permission answers arrive only once the run loop's pending
 * work runs.
 */
#include "shellfixture.h"

#include "analytics/analyticsmanager.h"
#include "app/appdelegate.h"
#include "app/calventoapp.h"
#include "platform/preferencesstore.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Category = AudioSession::Category;
using Mode = AudioSession::Mode;
using SessionCall = std::tuple<Category, Mode, int>;

class TestCalventoApp : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> m_fixture;
    ShellFixture &f() { return *m_fixture; }

    // Without an argument analytics stays null, so only usageIsRecordedAtTheShellsPoints records
    // events.
    [[nodiscard]] CalventoApp::Services services(AnalyticsManager *analytics = nullptr)
    {
        return {f().audioSession,
                f().notifications,
                f().trackingManager,
                f().application,
                [this] { return &f().engine(); },
                analytics};
    }

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<ShellFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void startUp_data()
    {
        QTest::addColumn<std::optional<QString>>("audioError");
        QTest::addColumn<bool>("grants");
        QTest::addColumn<QString>("audioLine");
        QTest::addColumn<QString>("permissionLine");
        QTest::newRow("all well") << std::optional<QString>() << true
                                  << QStringLiteral("✅ Session audio configurée au démarrage")
                                  << QStringLiteral("✅ Notifications autorisées");
        QTest::newRow("no audio, notifications refused")
            << std::optional<QString>(QStringLiteral("no audio server")) << false
            << QStringLiteral("❌ Erreur config audio initiale: no audio server")
            << QStringLiteral("⚠️ Notifications refusées");
    }

    // Construction sets the audio session once to Playback, Default mode and MixWithOthers, and
    // asks for notification permission once. The audio line is written at once; the permission
    // line follows after runPending.
    void startUp()
    {
        QFETCH(std::optional<QString>, audioError);
        QFETCH(bool, grants);
        QFETCH(QString, audioLine);
        QFETCH(QString, permissionLine);
        f().audioSession.error = audioError;
        f().presenter.grants = grants;

        CalventoApp app(services());
        const QList<SessionCall> playback{
            {Category::Playback, Mode::Default, AudioSession::MixWithOthers}};
        QCOMPARE(f().audioSession.calls, playback);
        QCOMPARE(f().presenter.permissionRequests, 1);
        QCOMPARE(f().log.take(), QStringList{audioLine}); // the answer comes a turn later

        f().runLoop.runPending();
        QCOMPARE(f().log.take(), QStringList{permissionLine});
        QCOMPARE(f().notifications.isAuthorized(), grants);
    }

    // The app is built before the delegate launches the engine, so the engine's PlayAndRecord call
    // comes second and is the category left in force. The permission answer, being queued, is
    // logged after the launch line.
    void theEngineBuiltAtLaunchSetsTheLastAudioCategory()
    {
        CalventoApp app(services());
        AppDelegate delegate(
            {f().application, f().runLoop, f().notifications, [this] { f().engine(); }});
        delegate.didFinishLaunching();
        f().runLoop.runPending();

        QCOMPARE(f().audioSession.calls.size(), 2);
        QCOMPARE(std::get<0>(f().audioSession.calls[0]), Category::Playback);
        QCOMPARE(std::get<0>(f().audioSession.calls[1]), Category::PlayAndRecord);
        const QStringList lines = f().log.lines();
        QCOMPARE(lines.first(), QStringLiteral("✅ Session audio configurée au démarrage"));
        QVERIFY(lines.indexOf(QStringLiteral("✅ App démarrée et configurée")) <
                lines.indexOf(QStringLiteral("✅ Notifications autorisées")));
    }

    // A URL schedules the call when the raw string contains "emergency" in lower case anywhere,
    // whether in host, query, path or scheme. Capitals, percent-encoded letters and the empty
    // string do not match.
    void openURL_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("schedules");
        QTest::newRow("host") << QStringLiteral("calvento://emergency") << true;
        QTest::newRow("query") << QStringLiteral("calvento://call?type=emergency") << true;
        QTest::newRow("path") << QStringLiteral("https://example.org/go/emergency-exit") << true;
        QTest::newRow("scheme") << QStringLiteral("emergency:now") << true;
        QTest::newRow("capital E") << QStringLiteral("calvento://Emergency") << false;
        QTest::newRow("upper case") << QStringLiteral("calvento://call?EMERGENCY") << false;
        QTest::newRow("encoded letter") << QStringLiteral("calvento://%65mergency") << false;
        QTest::newRow("other") << QStringLiteral("calvento://call?type=mom") << false;
        QTest::newRow("empty") << QString() << false;
    }

    // runPending first settles the startup permission request, so the test sees only the URL's own
    // effect.
    void openURL()
    {
        QFETCH(QString, url);
        QFETCH(bool, schedules);
        CalventoApp app(services());
        f().runLoop.runPending();

        QCOMPARE(app.openURL(url), schedules);

        const auto &pending = f().engine().pendingCalls();
        QCOMPARE(pending.size(), schedules ? 1 : 0);
        if (schedules) {
            // The catalog's own record, with its avatar and location, two seconds later.
            QCOMPARE(pending.first().caller, Caller::defaultCallers()[3]);
            QCOMPARE(pending.first().scheduledDate, f().runLoop.now().addSecs(2));
            QCOMPARE(pending.first().customAudioURL, std::nullopt);
            QCOMPARE(pending.first().displayName, std::nullopt);
            // The call is due two seconds after now, and advancing by emergencyURLDelay makes the
            // provider report it exactly once.
            f().runLoop.advance(CalventoApp::emergencyURLDelay);
            QCOMPARE(f().provider.reports.size(), 1);
        }
    }

    // A call pending at 600 s is dropped, and only the emergency caller's call is left.
    void anEmergencyURLReplacesThePendingCall()
    {
        CalventoApp app(services());
        f().engine().scheduleCall(Caller::defaultCallers()[0], std::nullopt, std::nullopt, 600.0);
        QVERIFY(app.openURL(QStringLiteral("calvento://emergency")));
        QCOMPARE(f().engine().pendingCalls().size(), 1);
        QCOMPARE(f().engine().pendingCalls().first().caller.callerId,
                 QStringLiteral("emergency_call"));
    }

    // With no engine to reach, openURL returns false instead of scheduling anything.
    void anEmergencyURLBeforeLaunchIsIgnored()
    {
        auto noEngine = services();
        noEngine.callManager = [] { return static_cast<FakeCallManager *>(nullptr); };
        CalventoApp app(noEngine);
        QVERIFY(!app.openURL(QStringLiteral("calvento://emergency")));
    }

    // Each Inactive to Active change asks again while the status is undetermined, which gives two
    // requests. Once authorized, a further activation adds none.
    void becomingActiveAsksForTrackingEachTime()
    {
        CalventoApp app(services());
        f().application.setState(Application::State::Inactive);
        f().application.setState(Application::State::Active);
        f().application.setState(Application::State::Inactive);
        f().application.setState(Application::State::Active);
        f().runLoop.advance(TrackingManager::requestDelay);
        QCOMPARE(f().tracking.requests, 2);

        f().tracking.answerAll(TrackingAuthorization::Status::Authorized);
        f().application.setState(Application::State::Inactive);
        f().application.setState(Application::State::Active);
        f().runLoop.advance(TrackingManager::requestDelay);
        QCOMPARE(f().tracking.requests, 2);
    }

    // A store in a temporary directory keeps the analytics preferences away from the user's own.
    // The delegate gets no engine factory and a second notification manager gets the analytics, so
    // each shell object records to the same buffer.
    void usageIsRecordedAtTheShellsPoints()
    {
        QTemporaryDir dir;
        PreferencesStore store(dir.filePath(QStringLiteral("analytics.conf")));
        FakeDevice device;
        AnalyticsManager analytics(store, f().runLoop, device, f().bundle);
        CalventoApp app(services(&analytics));
        AppDelegate delegate({f().application, f().runLoop, f().notifications, {}, &analytics});
        NotificationManager notifications(f().center, f().application, f().runLoop, &analytics);

        delegate.didFinishLaunching();
        app.openURL(QStringLiteral("calvento://emergency"));
        f().application.setState(Application::State::Background);
        f().application.setState(Application::State::Active);
        delegate.continueUserActivity(QStringLiteral("TriggerFakeCallIntent"));
        f().runLoop.advance(2.0); // the call rings; its wake-up notification is shown
        notifications.didReceive({{}, QStringLiteral("TRIGGER_CALL")}, [] {});

        QStringList types;
        const auto events = analytics.eventsBuffer();
        for (const auto &event : events) {
            types.append(event.type);
        }
        // One event for each step above, in step order; the URL call is tagged with source "url"
        // and the tap with its action identifier.
        QCOMPARE(
            types,
            (QStringList{QStringLiteral("app_launch"), QStringLiteral("call_scheduled"),
                         QStringLiteral("app_background"), QStringLiteral("app_foreground"),
                         QStringLiteral("shortcut_used"), QStringLiteral("notification_tapped")}));
        QCOMPARE(events[1].parameters.value(QStringLiteral("source")), QStringLiteral("url"));
        QCOMPARE(events[5].parameters.value(QStringLiteral("action")),
                 QStringLiteral("TRIGGER_CALL"));
    }
};

QTEST_GUILESS_MAIN(TestCalventoApp)
#include "tst_calventoapp.moc"
