/*
 * Records usage events on a background SerialQueue. track takes the time on the calling thread and
 * queues record, which turns the parameters into text, adds the device facts, the stored user id
 * and the session id, then appends the event to m_eventsBuffer. When the buffer reaches
 * flushThreshold, flushEvents logs one line, empties it and stores the empty list. The buffer is
 * stored as a compact JSON array under bufferKey through encode and decode. decode refuses the
 * whole buffer if any element is malformed, and loadEvents then starts from an empty list.
 */
#include "analyticsmanager.h"

#include "platform/bundle.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/preferencesstore.h"
#include "platform/runloop.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

#include <future>

namespace {

// JSON keys of one stored event; each event is an object inside the top-level array.
const QString typeKey = QStringLiteral("type");
const QString timestampKey = QStringLiteral("timestamp");
const QString parametersKey = QStringLiteral("parameters");
const QString userIdJsonKey = QStringLiteral("userId");
const QString sessionIdJsonKey = QStringLiteral("sessionId");

} // namespace

AnalyticsManager::AnalyticsManager(PreferencesStore &store, RunLoop &runLoop, const Device &device,
                                   const Bundle &bundle)
    : m_store(store)
    , m_runLoop(runLoop)
{
    // The key names are those stored buffers already carry; the values are this system's own.
    m_deviceFacts = {
        {QStringLiteral("platform"), QStringLiteral("Linux")},
        {QStringLiteral("app_version"),
         bundle.infoString(QStringLiteral("CFBundleShortVersionString"))
             .value_or(QStringLiteral("unknown"))},
        {QStringLiteral("device_model"), device.model()},
        {QStringLiteral("ios_version"), device.systemVersion()},
    };
    // The queue, the last member, is already running here, but nothing has been queued yet, so
    // reading the buffer on this thread does not race the worker.
    loadEvents();
}

AnalyticsManager::~AnalyticsManager() = default;

// Gives the text stored in each event's type field; decode keeps that field as free text and does
// not check it against these names.
QString AnalyticsManager::rawValue(EventType type)
{
    switch (type) {
    case EventType::appLaunch:
        return QStringLiteral("app_launch");
    case EventType::appBackground:
        return QStringLiteral("app_background");
    case EventType::appForeground:
        return QStringLiteral("app_foreground");
    case EventType::callScheduled:
        return QStringLiteral("call_scheduled");
    case EventType::callTriggered:
        return QStringLiteral("call_triggered");
    case EventType::callCancelled:
        return QStringLiteral("call_cancelled");
    case EventType::callCompleted:
        return QStringLiteral("call_completed");
    case EventType::stealthModeEnabled:
        return QStringLiteral("stealth_mode_enabled");
    case EventType::stealthModeDisabled:
        return QStringLiteral("stealth_mode_disabled");
    case EventType::customAudioUsed:
        return QStringLiteral("custom_audio_used");
    case EventType::customDelayUsed:
        return QStringLiteral("custom_delay_used");
    case EventType::settingsOpened:
        return QStringLiteral("settings_opened");
    case EventType::tipsViewed:
        return QStringLiteral("tips_viewed");
    case EventType::shortcutUsed:
        return QStringLiteral("shortcut_used");
    case EventType::notificationTapped:
        return QStringLiteral("notification_tapped");
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    Q_UNREACHABLE();
    return {};
}

void AnalyticsManager::track(EventType type, const QVariantMap &parameters)
{
    // Milliseconds become seconds with a fraction, for example 1500 ms gives 1.5. The time is
    // taken before queuing, so a busy queue does not shift it.
    const double timestamp = double(m_runLoop.now().toMSecsSinceEpoch()) / 1000.0;
    // The type is turned into text here, and the parameters are captured by value, so the caller
    // may change its map right after this returns.
    m_queue.async([this, type = rawValue(type), timestamp, parameters] {
        record(type, timestamp, parameters);
    });
}

void AnalyticsManager::waitUntilIdle()
{
    m_queue.waitUntilIdle();
}

QList<AnalyticsManager::AnalyticsEvent> AnalyticsManager::eventsBuffer()
{
    // The copy runs as a queued item, so it sees every track submitted before it. Capturing the
    // promise by reference holds only because get() blocks until set_value has run. Called from
    // the queue's own work, this would wait forever.
    std::promise<QList<AnalyticsEvent>> copy;
    auto result = copy.get_future();
    m_queue.async([this, &copy] { copy.set_value(m_eventsBuffer); });
    return result.get();
}

QString AnalyticsManager::describe(const QVariant &value)
{
    // Ints and other types fall through to QVariant::toString, so 3 becomes "3". Doubles go
    // through Log::number instead.
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float:
        return Log::number(value.toDouble());
    default:
        return value.toString();
    }
}

void AnalyticsManager::record(const QString &type, double timestamp, const QVariantMap &parameters)
{
    QMap<QString, QString> texts;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        texts.insert(it.key(), describe(it.value()));
    }
    // The device facts win over caller entries of the same name.
    for (auto it = m_deviceFacts.cbegin(); it != m_deviceFacts.cend(); ++it) {
        texts.insert(it.key(), it.value());
    }
    // Read again on every record. When the key is absent, the event has no userId and its JSON has
    // no userId key.
    const std::optional<QString> userId = m_store.string(userIdKey);
    m_eventsBuffer.append({type, timestamp, texts, userId, getOrCreateSessionId()});
    // With a threshold of 10, the tenth recorded event triggers the flush, leaving the buffer
    // empty.
    if (m_eventsBuffer.size() >= flushThreshold) {
        flushEvents();
    }
}

QString AnalyticsManager::getOrCreateSessionId()
{
    // Created once and stored, so later events and later runs reuse the same id while the stored
    // value remains.
    if (const auto stored = m_store.string(sessionIdKey)) {
        return *stored;
    }
    const QString id = Log::uuid(QUuid::createUuid());
    m_store.setString(sessionIdKey, id);
    return id;
}

void AnalyticsManager::flushEvents()
{
    if (m_eventsBuffer.isEmpty()) {
        return;
    }
    // Only the count is logged; the events themselves are discarded by the clear below.
    Log::line(QStringLiteral("📊 Flushing %1 analytics events").arg(m_eventsBuffer.size()));
    m_eventsBuffer.clear();
    // Runs after the clear, so the store now holds the encoding of an empty list.
    saveEvents();
}

void AnalyticsManager::saveEvents()
{
    m_store.setData(bufferKey, encode(m_eventsBuffer));
}

void AnalyticsManager::loadEvents()
{
    if (const auto bytes = m_store.data(bufferKey)) {
        // Unreadable stored bytes give an empty buffer rather than a partial one; with no stored
        // key, the buffer stays as constructed.
        m_eventsBuffer = decode(*bytes).value_or(QList<AnalyticsEvent>());
    }
}

QJsonObject AnalyticsManager::AnalyticsEvent::toJson() const
{
    QJsonObject texts;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        // Parameters are already text, so each becomes a JSON string, the only kind fromJson
        // accepts.
        texts.insert(it.key(), it.value());
    }
    QJsonObject json{{typeKey, type},
                     {timestampKey, timestamp},
                     {parametersKey, texts},
                     {sessionIdJsonKey, sessionId}};
    // An absent userId is omitted instead of written as null. fromJson reads both a missing key
    // and null as absent, so the round trip holds.
    if (userId) {
        json.insert(userIdJsonKey, *userId);
    }
    return json;
}

std::optional<AnalyticsManager::AnalyticsEvent>
AnalyticsManager::AnalyticsEvent::fromJson(const QJsonValue &json)
{
    const QJsonObject object = json.toObject();
    // A non-object gives an empty object from toObject, but the isObject test rejects it before
    // any field is read.
    if (!json.isObject() || !object.value(typeKey).isString() ||
        !object.value(timestampKey).isDouble() || !object.value(parametersKey).isObject() ||
        !object.value(sessionIdJsonKey).isString()) {
        return std::nullopt;
    }
    AnalyticsEvent event;
    event.type = object.value(typeKey).toString();
    event.timestamp = object.value(timestampKey).toDouble();
    event.sessionId = object.value(sessionIdJsonKey).toString();
    const QJsonObject texts = object.value(parametersKey).toObject();
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it) {
        // A single non-string parameter rejects the whole event, and through decode the whole
        // buffer.
        if (!it.value().isString()) {
            return std::nullopt;
        }
        event.parameters.insert(it.key(), it.value().toString());
    }
    const QJsonValue userId = object.value(userIdJsonKey);
    if (userId.isString()) {
        event.userId = userId.toString();
    } else if (!userId.isUndefined() && !userId.isNull()) {
        return std::nullopt;
    }
    return event;
}

QByteArray AnalyticsManager::encode(const QList<AnalyticsEvent> &events)
{
    QJsonArray array;
    for (const AnalyticsEvent &event : events) {
        array.append(event.toJson());
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<QList<AnalyticsManager::AnalyticsEvent>>
AnalyticsManager::decode(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Both a parse error and a valid document whose top level is an object are refused.
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        return std::nullopt;
    }
    QList<AnalyticsEvent> events;
    const QJsonArray array = document.array();
    for (const QJsonValue &value : array) {
        const auto event = AnalyticsEvent::fromJson(value);
        if (!event) {
            return std::nullopt;
        }
        events.append(*event);
    }
    return events;
}
