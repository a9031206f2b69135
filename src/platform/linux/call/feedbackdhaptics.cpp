/*
 * Sends feedbackd events over D-Bus without waiting for the reply. vibrate sends the incoming-call
 * event cut to pulseTimeout, and notifySuccess sends the success event at its own length. The only
 * failure handling is a log line. m_reportedMissing is shared by the no-bus check and the reply
 * check, so at most one warning is logged for the object's lifetime.
 */
#include "feedbackdhaptics.h"

#include "platform/log.h"

#include "feedbackproxy.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QVariantMap>

FeedbackdHaptics::FeedbackdHaptics(const QString &appId, const QDBusConnection &bus,
                                   QObject *parent)
    : QObject(parent)
    , m_appId(appId)
    , m_bus(bus)
    , m_feedbackd(new OrgSigxcpuFeedbackInterface(service, path, m_bus, this))
{
}

void FeedbackdHaptics::vibrate()
{
    trigger(incomingCallEvent, pulseTimeout);
}

void FeedbackdHaptics::notifySuccess()
{
    trigger(successEvent, -1); // the event's own length
}

void FeedbackdHaptics::trigger(const QString &event, int timeout)
{
    if (!m_bus.isConnected()) {
        if (!m_reportedMissing) {
            m_reportedMissing = true;
            Log::line(QStringLiteral("⚠️ No vibration: no session bus"));
        }
        return;
    }
    // The quiet profile keeps feedbackd to haptics: the ring tone is ours.
    const QVariantMap hints{{QStringLiteral("profile"), QStringLiteral("quiet")}};
    const QDBusPendingCall call = m_feedbackd->TriggerFeedback(m_appId, event, hints, timeout);
    // The watcher is parented to this object and deletes itself once the reply arrives. The
    // QPointer lets the callback skip the log if the haptics object is already gone.
    auto *watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [self = QPointer(this)](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                const QDBusPendingReply<uint> reply = *finished;
                if (!self || !reply.isError() || self->m_reportedMissing) {
                    return;
                }
                self->m_reportedMissing = true;
                Log::line(QStringLiteral("⚠️ No vibration: feedbackd is not available (%1)")
                              .arg(reply.error().message()));
            });
}
