#pragma once

#include "platform/notificationpresenter.h"

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <optional>

class OrgFreedesktopNotificationsInterface;
class QDBusMessage;

// Shows delivered notifications through the desktop's notification server
// (org.freedesktop.Notifications) and turns the server's ActionInvoked and NotificationClosed
// signals back into the request identifiers the center knows. Every call is asynchronous, so a
// missing or hung server never blocks the application.
class DesktopNotificationPresenter final : public NotificationPresenter
{
    Q_OBJECT

public:
    static inline const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");
    static inline const QString applicationName = QStringLiteral("Calvento");
    static inline const QString desktopEntry = QStringLiteral("com.calvento.Calvento");
    // What a discreet notification gives as its sender and icon: any phone's.
    static inline const QString discreetName = QStringLiteral("Phone");
    static inline const QString discreetIcon = QStringLiteral("call-start");

    explicit DesktopNotificationPresenter(const QDBusConnection &bus, QObject *parent = nullptr);
    ~DesktopNotificationPresenter() override;

    // Granted when a notification server answers GetCapabilities.
    void requestPermission(std::function<void(bool granted)> answer) override;
    void show(const DeliveredNotification &notification, const QList<NotificationAction> &actions,
              int presentationOptions) override;
    void withdraw(const QString &identifier) override;

    // The themed icon name (or absolute path) sent as the notification's app icon.
    void setAppIcon(const QString &icon) { m_appIcon = icon; }
    [[nodiscard]] QString appIcon() const { return m_appIcon; }
    // Discreet, a notification names no app: "Phone" as its sender, a phone icon, and no
    // desktop entry for the server to take the app's name and icon from.
    void setDiscreet(bool discreet) { m_isDiscreet = discreet; }
    [[nodiscard]] bool isDiscreet() const { return m_isDiscreet; }

    // Requests the server has confirmed showing and not closed since, sorted.
    [[nodiscard]] QStringList shownIdentifiers() const;

Q_SIGNALS:
    // The user chose an action that should bring the application's window forward. The token,
    // when the server sent one, lets a Wayland compositor hand focus to the window.
    void activationRequested(const QString &activationToken);

private Q_SLOTS:
    void onActionInvoked(uint serverId, const QString &actionKey);
    void onActivationToken(uint serverId, const QString &token);
    void onNotificationClosed(uint serverId, uint reason);
    void onServerOwnerChanged(const QString &name, const QString &oldOwner,
                              const QString &newOwner);

private:
    struct Shown {
        QString identifier;
        // Action identifiers the user may choose, with whether each brings the window forward.
        QHash<QString, bool> actions;
    };

    void call(QDBusPendingCall pending, std::function<void(const QDBusMessage &reply)> done);
    void reportServerMissing(const QString &reason);
    [[nodiscard]] bool escapesMarkup() const;

    QDBusConnection m_bus;
    OrgFreedesktopNotificationsInterface *m_server;
    QString m_appIcon = desktopEntry;
    bool m_isDiscreet = false;
    // Known once a server has answered GetCapabilities.
    std::optional<QStringList> m_capabilities;
    QHash<uint, Shown> m_shown;
    QHash<QString, uint> m_serverIds;
    // Requests whose Notify has not been answered yet, and what to do once it is.
    QHash<QString, quint64> m_awaitingId;
    QSet<QString> m_withdrawnEarly;
    quint64 m_nextShow = 0;
    QHash<uint, QString> m_activationTokens;
    bool m_missingReported = false;
};
