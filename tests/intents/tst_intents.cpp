/*
 * Tests the shortcut layer that turns contact and delay choices into scheduled calls on the fake
 * engine. ContactOption and DelayOption are checked for raw texts, display names, delays, order
 * and exact parsing. AppIntentHandler is checked as it builds callers from the catalog, optionally
 * taking phone numbers from the user's stored contacts, and schedules or cancels through the
 * engine. The intent types reach the handler through perform, and the shortcut metadata and
 * parameter lists are compared with fixed values. Permission requests and analytics events are
 * also checked. Before each test, init builds a fresh fixture and a handler on its engine and
 * notification center, and cleanup destroys the handler before the fixture.
 */
#include "enginefixture.h"

#include "analytics/analyticsmanager.h"
#include "callers/contactnamemanager.h"
#include "intents/appintenthandler.h"
#include "intents/calventoshortcuts.h"
#include "intents/cancelfakecallintent.h"
#include "intents/quickfakecallintent.h"
#include "intents/triggerfakecallintent.h"
#include "platform/preferencesstore.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Registered so these types can be used as data columns and fetched with QFETCH.
Q_DECLARE_METATYPE(ContactOption)
Q_DECLARE_METATYPE(DelayOption)
Q_DECLARE_METATYPE(SchedulingMethod)

namespace {
// Logged once notification permission is granted; nothing is logged on refusal.
const QString authorizedLine = QStringLiteral("✅ Notifications authorized for shortcuts");

// The user's names and numbers, on the engine fixture's bus and clock.
struct Contacts {
    // Members are built in declaration order, so dir already exists when its path is taken for the
    // store. The names manager uses the fixture's bus and run loop. Each Contacts starts from an
    // empty store, and the store's file is removed with the directory.
    explicit Contacts(EngineFixture &engine)
        : store(dir.filePath(QStringLiteral("contacts.conf")))
        , names(store, engine.bus, engine.runLoop)
    {
    }
    QTemporaryDir dir;
    PreferencesStore store;
    ContactNameManager names;
};
} // namespace

class TestIntents : public QObject
{
    Q_OBJECT

private:
    // Rebuilt by init and released by cleanup, so every slot starts from a fresh engine and log.
    std::unique_ptr<EngineFixture> m_fixture;
    // Holds the fixture's engine and notification center, so it is released before the fixture.
    std::unique_ptr<AppIntentHandler> m_handler;
    EngineFixture &f() { return *m_fixture; }

    // The one call the engine holds.
    [[nodiscard]] PendingCall onlyPendingCall()
    {
        const auto &pending = f().engine().pendingCalls();
        if (pending.size() != 1) {
            qWarning("expected one pending call, found %lld",
                     static_cast<long long>(pending.size()));
            return {};
        }
        return pending.first();
    }

private Q_SLOTS:
    // The log is cleared so no test sees the engine's construction lines.
    void init()
    {
        m_fixture = std::make_unique<EngineFixture>();
        m_handler = std::make_unique<AppIntentHandler>(f().engine(), f().center);
        f().log.clear();
    }
    // The handler goes first because it was built on the fixture's engine and center.
    void cleanup()
    {
        m_handler.reset();
        m_fixture.reset();
    }

    // Each contact's raw text and display name.
    void contactOptions_data()
    {
        QTest::addColumn<ContactOption>("option");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("shown");
        QTest::newRow("mom") << ContactOption(ContactOption::mom) << "mom"
                             << "Mom";
        QTest::newRow("doctor") << ContactOption(ContactOption::doctor) << "doctor"
                                << "Dr. Martin";
        QTest::newRow("office") << ContactOption(ContactOption::office) << "office"
                                << "Office";
        QTest::newRow("emergency") << ContactOption(ContactOption::emergency) << "emergency"
                                   << "Emergency";
    }

    // fromRawValue must give back the same option for each raw text, so the two directions stay
    // paired.
    void contactOptions()
    {
        QFETCH(ContactOption, option);
        QFETCH(QString, raw);
        QFETCH(QString, shown);
        QCOMPARE(option.rawValue(), raw);
        QCOMPARE(option.displayName(), shown);
        QCOMPARE(ContactOption::fromRawValue(raw), std::optional(option));
    }

    // Raw texts do not follow the case names: fifteenSeconds is "fifteen" and oneMinute is
    // "one_minute". "Immediate" still waits 3 seconds.
    void delayOptions_data()
    {
        QTest::addColumn<DelayOption>("option");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("seconds");
        QTest::newRow("immediate") << DelayOption(DelayOption::immediate) << "immediate"
                                   << "Immediate (3s)" << 3;
        QTest::newRow("fifteenSeconds") << DelayOption(DelayOption::fifteenSeconds) << "fifteen"
                                        << "15 seconds" << 15;
        QTest::newRow("thirtySeconds") << DelayOption(DelayOption::thirtySeconds) << "thirty"
                                       << "30 seconds" << 30;
        QTest::newRow("oneMinute") << DelayOption(DelayOption::oneMinute) << "one_minute"
                                   << "1 minute" << 60;
        QTest::newRow("fiveMinutes") << DelayOption(DelayOption::fiveMinutes) << "five_minutes"
                                     << "5 minutes" << 300;
        QTest::newRow("tenMinutes") << DelayOption(DelayOption::tenMinutes) << "ten_minutes"
                                    << "10 minutes" << 600;
    }

    void delayOptions()
    {
        QFETCH(DelayOption, option);
        QFETCH(QString, raw);
        QFETCH(QString, shown);
        QFETCH(int, seconds);
        QCOMPARE(option.rawValue(), raw);
        QCOMPARE(option.displayName(), shown);
        QCOMPARE(option.delaySeconds(), seconds);
        QCOMPARE(DelayOption::fromRawValue(raw), std::optional(option));
    }

    // allCases fixes the order in which options are offered, which is also the order of the
    // choices in the intent's parameters.
    void optionsAreOfferedInOrder()
    {
        QStringList contacts;
        for (const auto option : ContactOption::allCases()) {
            contacts.append(option.rawValue());
        }
        QCOMPARE(contacts, (QStringList{QStringLiteral("mom"), QStringLiteral("doctor"),
                                        QStringLiteral("office"), QStringLiteral("emergency")}));
        QStringList delays;
        for (const auto option : DelayOption::allCases()) {
            delays.append(option.rawValue());
        }
        QCOMPARE(delays,
                 (QStringList{QStringLiteral("immediate"), QStringLiteral("fifteen"),
                              QStringLiteral("thirty"), QStringLiteral("one_minute"),
                              QStringLiteral("five_minutes"), QStringLiteral("ten_minutes")}));
    }

    // Case names, digits, other letter case, a leading space, an empty text and a prefix are all
    // rejected, so parsing accepts only the exact raw texts.
    void unknownRawTextsReadAsNoValue_data()
    {
        QTest::addColumn<QString>("raw");
        // Every text is tried on both enums, since neither may read another's names.
        for (const char *raw : {"60", "oneMinute", "fiveMinutes", "Mom", "MOM", " mom", "", "dr"}) {
            QTest::newRow(raw) << QString::fromUtf8(raw);
        }
    }

    void unknownRawTextsReadAsNoValue()
    {
        QFETCH(QString, raw);
        QCOMPARE(ContactOption::fromRawValue(raw), std::nullopt);
        QCOMPARE(DelayOption::fromRawValue(raw), std::nullopt);
    }

    // Contacts map in order onto the first four catalog entries.
    void makeCaller_data()
    {
        QTest::addColumn<ContactOption>("contact");
        QTest::addColumn<int>("catalogIndex");
        QTest::newRow("mom") << ContactOption(ContactOption::mom) << 0;
        QTest::newRow("doctor") << ContactOption(ContactOption::doctor) << 1;
        QTest::newRow("office") << ContactOption(ContactOption::office) << 2;
        QTest::newRow("emergency") << ContactOption(ContactOption::emergency) << 3;
    }

    // makeCaller copies the catalog entry but drops avatar and location, clears isVerified and
    // issues a fresh id on every call.
    void makeCaller()
    {
        QFETCH(ContactOption, contact);
        QFETCH(int, catalogIndex);
        const Caller caller = AppIntentHandler::makeCaller(contact);
        const Caller &catalog = Caller::defaultCallers()[catalogIndex];

        // The catalog's values without the display extras, under a fresh id each time.
        Caller expected = catalog;
        // The fresh id is copied over so the comparison covers only the other fields.
        expected.id = caller.id;
        expected.avatarImageName = std::nullopt;
        expected.location = std::nullopt;
        expected.isVerified = false;
        QCOMPARE(caller, expected);
        QVERIFY(!caller.id.isNull());
        QVERIFY(caller.id != catalog.id);
        // Two builds for the same contact never share an id.
        QVERIFY(AppIntentHandler::makeCaller(contact).id != caller.id);
    }

    // The delays land on the methods by the same boundaries as the engine tests: 3 s gives
    // Immediate, 15 s Timer and 300 s Notification.
    void triggerFakeCall_data()
    {
        QTest::addColumn<ContactOption>("contact");
        QTest::addColumn<DelayOption>("delay");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<SchedulingMethod>("method");
        QTest::newRow("doctor in five minutes")
            << ContactOption(ContactOption::doctor) << DelayOption(DelayOption::fiveMinutes)
            << "Dr. Martin"
            << "+33145678900" << 300 << SchedulingMethod::Notification;
        QTest::newRow("immediate waits three seconds")
            << ContactOption(ContactOption::office) << DelayOption(DelayOption::immediate)
            << "Office"
            << "+33198765432" << 3 << SchedulingMethod::Immediate;
        QTest::newRow("fifteen seconds") << ContactOption(ContactOption::mom)
                                         << DelayOption(DelayOption::fifteenSeconds) << "Mom"
                                         << "+33612345678" << 15 << SchedulingMethod::Timer;
    }

    // A shortcut call is scheduled with the catalog caller's name and number, due after the
    // option's seconds, with no custom audio or display name, a call timer and one wake-up
    // request.
    void triggerFakeCall()
    {
        QFETCH(ContactOption, contact);
        QFETCH(DelayOption, delay);
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(int, seconds);
        QFETCH(SchedulingMethod, method);

        m_handler->triggerFakeCall(contact, delay);

        const PendingCall call = onlyPendingCall();
        QCOMPARE(call.caller.name, name);
        QCOMPARE(call.caller.phoneNumber, phone);
        QCOMPARE(call.scheduledDate, f().runLoop.now().addSecs(seconds));
        QCOMPARE(call.method, method);
        QCOMPARE(call.customAudioURL, std::nullopt);
        QCOMPARE(call.displayName, std::nullopt);
        QVERIFY(f().engine().hasCallTimer(f().engine().pendingCalls().firstKey()));
        QCOMPARE(f().pendingIdentifiers().size(), 1); // the wake-up notification
        // The "%2.0s" pattern only matches whole-second delays, which every DelayOption has.
        QVERIFY(f().log.lines().contains(
            QStringLiteral("📱 Scheduling call from %1 in %2.0s").arg(name).arg(seconds)));
    }

    // Stored numbers are a JSON object keyed by catalog index as text: "1" is the second entry and
    // "3" the fourth. A "custom" key or an empty value is ignored, and the catalog's number is
    // used.
    void theUsersNumberIsTheOneShown_data()
    {
        QTest::addColumn<ContactOption>("contact");
        QTest::addColumn<QString>("storedNumbers");
        QTest::addColumn<QString>("phone");

        QTest::newRow("none stored: the catalog's")
            << ContactOption(ContactOption::doctor) << QString() << "+33145678900";
        QTest::newRow("the contact's own")
            << ContactOption(ContactOption::doctor) << R"({"1":"01 45 00 11 22"})"
            << "01 45 00 11 22";
        QTest::newRow("another contact's is not taken")
            << ContactOption(ContactOption::mom) << R"({"1":"01 45 00 11 22"})"
            << "+33612345678";
        QTest::newRow("the recording caller's is not taken")
            << ContactOption(ContactOption::office) << R"({"custom":"0700000000"})"
            << "+33198765432";
        QTest::newRow("an emptied one: the catalog's")
            << ContactOption(ContactOption::office) << R"({"2":""})"
            << "+33198765432";
        QTest::newRow("emergency")
            << ContactOption(ContactOption::emergency) << R"({"3":"+33 6 99 88 77 66"})"
            << "+33 6 99 88 77 66";
    }

    // With the contacts manager passed in, the made caller keeps the catalog's id and name and
    // takes only the phone number from the store. The handler built with that manager must carry
    // the same number through to the provider's report.
    void theUsersNumberIsTheOneShown()
    {
        QFETCH(ContactOption, contact);
        QFETCH(QString, storedNumbers);
        QFETCH(QString, phone);
        Contacts contacts(f());
        if (!storedNumbers.isEmpty()) {
            // Written only when the row has numbers, so the first row reads an empty store.
            contacts.store.setData(ContactNameManager::customNumbersKey, storedNumbers.toUtf8());
        }
        // The user's names stay out of shortcut calls.
        for (int index = 0; index < 4; ++index) {
            // Every custom name is set successfully, yet none may reach the made caller.
            QVERIFY(contacts.names.setCustomName(QStringLiteral("Someone"), index));
        }
        const int index = AppIntentHandler::catalogIndex(contact);
        const Caller &catalog = Caller::defaultCallers()[index];

        const Caller made = AppIntentHandler::makeCaller(contact, &contacts.names);
        QCOMPARE(made.callerId, catalog.callerId);
        QCOMPARE(made.name, catalog.name);
        QCOMPARE(made.phoneNumber, phone);
        // Without the store: the catalog's number, whatever is stored.
        QCOMPARE(AppIntentHandler::makeCaller(contact).phoneNumber, catalog.phoneNumber);

        AppIntentHandler handler(f().engine(), f().center, nullptr, &contacts.names);
        // The emergency contact is reached through its own action, which schedules after 3 s; the
        // others go through a one-minute trigger.
        if (contact == ContactOption::emergency) {
            handler.triggerEmergencyCall();
        } else {
            handler.triggerFakeCall(contact, DelayOption::oneMinute);
        }
        QCOMPARE(onlyPendingCall().caller.phoneNumber, phone);
        QCOMPARE(onlyPendingCall().caller.name, catalog.name);
        // 60 s covers both the 3 s emergency call and the one-minute calls, so exactly one report
        // is made either way.
        f().runLoop.advance(60.0);
        QCOMPARE(f().provider.reports.size(), 1);
        QCOMPARE(f().provider.reports[0].update.remoteHandle->value, phone);
    }

    void defaultTriggerIntentCallsMomInThirtySeconds()
    {
        // perform returns no error on success. With no fields set, the intent uses its defaults:
        // mom after 30 s.
        QCOMPARE(TriggerFakeCallIntent().perform(*m_handler), std::nullopt);
        const PendingCall call = onlyPendingCall();
        QCOMPARE(call.caller.callerId, QStringLiteral("mom_call"));
        QCOMPARE(call.scheduledDate, f().runLoop.now().addSecs(30));
    }

    // A second trigger one second later replaces the first: a new caller id, due 30 s from the
    // later time.
    void aSecondTriggerReplacesTheFirst()
    {
        m_handler->triggerFakeCall(ContactOption::mom, DelayOption::thirtySeconds);
        const PendingCall first = onlyPendingCall();
        f().runLoop.advance(1.0);
        m_handler->triggerFakeCall(ContactOption::mom, DelayOption::thirtySeconds);
        const PendingCall second = onlyPendingCall();
        QVERIFY(second.caller.id != first.caller.id);
        QCOMPARE(second.scheduledDate, f().runLoop.now().addSecs(30));
    }

    void emergencyActionRingsInThreeSeconds()
    {
        // The quick action schedules the emergency contact under its own name, without avatar or
        // location, due after 3 s.
        QCOMPARE(QuickFakeCallIntent().perform(*m_handler), std::nullopt);
        const PendingCall call = onlyPendingCall();
        QCOMPARE(call.caller.callerId, QStringLiteral("emergency_call"));
        QCOMPARE(call.caller.name, QStringLiteral("Home Emergency"));
        QCOMPARE(call.caller.avatarImageName, std::nullopt);
        QCOMPARE(call.caller.location, std::nullopt);
        QCOMPARE(call.scheduledDate, f().runLoop.now().addSecs(3));

        // Advancing exactly 3 s makes it ring under that name.
        f().runLoop.advance(3.0);
        QCOMPARE(f().provider.reports.size(), 1);
        QCOMPARE(f().provider.reports[0].update.localizedCallerName,
                 QStringLiteral("Home Emergency"));
    }

    // Cancelling must succeed whether or not a call waits.
    void cancelSucceedsWithOrWithoutACall_data()
    {
        QTest::addColumn<bool>("scheduled");
        QTest::newRow("nothing scheduled") << false;
        QTest::newRow("a call scheduled") << true;
    }

    void cancelSucceedsWithOrWithoutACall()
    {
        QFETCH(bool, scheduled);
        if (scheduled) {
            m_handler->triggerFakeCall(ContactOption::doctor, DelayOption::tenMinutes);
        }
        f().log.clear();
        // Cancel reports no error in both cases and always logs the cancellation line.
        QCOMPARE(CancelFakeCallIntent().perform(*m_handler), std::nullopt);
        QVERIFY(f().engine().pendingCalls().isEmpty());
        QVERIFY(f().pendingIdentifiers().isEmpty());
        QVERIFY(f().log.lines().contains(QStringLiteral("🗑 All scheduled calls cancelled")));
        // 700 s passes the ten-minute call's due time; no report means nothing was left armed.
        f().runLoop.advance(700.0);
        QVERIFY(f().provider.reports.isEmpty());
    }

    void firstActionAsksForPermissionOnce_data()
    {
        QTest::addColumn<bool>("grants");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("granted") << true << QStringList{authorizedLine};
        QTest::newRow("refused: nothing logged") << false << QStringList();
    }

    // The presenter holds its answer, so three different actions in a row raise only one
    // permission request. When the answer arrives, the authorized line is logged only if
    // permission was granted.
    void firstActionAsksForPermissionOnce()
    {
        QFETCH(bool, grants);
        QFETCH(QStringList, lines);
        f().presenter.grants = grants;
        f().presenter.answerAtOnce = false;

        m_handler->cancelScheduledCalls();
        m_handler->triggerEmergencyCall();
        m_handler->triggerFakeCall(ContactOption::mom, DelayOption::immediate);
        QCOMPARE(f().presenter.permissionRequests, 1);

        f().log.clear();
        f().presenter.answerPermissions();
        QCOMPARE(f().log.lines(), lines);
    }

    void failureIsDescribedToTheUser()
    {
        // The callFailed error is described to the user with this text.
        QCOMPARE(IntentError(IntentError::callFailed).description(),
                 QStringLiteral("Unable to trigger call"));
    }

    // The intent's contact and delay fields are passed on to the handler: the office option
    // schedules the catalog's "work_call" caller.
    void performReachesTheHandler()
    {
        TriggerFakeCallIntent intent;
        intent.contact = ContactOption::office;
        intent.delay = DelayOption::oneMinute;
        QCOMPARE(intent.perform(*m_handler), std::nullopt);
        QCOMPARE(onlyPendingCall().caller.callerId, QStringLiteral("work_call"));
    }

    // Each parameter lists its identifier, two labels, its default raw text and its choices in
    // allCases order. The defaults "mom" and "thirty" match what
    // defaultTriggerIntentCallsMomInThirtySeconds schedules.
    void actionsAndParameters()
    {
        QCOMPARE(TriggerFakeCallIntent::title, QStringLiteral("Trigger Fake Call"));
        QCOMPARE(QuickFakeCallIntent::title, QStringLiteral("Immediate Emergency Call"));
        QCOMPARE(CancelFakeCallIntent::title, QStringLiteral("Cancel Scheduled Call"));
        const QList<IntentParameter> expected{
            {QStringLiteral("contact"),
             QStringLiteral("Contact"),
             QStringLiteral("Contact"),
             QStringLiteral("mom"),
             {QStringLiteral("mom"), QStringLiteral("doctor"), QStringLiteral("office"),
              QStringLiteral("emergency")}},
            {QStringLiteral("delay"),
             QStringLiteral("Delay"),
             QStringLiteral("Delay"),
             QStringLiteral("thirty"),
             {QStringLiteral("immediate"), QStringLiteral("fifteen"), QStringLiteral("thirty"),
              QStringLiteral("one_minute"), QStringLiteral("five_minutes"),
              QStringLiteral("ten_minutes")}},
        };
        QCOMPARE(TriggerFakeCallIntent::parameters(), expected);
    }

    // Three shortcuts, in this order, each naming its intent, short title and system image.
    void readyMadeShortcuts()
    {
        const auto &shortcuts = CalventoShortcuts::appShortcuts();
        QCOMPARE(shortcuts.size(), 3);
        const QList<std::tuple<QString, QString, QString, QStringList>> expected{
            {QStringLiteral("QuickFakeCallIntent"),
             QStringLiteral("🚨 Emergency"),
             QStringLiteral("phone.badge.plus"),
             {QStringLiteral("Emergency call in Calvento"), QStringLiteral("Emergency Calvento"),
              QStringLiteral("SOS Calvento"), QStringLiteral("Help Calvento"),
              QStringLiteral("Rescue Calvento")}},
            {QStringLiteral("TriggerFakeCallIntent"),
             QStringLiteral("📞 Fake Call"),
             QStringLiteral("phone.fill"),
             {QStringLiteral("Trigger Calvento"), QStringLiteral("Fake call Calvento"),
              QStringLiteral("Activate Calvento"), QStringLiteral("Call me Calvento")}},
            {QStringLiteral("CancelFakeCallIntent"),
             QStringLiteral("❌ Cancel"),
             QStringLiteral("xmark.circle"),
             {QStringLiteral("Cancel Calvento"), QStringLiteral("Stop Calvento"),
              QStringLiteral("Abort Calvento")}},
        };
        for (qsizetype i = 0; i < shortcuts.size(); ++i) {
            const auto &[intent, title, image, phrases] = expected[i];
            QCOMPARE(shortcuts[i].intentIdentifier, intent);
            QCOMPARE(shortcuts[i].shortTitle, title);
            QCOMPARE(shortcuts[i].systemImageName, image);
            // phrases() fills the given application name into each stored phrase, while the stored
            // phrases all end with the "{applicationName}" placeholder.
            QCOMPARE(CalventoShortcuts::phrases(shortcuts[i], QStringLiteral("Calvento")), phrases);
            for (const QString &phrase : shortcuts[i].phrases) {
                QVERIFY(phrase.endsWith(QStringLiteral("{applicationName}")));
            }
        }
    }

    // With an analytics manager passed in, each handler action adds one buffered event, in call
    // order.
    void actionsAreRecorded()
    {
        QTemporaryDir dir;
        PreferencesStore store(dir.filePath(QStringLiteral("analytics.conf")));
        FakeDevice device;
        // The manager writes to its own temporary store and reads the fixture's clock and bundle
        // with a fake device.
        AnalyticsManager analytics(store, f().runLoop, device, f().bundle);
        AppIntentHandler handler(f().engine(), f().center, &analytics);

        handler.triggerFakeCall(ContactOption::doctor, DelayOption::fiveMinutes);
        handler.triggerEmergencyCall();
        handler.cancelScheduledCalls();

        const auto events = analytics.eventsBuffer();
        QCOMPARE(events.size(), 3);
        QCOMPARE(events[0].type, QStringLiteral("call_scheduled"));
        // Events made by a shortcut are tagged with "source" set to "shortcut" and the contact's
        // raw text.
        QCOMPARE(events[0].parameters.value(QStringLiteral("source")), QStringLiteral("shortcut"));
        QCOMPARE(events[0].parameters.value(QStringLiteral("contact")), QStringLiteral("doctor"));
        // Parameters are stored as text: five minutes is recorded as "300".
        QCOMPARE(events[0].parameters.value(QStringLiteral("delay_seconds")),
                 QStringLiteral("300"));
        // The emergency action is recorded as a scheduling of the emergency contact with a 3 s
        // delay.
        QCOMPARE(events[1].parameters.value(QStringLiteral("contact")),
                 QStringLiteral("emergency"));
        QCOMPARE(events[1].parameters.value(QStringLiteral("delay_seconds")), QStringLiteral("3"));
        QCOMPARE(events[2].type, QStringLiteral("call_cancelled"));
    }
};

// Same GUI-less runner as the engine tests; the moc include covers the Q_OBJECT class declared
// here.
QTEST_GUILESS_MAIN(TestIntents)
#include "tst_intents.moc"
