#pragma once

#include "applicationbus.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class ApplicationRequestHandler;

// org.freedesktop.Application on the session bus, so that the desktop, links and the command
// line reach the one running app. Requests are checked here, before any reaches the app.
class ApplicationService : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    static inline const QString serviceName = QString::fromLatin1(ApplicationBus::serviceName);
    static inline const QString objectPath = QString::fromLatin1(ApplicationBus::objectPath);
    static inline const QString interfaceName = QString::fromLatin1(ApplicationBus::interfaceName);

    static inline const QString triggerAction = QString::fromLatin1(ApplicationBus::triggerAction);
    static inline const QString emergencyAction =
        QString::fromLatin1(ApplicationBus::emergencyAction);
    static inline const QString cancelAction = QString::fromLatin1(ApplicationBus::cancelAction);

    // Attaches the interface to `host`, which is then exported by `publish`. Requests reach
    // `handler`; one may be set later, before the event loop delivers the first request.
    explicit ApplicationService(QObject *host, ApplicationRequestHandler *handler = nullptr);
    void setHandler(ApplicationRequestHandler *handler) { m_handler = handler; }

    // Exports the host object and takes the app's name; false when another instance holds it
    // (or there is no session bus), with the reason in `error`.
    bool publish(const QDBusConnection &connection, QString *error);

public Q_SLOTS:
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
