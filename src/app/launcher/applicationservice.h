#pragma once

#include "applicationbus.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class ApplicationRequestHandler;

// org.freedesktop.Application on the session bus, so that the desktop, links and the command
// line reach the one running app. Requests are checked here, before any reaches the app. The bus
// reaches this object through the adaptor generated from dbus/org.freedesktop.Application.xml.
class ApplicationService : public QObject, protected QDBusContext
{
    Q_OBJECT

public:
    static inline const QString serviceName = QString::fromLatin1(ApplicationBus::serviceName);
    static inline const QString objectPath = QString::fromLatin1(ApplicationBus::objectPath);
    static inline const QString interfaceName = QString::fromLatin1(ApplicationBus::interfaceName);

    static inline const QString triggerAction = QString::fromLatin1(ApplicationBus::triggerAction);
    static inline const QString emergencyAction =
        QString::fromLatin1(ApplicationBus::emergencyAction);
    static inline const QString cancelAction = QString::fromLatin1(ApplicationBus::cancelAction);

    // Owned by `host`, and exported by `publish`. Requests reach `handler`; one may be set
    // later, before the event loop delivers the first request.
    explicit ApplicationService(QObject *host, ApplicationRequestHandler *handler = nullptr);
    void setHandler(ApplicationRequestHandler *handler) { m_handler = handler; }

    // Exports this object and takes the app's name; false when another instance holds it
    // (or there is no session bus), with the reason in `error`.
    bool publish(const QDBusConnection &connection, QString *error);

    // The interface's methods as the adaptor calls them, answering the call being delivered.
    void Activate(const QVariantMap &platformData) { Activate(platformData, message()); }
    void Open(const QStringList &uris, const QVariantMap &platformData)
    {
        Open(uris, platformData, message());
    }
    void ActivateAction(const QString &actionName, const QVariantList &parameter,
                        const QVariantMap &platformData)
    {
        ActivateAction(actionName, parameter, platformData, message());
    }

    // The same, with the call that a refusal answers.
    void Activate(const QVariantMap &platformData, const QDBusMessage &message);
    void Open(const QStringList &uris, const QVariantMap &platformData,
              const QDBusMessage &message);
    void ActivateAction(const QString &actionName, const QVariantList &parameter,
                        const QVariantMap &platformData, const QDBusMessage &message);

private:
    void refuse(const QDBusMessage &message, const QString &text);

    [[nodiscard]] bool hasHandler(const QDBusMessage &message);

    ApplicationRequestHandler *m_handler;
    QString m_connectionName;
};
