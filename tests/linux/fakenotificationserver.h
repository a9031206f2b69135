#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// A notification server on the test's private session bus, speaking org.freedesktop.Notifications
// as GNOME's and KDE's do: it records what it is sent, with the D-Bus signature, and lets the
// test act as the user.
class FakeNotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
    Q_CLASSINFO("D-Bus Introspection",
                ""
                "  <interface name=\"org.freedesktop.Notifications\">\n"
                "    <method name=\"GetCapabilities\">\n"
                "      <arg type=\"as\" name=\"capabilities\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <method name=\"Notify\">\n"
                "      <arg type=\"s\" name=\"app_name\" direction=\"in\"/>\n"
                "      <arg type=\"u\" name=\"replaces_id\" direction=\"in\"/>\n"
                "      <arg type=\"s\" name=\"app_icon\" direction=\"in\"/>\n"
                "      <arg type=\"s\" name=\"summary\" direction=\"in\"/>\n"
                "      <arg type=\"s\" name=\"body\" direction=\"in\"/>\n"
                "      <arg type=\"as\" name=\"actions\" direction=\"in\"/>\n"
                "      <arg type=\"a{sv}\" name=\"hints\" direction=\"in\"/>\n"
                "      <arg type=\"i\" name=\"expire_timeout\" direction=\"in\"/>\n"
                "      <arg type=\"u\" name=\"id\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <method name=\"CloseNotification\">\n"
                "      <arg type=\"u\" name=\"id\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"GetServerInformation\">\n"
                "      <arg type=\"s\" name=\"name\" direction=\"out\"/>\n"
                "      <arg type=\"s\" name=\"vendor\" direction=\"out\"/>\n"
                "      <arg type=\"s\" name=\"version\" direction=\"out\"/>\n"
                "      <arg type=\"s\" name=\"protocol_version\" direction=\"out\"/>\n"
                "    </method>\n"
                "    <signal name=\"NotificationClosed\">\n"
                "      <arg type=\"u\" name=\"id\"/>\n"
                "      <arg type=\"u\" name=\"reason\"/>\n"
                "    </signal>\n"
                "    <signal name=\"ActionInvoked\">\n"
                "      <arg type=\"u\" name=\"id\"/>\n"
                "      <arg type=\"s\" name=\"action_key\"/>\n"
                "    </signal>\n"
                "    <signal name=\"ActivationToken\">\n"
                "      <arg type=\"u\" name=\"id\"/>\n"
                "      <arg type=\"s\" name=\"activation_token\"/>\n"
                "    </signal>\n"
                "  </interface>\n")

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

public Q_SLOTS:
    QStringList GetCapabilities();
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int expireTimeout, const QDBusMessage &message);
    void CloseNotification(uint id);
    QString GetServerInformation(QString &vendor, QString &version, QString &protocolVersion);

Q_SIGNALS:
    void NotificationClosed(uint id, uint reason);
    void ActionInvoked(uint id, const QString &actionKey);
    void ActivationToken(uint id, const QString &activationToken);

private:
    QDBusConnection m_bus;
    bool m_registered = false;
    uint m_nextId = 1;
};
