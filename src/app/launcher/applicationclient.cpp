/*
 * Sends requests to the app as blocking method calls on its org.freedesktop.Application interface.
 * Each public method packs its arguments in the order that interface expects and passes them to
 * call, which returns nullopt on success and the error text otherwise.
 */
#include "applicationclient.h"

#include "applicationservice.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

ApplicationClient::ApplicationClient(const QDBusConnection &connection)
    : m_connection(connection)
{
}

bool ApplicationClient::isAppRunning() const
{
    if (!m_connection.isConnected()) {
        return false;
    }
    // A reply that is not valid, such as a failed bus query, counts as not running.
    const auto reply =
        m_connection.interface()->isServiceRegistered(ApplicationService::serviceName);
    return reply.isValid() && reply.value();
}

std::optional<QString> ApplicationClient::activate() const
{
    // Activate takes only the platform-data dictionary, sent empty.
    return call(QStringLiteral("Activate"), {QVariantMap()});
}

std::optional<QString> ApplicationClient::open(const QString &url) const
{
    // One URL is sent per call, in the list of URIs that Open takes.
    return call(QStringLiteral("Open"), {QStringList{url}, QVariantMap()});
}

std::optional<QString> ApplicationClient::activateAction(const QString &action,
                                                         const QVariantList &parameter) const
{
    // "av": every element travels inside a variant.
    QVariantList wrapped;
    for (const QVariant &value : parameter) {
        // Example: {"x", 5} becomes two QDBusVariant values, so the bus sees a variant array
        // rather than a string and an int.
        wrapped.append(QVariant::fromValue(QDBusVariant(value)));
    }
    return call(QStringLiteral("ActivateAction"), {action, wrapped, QVariantMap()});
}

std::optional<QString> ApplicationClient::call(const QString &method,
                                               const QVariantList &arguments) const
{
    // Without a connection, nothing is sent and the reason is returned as the error.
    if (!m_connection.isConnected()) {
        return QStringLiteral("no session bus");
    }
    QDBusMessage message = QDBusMessage::createMethodCall(
        ApplicationService::serviceName, ApplicationService::objectPath,
        ApplicationService::interfaceName, method);
    message.setArguments(arguments);
    // The wait ends after replyTimeout (5000 ms); a timeout comes back as an error reply.
    const QDBusMessage reply = m_connection.call(message, QDBus::BlockWithGui, replyTimeout);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        // The human-readable message is preferred; an error with an empty message still yields its
        // name, so failure is never reported as nullopt.
        return reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
    }
    return std::nullopt;
}
