#pragma once

#include "serialqueue.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

#include <atomic>
#include <optional>

class Bundle;
class Device;
class PreferencesStore;
class RunLoop;

// A local log of usage events: each is enriched with device facts, stamped and buffered on a
// serial background queue; every ten events the buffer is flushed with one line. Nothing leaves
// the machine.
class AnalyticsManager
{
public:
    enum class EventType {
        appLaunch,
        appBackground,
        appForeground,
        callScheduled,
        callTriggered,
        callCancelled,
        callCompleted,
        stealthModeEnabled,
        stealthModeDisabled,
        customAudioUsed,
        customDelayUsed,
        settingsOpened,
        tipsViewed,
        shortcutUsed,
        notificationTapped,
    };

    struct AnalyticsEvent {
        QString type;
        // seconds since 1970-01-01 00:00:00 UTC
        double timestamp = 0.0;
        QMap<QString, QString> parameters;
        std::optional<QString> userId;
        QString sessionId;

        [[nodiscard]] QJsonObject toJson() const;
        // Nothing when a required key is missing or of the wrong type.
        [[nodiscard]] static std::optional<AnalyticsEvent> fromJson(const QJsonValue &json);

        friend bool operator==(const AnalyticsEvent &, const AnalyticsEvent &) = default;
    };

    static inline const QString bufferKey = QStringLiteral("analytics.buffer");
    static inline const QString sessionIdKey = QStringLiteral("analytics.sessionId");
    static inline const QString userIdKey = QStringLiteral("analytics.userId");
    static inline const QString queueLabel = QStringLiteral("com.calvento.analytics");
    // events gathered before a flush
    static constexpr qsizetype flushThreshold = 10;

    // Reads the stored buffer on the calling thread. The device and bundle are read here once:
    // their facts do not change while the process runs, and the queue then needs no access to
    // services that belong to the main thread.
    AnalyticsManager(PreferencesStore &store, RunLoop &runLoop, const Device &device,
                     const Bundle &bundle);
    ~AnalyticsManager();
    AnalyticsManager(const AnalyticsManager &) = delete;
    AnalyticsManager &operator=(const AnalyticsManager &) = delete;

    [[nodiscard]] static QString rawValue(EventType type);

    // Returns at once: the time is taken here, everything else happens on the queue.
    void track(EventType type, const QVariantMap &parameters = {});

    // Blocks until every event tracked so far has been recorded (and flushed, when due).
    void waitUntilIdle();
    // The events recorded since the last flush, once the queue is idle.
    [[nodiscard]] QList<AnalyticsEvent> eventsBuffer();

    // Text of one parameter value: "true"/"false", decimal digits, text unchanged.
    [[nodiscard]] static QString describe(const QVariant &value);
    [[nodiscard]] static QByteArray encode(const QList<AnalyticsEvent> &events);
    // Nothing when the bytes are not an array of events.
    [[nodiscard]] static std::optional<QList<AnalyticsEvent>> decode(const QByteArray &bytes);

private:
    void record(const QString &type, double timestamp, const QVariantMap &parameters);
    [[nodiscard]] QString getOrCreateSessionId();
    void flushEvents();
    void saveEvents();
    void loadEvents();

    PreferencesStore &m_store;
    RunLoop &m_runLoop;
    QMap<QString, QString> m_deviceFacts;
    // Touched only on the queue after construction.
    QList<AnalyticsEvent> m_eventsBuffer;
    // Last member: destroyed first, so no queued work outlives what it uses.
    SerialQueue m_queue;
};
