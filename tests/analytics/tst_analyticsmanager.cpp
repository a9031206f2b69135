/*
 * Tests AnalyticsManager against a temporary preference file, a ManualRunLoop for virtual time,
 * and fake device and bundle facts. init deletes and recreates the file before each test, so the
 * stored buffer, session id and user id start out absent. Tests record events through track, call
 * waitUntilIdle where the queue must settle, and then inspect eventsBuffer, the stored buffer key
 * and the captured log lines. Data-driven tests feed stored JSON and caller parameters in through
 * QTest rows.
 */
#include "fakeservices.h"
#include "manualrunloop.h"

#include "analytics/analyticsmanager.h"
#include "platform/log.h"
#include "platform/preferencesstore.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Event = AnalyticsManager::AnalyticsEvent;
using Type = AnalyticsManager::EventType;
using Texts = QMap<QString, QString>;
using OptionalBytes = std::optional<QByteArray>;

namespace {

// Seconds since 1970 of ManualRunLoop's starting moment, 2026-12-12 23:59:00 UTC.
constexpr double startSeconds = 1797119940.0;

// Builds a JSON array of count identical valid events, standing for a buffer stored before the
// manager starts; storedEvents(2) gives two objects separated by one comma.
QByteArray storedEvents(int count)
{
    QByteArray bytes = "[";
    for (int i = 0; i < count; ++i) {
        bytes += (i ? "," : "") + QByteArrayLiteral("{\"sessionId\":\"S\",\"parameters\":{},"
                                                    "\"type\":\"app_launch\",\"timestamp\":1}");
    }
    return bytes + "]";
}

} // namespace

class TestAnalyticsManager : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<PreferencesStore> m_store;
    ManualRunLoop m_runLoop;
    FakeDevice m_device;
    FakeBundle m_bundle;

    // Each new manager reads whatever the store holds at that moment, which the restart and
    // stored-buffer tests rely on.
    [[nodiscard]] std::unique_ptr<AnalyticsManager> makeLog()
    {
        return std::make_unique<AnalyticsManager>(*m_store, m_runLoop, m_device, m_bundle);
    }
    void trackTimes(AnalyticsManager &log, int count)
    {
        for (int i = 0; i < count; ++i) {
            log.track(Type::tipsViewed);
        }
        // Tracking is queued, so the wait lets any flush and its log line happen before the test
        // checks them.
        log.waitUntilIdle();
    }

private Q_SLOTS:
    void init()
    {
        // Reset first so that no store object still refers to the file while it is deleted and
        // recreated.
        m_store.reset();
        QFile::remove(m_dir.filePath(QStringLiteral("analytics.conf")));
        m_store =
            std::make_unique<PreferencesStore>(m_dir.filePath(QStringLiteral("analytics.conf")));
        // Set again each time because the enrichment test clears the bundle's entries.
        m_bundle.info = {{QStringLiteral("CFBundleShortVersionString"), QStringLiteral("0.1.0")}};
    }

    void tenEventsFlushOnceAndStoreAnEmptyBuffer()
    {
        LogCapture log;
        auto analytics = makeLog();
        trackTimes(*analytics, 9);
        QCOMPARE(log.lines(), QStringList());
        QVERIFY(!m_store->contains(AnalyticsManager::bufferKey));
        QCOMPARE(analytics->eventsBuffer().size(), 9);

        // The tenth event triggers the flush, after which the stored buffer is the empty array
        // rather than a missing key.
        trackTimes(*analytics, 1);
        QCOMPARE(log.take(), QStringList{QStringLiteral("📊 Flushing 10 analytics events")});
        QCOMPARE(m_store->data(AnalyticsManager::bufferKey), OptionalBytes("[]"));
        QVERIFY(analytics->eventsBuffer().isEmpty());

        // Ten more events flush again, so the count restarts from the emptied buffer.
        trackTimes(*analytics, 10);
        QCOMPARE(log.take(), QStringList{QStringLiteral("📊 Flushing 10 analytics events")});
    }

    void storedBufferAtCreation_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("loaded");

        QTest::newRow("twelve events") << storedEvents(12) << 12;
        QTest::newRow("empty array") << QByteArray("[]") << 0;
        // Key order, unknown keys and an optional userId do not stop an event from loading.
        QTest::newRow("keys in any order, extra keys, a user id")
            << QByteArray("[{\"extra\":1,\"userId\":\"u\",\"timestamp\":2.5,\"type\":\"t\","
                          "\"parameters\":{\"a\":\"b\"},\"sessionId\":\"S\"}]")
            << 1;
        // Unparsable text and a top-level object both load as an empty buffer.
        QTest::newRow("not JSON") << QByteArray("[{") << 0;
        QTest::newRow("not an array") << QByteArray("{}") << 0;
        // One bad element rejects the whole array: storedEvents(2) loses its closing bracket and
        // gets a third event without sessionId, so zero events load.
        QTest::newRow("one event without a session spoils all")
            << QByteArray(storedEvents(2).chopped(1) +
                          ",{\"parameters\":{},\"type\":\"t\",\"timestamp\":1}]")
            << 0;
        // A timestamp must be a JSON number and each parameter a string; otherwise nothing loads.
        QTest::newRow("timestamp as text")
            << QByteArray("[{\"sessionId\":\"S\",\"parameters\":{},\"type\":\"t\","
                          "\"timestamp\":\"1\"}]")
            << 0;
        QTest::newRow("parameter that is not text")
            << QByteArray("[{\"sessionId\":\"S\",\"parameters\":{\"n\":1},\"type\":\"t\","
                          "\"timestamp\":1}]")
            << 0;
    }

    void storedBufferAtCreation()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, loaded);
        m_store->setData(AnalyticsManager::bufferKey, stored);
        LogCapture log;

        auto analytics = makeLog();
        QCOMPARE(analytics->eventsBuffer().size(), loaded);

        // The next recording flushes when the buffer reaches ten, however far past it goes.
        const int toTen = std::max(1, 10 - loaded);
        trackTimes(*analytics, toTen);
        QCOMPARE(log.lines(),
                 QStringList{QStringLiteral("📊 Flushing %1 analytics events").arg(loaded + toTen)});
        QCOMPARE(m_store->data(AnalyticsManager::bufferKey), OptionalBytes("[]"));
    }

    void enrichment_data()
    {
        QTest::addColumn<QVariantMap>("parameters");
        QTest::addColumn<QString>("appVersion"); // empty: the bundle has none
        QTest::addColumn<Texts>("expected");

        const Texts facts{{QStringLiteral("platform"), QStringLiteral("Linux")},
                          {QStringLiteral("app_version"), QStringLiteral("0.1.0")},
                          {QStringLiteral("device_model"), QStringLiteral("Test Machine")},
                          {QStringLiteral("ios_version"), QStringLiteral("12")}};
        // Without the bundle's version entry, app_version is expected as "unknown".
        Texts unknownVersion = facts;
        unknownVersion[QStringLiteral("app_version")] = QStringLiteral("unknown");
        Texts withValues = facts;
        withValues.insert({{QStringLiteral("flag"), QStringLiteral("true")},
                           {QStringLiteral("off"), QStringLiteral("false")},
                           {QStringLiteral("delay"), QStringLiteral("300")},
                           {QStringLiteral("ratio"), QStringLiteral("1.5")},
                           {QStringLiteral("source"), QStringLiteral("shortcut")}});

        QTest::newRow("no parameters: the four facts")
            << QVariantMap() << QStringLiteral("0.1.0") << facts;
        QTest::newRow("no version entry") << QVariantMap() << QString() << unknownVersion;
        // Caller entries named like the facts are overwritten, so the expected map is just the
        // facts.
        QTest::newRow("facts win over caller entries")
            << QVariantMap{{QStringLiteral("platform"), QStringLiteral("mine")},
                           {QStringLiteral("ios_version"), 1}}
            << QStringLiteral("0.1.0") << facts;
        // Booleans, integers and doubles are expected in their text forms, so 1.5 becomes "1.5".
        QTest::newRow("values as text")
            << QVariantMap{{QStringLiteral("flag"), true},
                           {QStringLiteral("off"), false},
                           {QStringLiteral("delay"), 300},
                           {QStringLiteral("ratio"), 1.5},
                           {QStringLiteral("source"), QStringLiteral("shortcut")}}
            << QStringLiteral("0.1.0") << withValues;
    }

    void enrichment()
    {
        QFETCH(QVariantMap, parameters);
        QFETCH(QString, appVersion);
        QFETCH(Texts, expected);
        if (appVersion.isEmpty()) {
            m_bundle.info.clear();
        }
        auto analytics = makeLog();
        // Read without waitUntilIdle, so eventsBuffer is expected to hold the event already.
        analytics->track(Type::callScheduled, parameters);

        const auto events = analytics->eventsBuffer();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].type, QStringLiteral("call_scheduled"));
        QCOMPARE(events[0].parameters, expected);
    }

    void eventsAreStampedWithVirtualTimeAndUser()
    {
        auto analytics = makeLog();
        analytics->track(Type::appLaunch);
        analytics->waitUntilIdle(); // the user id is read when the queue records the event
        // The clock moves 2.25 seconds and a user id is stored before the second event, so only
        // that event carries them; the first keeps the start time and no user.
        m_runLoop.advance(2.25);
        m_store->setString(AnalyticsManager::userIdKey, QStringLiteral("user-7"));
        analytics->track(Type::appBackground);

        const auto events = analytics->eventsBuffer();
        QCOMPARE(events.size(), 2);
        QCOMPARE(events[0].timestamp, startSeconds);
        QCOMPARE(events[0].userId, std::nullopt);
        QCOMPARE(events[1].timestamp, startSeconds + 2.25);
        QCOMPARE(events[1].userId, std::optional<QString>(QStringLiteral("user-7")));
        QCOMPARE(events[0].sessionId, events[1].sessionId);
    }

    void sessionIdIsCreatedOnceAndOutlivesARestart()
    {
        QString first;
        {
            auto analytics = makeLog();
            // No session id exists before the first track, so it is created on demand.
            QVERIFY(!m_store->contains(AnalyticsManager::sessionIdKey));
            analytics->track(Type::appLaunch);
            first = analytics->eventsBuffer().value(0).sessionId;
        }
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"))
                    .match(first)
                    .hasMatch());
        QCOMPARE(m_store->string(AnalyticsManager::sessionIdKey), first);

        // A second manager over the same store reuses the stored id instead of making a new one.
        auto restarted = makeLog();
        restarted->track(Type::appLaunch);
        QCOMPARE(restarted->eventsBuffer().value(0).sessionId, first);
    }

    void jsonForm_data()
    {
        QTest::addColumn<std::optional<QString>>("userId");
        QTest::addColumn<QByteArray>("json");

        QTest::newRow("with user")
            << std::optional<QString>(QStringLiteral("u"))
            << QByteArray("{\"parameters\":{\"platform\":\"Linux\"},\"sessionId\":\"S\","
                          "\"timestamp\":1797119940.5,\"type\":\"tips_viewed\",\"userId\":\"u\"}");
        // A missing user id leaves out the key rather than writing null; keys come out sorted, as
        // QJsonObject always orders them.
        QTest::newRow("without user: no key")
            << std::optional<QString>()
            << QByteArray("{\"parameters\":{\"platform\":\"Linux\"},\"sessionId\":\"S\","
                          "\"timestamp\":1797119940.5,\"type\":\"tips_viewed\"}");
    }

    void jsonForm()
    {
        QFETCH(std::optional<QString>, userId);
        QFETCH(QByteArray, json);
        const Event event{QStringLiteral("tips_viewed"), startSeconds + 0.5,
                          Texts{{QStringLiteral("platform"), QStringLiteral("Linux")}}, userId,
                          QStringLiteral("S")};

        // The event is checked both ways: its JSON must match byte for byte, and decoding that
        // JSON inside an array must give the same event back.
        QCOMPARE(QJsonDocument(event.toJson()).toJson(QJsonDocument::Compact), json);
        QCOMPARE(AnalyticsManager::decode("[" + json + "]"), std::optional(QList<Event>{event}));
    }

    void rawValues()
    {
        // Each listed EventType paired with the exact text rawValue must produce for it.
        const QList<std::pair<Type, const char *>> table{
            {Type::appLaunch, "app_launch"},
            {Type::appBackground, "app_background"},
            {Type::appForeground, "app_foreground"},
            {Type::callScheduled, "call_scheduled"},
            {Type::callTriggered, "call_triggered"},
            {Type::callCancelled, "call_cancelled"},
            {Type::callCompleted, "call_completed"},
            {Type::stealthModeEnabled, "stealth_mode_enabled"},
            {Type::stealthModeDisabled, "stealth_mode_disabled"},
            {Type::customAudioUsed, "custom_audio_used"},
            {Type::customDelayUsed, "custom_delay_used"},
            {Type::settingsOpened, "settings_opened"},
            {Type::tipsViewed, "tips_viewed"},
            {Type::shortcutUsed, "shortcut_used"},
            {Type::notificationTapped, "notification_tapped"},
        };
        for (const auto &[type, raw] : table) {
            QCOMPARE(AnalyticsManager::rawValue(type), QString::fromUtf8(raw));
        }
    }

    void eventsQueuedAtDestructionAreDropped()
    {
        auto analytics = makeLog();
        // A thousand queued events make it likely that some are still pending when the manager is
        // destroyed.
        for (int i = 0; i < 1000; ++i) {
            analytics->track(Type::appLaunch);
        }
        analytics.reset(); // must neither crash nor wait for every event
        // The test passes by getting here; the check only records that.
        QVERIFY(true);
    }
};

// Runs without a GUI application object, since these tests open no windows.
QTEST_GUILESS_MAIN(TestAnalyticsManager)
#include "tst_analyticsmanager.moc"
