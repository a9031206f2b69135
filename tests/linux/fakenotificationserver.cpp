/*
 * Serves the notification server's side of the bus for tests. The constructor registers path and
 * name on the given connection, and Notify and CloseNotification record what arrives. invokeAction
 * and dismiss emit the signals a real server sends when the user acts.
 */
#include "fakenotificationserver.h"

#include "notificationsadaptor.h"

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

FakeNotificationServer::FakeNotificationServer(const QDBusConnection &bus)
    : m_bus(bus)
{
    new NotificationsAdaptor(this);
    // Both the object and the well-known name must register for isRegistered to be true.
    m_registered = m_bus.registerObject(path, this) && m_bus.registerService(service);
}

FakeNotificationServer::~FakeNotificationServer()
{
    m_bus.unregisterService(service);
    m_bus.unregisterObject(path);
}

void FakeNotificationServer::invokeAction(uint id, const QString &actionKey, const QString &token)
{
    if (!token.isEmpty()) {
        Q_EMIT ActivationToken(id, token);
    }
    Q_EMIT ActionInvoked(id, actionKey);
}

QStringList FakeNotificationServer::GetCapabilities()
{
    ++capabilityRequests;
    return capabilities;
}

uint FakeNotificationServer::Notify(const QString &appName, uint replacesId, const QString &appIcon,
                                    const QString &summary, const QString &body,
                                    const QStringList &actions, const QVariantMap &hints,
                                    int expireTimeout, const QDBusMessage &message)
{
    // Like the real servers: replacing keeps the id, anything else gets a new one.
    const uint id = replacesId != 0 ? replacesId : m_nextId++;
    // Example: a fresh server answers 1, then 2; a Notify replacing 5 returns 5 and leaves the
    // counter at 3.
    notifications.append({appName, replacesId, appIcon, summary, body, actions, hints,
                          expireTimeout, message.signature(), id});
    return id;
}

void FakeNotificationServer::CloseNotification(uint id)
{
    closeRequests.append(id);
    // Recorded, then confirmed to clients with reason ClosedByCall.
    Q_EMIT NotificationClosed(id, ClosedByCall);
}
