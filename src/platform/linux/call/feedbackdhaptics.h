#pragma once

#include "platform/haptics.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

class OrgSigxcpuFeedbackInterface;

// Vibration through feedbackd (org.sigxcpu.Feedback on the session bus), the haptics service of
// Linux phones. Without it nothing buzzes and one line says so, once.
class FeedbackdHaptics final : public QObject, public Haptics
{
    Q_OBJECT

public:
    static inline const QString service = QStringLiteral("org.sigxcpu.Feedback");
    static inline const QString path = QStringLiteral("/org/sigxcpu/Feedback");
    static inline const QString incomingCallEvent = QStringLiteral("phone-incoming-call");
    static inline const QString successEvent = QStringLiteral("message-sent-instant");
    // seconds: each engine tick is one short buzz, not the event's ten-second pattern
    static constexpr int pulseTimeout = 1;

    explicit FeedbackdHaptics(const QString &appId,
                              const QDBusConnection &bus = QDBusConnection::sessionBus(),
                              QObject *parent = nullptr);

    void vibrate() override;
    void notifySuccess() override;

private:
    void trigger(const QString &event, int timeout);

    QString m_appId;
    QDBusConnection m_bus;
    OrgSigxcpuFeedbackInterface *m_feedbackd;
    bool m_reportedMissing = false;
};
