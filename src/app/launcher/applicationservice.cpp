/*
 * Serves the app's org.freedesktop.Application calls and checks each one before it reaches the
 * request handler. `publish` exports the object and then claims the service name. From then on the
 * generated adaptor calls Activate, Open and ActivateAction, passing the delivered message so a
 * refusal can answer it. A call that arrives before a handler is set gets a Failed error, and a
 * malformed one gets InvalidArgs through `refuse`. Both mark the reply delayed and send the error
 * on the connection whose name `publish` stored.
 */
#include "applicationservice.h"

#include "applicationadaptor.h"
#include "applicationrequesthandler.h"

#include "intents/triggerfakecallintent.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusVariant>
#include <QUrl>

namespace {

const QString invalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");

// An a{sv} arrives as a QDBusArgument inside the variant when it crossed the bus.
std::optional<QVariantMap> asMap(const QVariant &value)
{
    // A QDBusVariant wrapper is peeled first, so a map sent as "v" and one sent bare both reach
    // the checks below. Any other signature or type gives nothing, which the caller turns into a
    // refusal.
    QVariant inner = value;
    if (inner.canConvert<QDBusVariant>() && inner.userType() == qMetaTypeId<QDBusVariant>()) {
        inner = inner.value<QDBusVariant>().variant();
    }
    if (inner.userType() == qMetaTypeId<QDBusArgument>()) {
        const auto argument = inner.value<QDBusArgument>();
        if (argument.currentSignature() != QLatin1String("a{sv}")) {
            return std::nullopt;
        }
        return qdbus_cast<QVariantMap>(argument);
    }
    if (inner.typeId() == QMetaType::QVariantMap) {
        return inner.toMap();
    }
    return std::nullopt;
}

std::optional<QString> asText(const QVariant &value)
{
    // Only a string counts, bare or inside a QDBusVariant. A number or a nested map gives nothing,
    // which the caller reports as an unknown contact or delay.
    QVariant inner = value;
    if (inner.userType() == qMetaTypeId<QDBusVariant>()) {
        inner = inner.value<QDBusVariant>().variant();
    }
    if (inner.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return inner.toString();
}

} // namespace

ApplicationService::ApplicationService(QObject *host, ApplicationRequestHandler *handler)
    : QObject(host)
    , m_handler(handler)
{
    // The adaptor becomes a child of this object, so it lives and dies with it.
    new ApplicationAdaptor(this);
}

bool ApplicationService::publish(const QDBusConnection &connection, QString *error)
{
    if (!connection.isConnected()) {
        *error = QStringLiteral("no session bus: %1").arg(connection.lastError().message());
        return false;
    }
    // registerObject is not const, so it needs a copy of the connection. The name is kept so that
    // later error replies go out on the same connection.
    QDBusConnection bus = connection;
    m_connectionName = bus.name();
    if (!bus.registerObject(objectPath, this)) {
        *error = QStringLiteral("cannot export %1").arg(objectPath);
        return false;
    }
    // Without queueing: a second instance must learn at once that the first one runs.
    const auto reply =
        bus.interface()->registerService(serviceName, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    // A name that is already taken comes back as a valid reply other than ServiceRegistered, while
    // an invalid reply is a bus error whose message is passed on. Either way the export is undone,
    // so a failed instance leaves nothing on the bus.
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        bus.unregisterObject(objectPath);
        *error = reply.isValid() ? QStringLiteral("%1 is already taken").arg(serviceName)
                                 : reply.error().message();
        return false;
    }
    return true;
}

bool ApplicationService::hasHandler(const QDBusMessage &message)
{
    if (m_handler) {
        return true;
    }
    // Without the delayed mark, Qt would also send an empty success reply once the method returns.
    message.setDelayedReply(true);
    QDBusConnection(m_connectionName)
        .send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"),
                                       QStringLiteral("Calvento is still starting")));
    return false;
}

void ApplicationService::Activate(const QVariantMap &platformData, const QDBusMessage &message)
{
    Q_UNUSED(platformData)
    if (hasHandler(message)) {
        m_handler->activate();
    }
}

void ApplicationService::Open(const QStringList &uris, const QVariantMap &platformData,
                              const QDBusMessage &message)
{
    Q_UNUSED(platformData)
    for (const QString &uri : uris) {
        // Every URI is checked before any reaches the app, so one bad entry refuses the whole
        // call. This runs before the handler check, so a bad URI is refused even while the app
        // starts. "/tmp/x" has no scheme and is refused; an empty list reaches the handler as is.
        const QUrl url(uri, QUrl::StrictMode);
        if (!url.isValid() || url.scheme().isEmpty()) {
            refuse(message, QStringLiteral("\"%1\" is not a URL").arg(uri));
            return;
        }
    }
    if (hasHandler(message)) {
        m_handler->open(uris);
    }
}

void ApplicationService::ActivateAction(const QString &actionName, const QVariantList &parameter,
                                        const QVariantMap &platformData,
                                        const QDBusMessage &message)
{
    Q_UNUSED(platformData)
    const auto refuse = [this, &message](const QString &text) { this->refuse(message, text); };
    if (!hasHandler(message)) {
        return;
    }

    // These two take no options, so any parameter is refused, even an empty map.
    if (actionName == emergencyAction || actionName == cancelAction) {
        if (!parameter.isEmpty()) {
            refuse(QStringLiteral("%1 takes no parameter").arg(actionName));
            return;
        }
        if (actionName == emergencyAction) {
            m_handler->immediateEmergencyCall();
        } else {
            m_handler->cancelScheduledCall();
        }
        return;
    }
    if (actionName != triggerAction) {
        refuse(QStringLiteral("unknown action \"%1\"; the actions are %2, %3 and %4")
                   .arg(actionName, triggerAction, emergencyAction, cancelAction));
        return;
    }

    // Starts from the shortcut's own defaults, so an absent parameter, or a map with one key,
    // leaves the other option at its default.
    const TriggerFakeCallIntent defaults;
    ContactOption contact = defaults.contact;
    DelayOption delay = defaults.delay;
    if (parameter.size() > 1) {
        refuse(QStringLiteral("%1 takes at most one parameter").arg(actionName));
        return;
    }
    if (parameter.size() == 1) {
        const auto options = asMap(parameter.first());
        if (!options) {
            refuse(QStringLiteral("the parameter of %1 is a{sv} with \"contact\" and \"delay\"")
                       .arg(actionName));
            return;
        }
        // Keys come in QVariantMap order, and the first bad one refuses the call. The handler runs
        // only after the loop, so a refused call changes nothing in the app.
        for (auto it = options->cbegin(); it != options->cend(); ++it) {
            const auto text = asText(it.value());
            if (it.key() == QLatin1String("contact")) {
                const auto value = text ? ContactOption::fromRawValue(*text) : std::nullopt;
                if (!value) {
                    refuse(QStringLiteral("unknown contact; use one of: %1")
                               .arg(ContactOption::allRawValues().join(QStringLiteral(", "))));
                    return;
                }
                contact = *value;
            } else if (it.key() == QLatin1String("delay")) {
                const auto value = text ? DelayOption::fromRawValue(*text) : std::nullopt;
                if (!value) {
                    refuse(QStringLiteral("unknown delay; use one of: %1")
                               .arg(DelayOption::allRawValues().join(QStringLiteral(", "))));
                    return;
                }
                delay = *value;
            } else {
                refuse(
                    QStringLiteral("unknown option \"%1\"; use contact and delay").arg(it.key()));
                return;
            }
        }
    }
    m_handler->triggerFakeCall(contact, delay);
}

void ApplicationService::refuse(const QDBusMessage &message, const QString &text)
{
    message.setDelayedReply(true);
    QDBusConnection(m_connectionName).send(message.createErrorReply(invalidArgs, text));
}
