/*
 * Owns one private session-bus connection for the command's blocking calls to the app. When the
 * connection cannot be made, the object stays usable: it reports no app, and each send fails with
 * "no session bus".
 */
#include "sessionbus.h"

#include "applicationbus.h"

#include <dbus/dbus.h>

void SessionBus::MessageUnref::operator()(DBusMessage *message) const
{
    dbus_message_unref(message);
}

SessionBus::SessionBus()
{
    DBusError error;
    dbus_error_init(&error);
    // Private: closing it is ours to do, and the process is not ended when the bus goes away.
    m_connection = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (!m_connection) {
        // The error's text is dropped; isConnected tells the caller what happened.
        dbus_error_free(&error);
        return;
    }
    dbus_connection_set_exit_on_disconnect(m_connection, FALSE);
}

SessionBus::~SessionBus()
{
    // A private connection must be closed before its last reference goes.
    if (m_connection) {
        dbus_connection_close(m_connection);
        dbus_connection_unref(m_connection);
    }
}

bool SessionBus::isAppRunning() const
{
    if (!m_connection) {
        return false;
    }
    DBusError error;
    dbus_error_init(&error);
    // A failed query returns false, so the app counts as not running.
    const bool running = dbus_bus_name_has_owner(m_connection, ApplicationBus::serviceName, &error);
    dbus_error_free(&error);
    return running;
}

SessionBus::Message SessionBus::appCall(const char *method)
{
    return Message(dbus_message_new_method_call(ApplicationBus::serviceName,
                                                ApplicationBus::objectPath,
                                                ApplicationBus::interfaceName, method));
}

std::optional<std::string> SessionBus::send(DBusMessage *message) const
{
    if (!m_connection) {
        return "no session bus";
    }
    DBusError error;
    dbus_error_init(&error);
    // Blocks for up to replyTimeout ms. An error reply, a timeout and a lost bus all give no reply
    // and fill `error`.
    const Message reply(
        dbus_connection_send_with_reply_and_block(m_connection, message, replyTimeout, &error));
    if (reply) {
        return std::nullopt;
    }
    std::string text = error.message ? error.message : (error.name ? error.name : "no answer");
    dbus_error_free(&error);
    return text;
}
