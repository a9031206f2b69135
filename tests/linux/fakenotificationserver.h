#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// A notification server on the test's private session bus, speaking org.freedesktop.Notifications
// as GNOME's and KDE's do: it records what it is sent, with the D-Bus signature, and lets the
// test act as the user. The bus reaches it through the adaptor generated from
// dbus/org.freedesktop.Notifications.xml.
class FakeNotificationServer : public QObject, protected QDBusContext
{
    Q_OBJECT

public:
    struct Notification {
        QString appName;
        uint replacesId;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout;
        QString signature;
        uint id;
    };

    // The user's reasons in NotificationClosed.
    enum Reason : uint { Expired = 1, Dismissed = 2, ClosedByCall = 3 };

    // Registers the server under its well-known name on `bus` (a connection of its own, so that
    // messages really cross the bus).
    explicit FakeNotificationServer(const QDBusConnection &bus);
    ~FakeNotificationServer() override;

    [[nodiscard]] bool isRegistered() const { return m_registered; }

    // The user clicks an action; `token` is sent first when not empty, as newer servers do.
    void invokeAction(uint id, const QString &actionKey, const QString &token = {});
    void dismiss(uint id) { Q_EMIT NotificationClosed(id, Dismissed); }

    QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body"),
                             QStringLiteral("body-markup"), QStringLiteral("sound")};
    int capabilityRequests = 0;
    QList<Notification> notifications;
    QList<uint> closeRequests;

    // The interface's methods, as the adaptor calls them.
    QStringList GetCapabilities();
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int expireTimeout)
    {
        return Notify(appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout,
                      message());
    }
    void CloseNotification(uint id);

    // Notify as `message` carried it; a test plays another application with an empty one.
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int expireTimeout, const QDBusMessage &message);

Q_SIGNALS:
    void NotificationClosed(uint id, uint reason);
    void ActionInvoked(uint id, const QString &actionKey);
    void ActivationToken(uint id, const QString &activationToken);

private:
    QDBusConnection m_bus;
    bool m_registered = false;
    uint m_nextId = 1;
};
