/*
 * Sends one request to the running app over libdbus by turning Qt values into a D-Bus message
 * body. activate, open and activateAction each pack their arguments into a QVariantList and pass
 * it to call(), which gets a message from SessionBus::appCall, appends each argument through
 * appendArgument, then hands the message to m_bus.send. appendArgument, appendMap and
 * appendVariant write into a shared DBusMessageIter by opening a container, filling it and closing
 * it, recursing for nested maps. Every request returns std::nullopt when it went out and otherwise
 * a readable error text.
 */
#include "sessionbusclient.h"

#include <QStringList>
#include <QVariantMap>

#include <dbus/dbus.h>

namespace {

bool appendString(DBusMessageIter *iter, const QString &value)
{
    // The QByteArray holds the UTF-8 bytes and must outlive the append call, which reads through
    // the pointer.
    const QByteArray utf8 = value.toUtf8();
    const char *data = utf8.constData();
    // For string types libdbus takes the address of the char pointer, not the pointer itself.
    return dbus_message_iter_append_basic(iter, DBUS_TYPE_STRING, &data);
}

// Declared ahead because appendMap and appendVariant call each other: a variant may hold a map
// whose values are variants again.
bool appendVariant(DBusMessageIter *iter, const QVariant &value);

// a{sv}
bool appendMap(DBusMessageIter *iter, const QVariantMap &map)
{
    DBusMessageIter array;
    if (!dbus_message_iter_open_container(iter, DBUS_TYPE_ARRAY, "{sv}", &array)) {
        return false;
    }
    bool ok = true;
    // The loop stops at the first entry that fails; the chained && skips that entry's remaining
    // steps.
    for (auto it = map.cbegin(); ok && it != map.cend(); ++it) {
        DBusMessageIter entry;
        ok = dbus_message_iter_open_container(&array, DBUS_TYPE_DICT_ENTRY, nullptr, &entry) &&
             appendString(&entry, it.key()) && appendVariant(&entry, it.value()) &&
             dbus_message_iter_close_container(&array, &entry);
    }
    // The array is closed first and even after a failure; the result is false if the close or any
    // entry failed.
    return dbus_message_iter_close_container(iter, &array) && ok;
}

// A value inside a variant ("v"): the types a request carries.
bool appendVariant(DBusMessageIter *iter, const QVariant &value)
{
    const char *signature = nullptr;
    // Only string, int, bool and nested map are accepted; any other type, such as a double or a
    // list, returns false before a variant container is opened.
    switch (value.typeId()) {
    case QMetaType::QString:
        signature = DBUS_TYPE_STRING_AS_STRING;
        break;
    case QMetaType::Int:
        signature = DBUS_TYPE_INT32_AS_STRING;
        break;
    case QMetaType::Bool:
        signature = DBUS_TYPE_BOOLEAN_AS_STRING;
        break;
    case QMetaType::QVariantMap:
        signature = "a{sv}";
        break;
    default:
        return false;
    }
    DBusMessageIter variant;
    if (!dbus_message_iter_open_container(iter, DBUS_TYPE_VARIANT, signature, &variant)) {
        return false;
    }
    bool ok = false;
    // The default branch here is reached only for QVariantMap, since every other unsupported type
    // returned above.
    switch (value.typeId()) {
    case QMetaType::QString:
        ok = appendString(&variant, value.toString());
        break;
    case QMetaType::Int: {
        const dbus_int32_t number = value.toInt();
        ok = dbus_message_iter_append_basic(&variant, DBUS_TYPE_INT32, &number);
        break;
    }
    case QMetaType::Bool: {
        // dbus_bool_t is libdbus's 32-bit boolean, so the Qt bool is converted rather than passed
        // directly.
        const dbus_bool_t flag = value.toBool() ? TRUE : FALSE;
        ok = dbus_message_iter_append_basic(&variant, DBUS_TYPE_BOOLEAN, &flag);
        break;
    }
    default:
        ok = appendMap(&variant, value.toMap());
        break;
    }
    // The variant is closed whether or not its content was written.
    return dbus_message_iter_close_container(iter, &variant) && ok;
}

// One argument of a request: a string, a list of strings (as), a map (a{sv}) or a list of
// values (av).
bool appendArgument(DBusMessageIter *iter, const QVariant &argument)
{
    // A top-level string or string list goes unwrapped (s, as), a map becomes a{sv}, and a list
    // becomes av with each item in its own variant; for example, a list holding 5 becomes an array
    // with one variant holding int32 5.
    switch (argument.typeId()) {
    case QMetaType::QString:
        return appendString(iter, argument.toString());
    case QMetaType::QStringList: {
        DBusMessageIter array;
        if (!dbus_message_iter_open_container(iter, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING_AS_STRING,
                                              &array)) {
            return false;
        }
        bool ok = true;
        for (const QString &item : argument.toStringList()) {
            // After a failure the remaining items are skipped, though the loop still walks the
            // list.
            ok = ok && appendString(&array, item);
        }
        return dbus_message_iter_close_container(iter, &array) && ok;
    }
    case QMetaType::QVariantMap:
        return appendMap(iter, argument.toMap());
    case QMetaType::QVariantList: {
        DBusMessageIter array;
        if (!dbus_message_iter_open_container(iter, DBUS_TYPE_ARRAY, DBUS_TYPE_VARIANT_AS_STRING,
                                              &array)) {
            return false;
        }
        bool ok = true;
        for (const QVariant &item : argument.toList()) {
            ok = ok && appendVariant(&array, item);
        }
        return dbus_message_iter_close_container(iter, &array) && ok;
    }
    // A top-level int or bool is rejected: these only travel inside a variant.
    default:
        return false;
    }
}

} // namespace

bool SessionBusClient::isAppRunning() const
{
    return m_bus.isAppRunning();
}

std::optional<QString> SessionBusClient::activate() const
{
    // One empty a{sv} argument.
    return call("Activate", {QVariantMap()});
}

std::optional<QString> SessionBusClient::open(const QString &url) const
{
    // Body signature asa{sv}: a one-element string list, then an empty map.
    return call("Open", {QStringList{url}, QVariantMap()});
}

std::optional<QString> SessionBusClient::activateAction(const QString &action,
                                                        const QVariantList &parameter) const
{
    // Wrapping the list in QVariant keeps its QVariantList type, so appendArgument writes it as
    // av; an empty parameter sends an empty array.
    return call("ActivateAction", {action, QVariant(parameter), QVariantMap()});
}

std::optional<QString> SessionBusClient::call(const char *method,
                                              const QVariantList &arguments) const
{
    const SessionBus::Message message = SessionBus::appCall(method);
    // A null message from appCall is treated as an allocation failure.
    if (!message) {
        return QStringLiteral("out of memory");
    }
    DBusMessageIter iter;
    dbus_message_iter_init_append(message.get(), &iter);
    for (const QVariant &argument : arguments) {
        if (!appendArgument(&iter, argument)) {
            // The first argument that cannot be written ends the request before anything is sent,
            // and the error names its Qt type.
            return QStringLiteral("a request argument cannot be sent: %1")
                .arg(QString::fromLatin1(argument.typeName()));
        }
    }
    // send returns an error text when the call fails.
    if (const auto error = m_bus.send(message.get())) {
        return QString::fromStdString(*error);
    }
    return std::nullopt;
}
