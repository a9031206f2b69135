/*
 * Reads a shortcut command from the raw arguments and sends it as an ActivateAction call through
 * libdbus, so the command reaches a running app without starting Qt. `parse` accepts only what it
 * can send as is and returns nothing otherwise, leaving usage errors and every other command to
 * CommandLine. `sendTo` appends the call's three arguments: the action name, the "av" parameter
 * and an empty platform map. The views in a QuickRequest point into the argument strings, which
 * must outlive it.
 */
#include "quickrequest.h"

#include "applicationbus.h"

#include "intents/optionrawvalues.h"

#include <dbus/dbus.h>

#include <algorithm>

namespace {

template<std::size_t N>
bool isOneOf(std::string_view value, const std::array<std::string_view, N> &allowed)
{
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// "--name value" or "--name=value" when `argument` is option `name`; advances `i` past what it
// took. Nothing when it is another option or the value is missing.
std::optional<std::string_view> optionValue(std::span<const char *const> arguments, std::size_t &i,
                                            std::string_view name)
{
    // The size test keeps argument[name.size()] in range and stops "--contactX" from matching. `i`
    // moves only when the value is the next word.
    const std::string_view argument = arguments[i];
    if (argument == name) {
        if (i + 1 >= arguments.size()) {
            return std::nullopt;
        }
        return std::string_view(arguments[++i]);
    }
    if (argument.size() > name.size() && argument.starts_with(name) &&
        argument[name.size()] == '=') {
        return argument.substr(name.size() + 1);
    }
    return std::nullopt;
}

bool appendString(DBusMessageIter *iter, std::string_view value)
{
    // A string_view need not end in NUL, so the text is copied first. libdbus takes the address of
    // a char pointer and copies the bytes during the call.
    const std::string text(value);
    const char *data = text.c_str();
    return dbus_message_iter_append_basic(iter, DBUS_TYPE_STRING, &data);
}

// One "{sv}" entry with a string value.
bool appendOption(DBusMessageIter *map, std::string_view key, std::string_view value)
{
    DBusMessageIter entry;
    DBusMessageIter variant;
    // Each step runs only when the one before it worked, and the first failure makes the whole
    // entry false.
    return dbus_message_iter_open_container(map, DBUS_TYPE_DICT_ENTRY, nullptr, &entry) &&
           appendString(&entry, key) &&
           dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, DBUS_TYPE_STRING_AS_STRING,
                                            &variant) &&
           appendString(&variant, value) && dbus_message_iter_close_container(&entry, &variant) &&
           dbus_message_iter_close_container(map, &entry);
}

// The action's parameter, "av": empty, or the one map of the options given, as the full
// command sends it.
bool appendParameter(DBusMessageIter *iter, const QuickRequest &request)
{
    DBusMessageIter list;
    if (!dbus_message_iter_open_container(iter, DBUS_TYPE_ARRAY, DBUS_TYPE_VARIANT_AS_STRING,
                                          &list)) {
        return false;
    }
    bool ok = true;
    // With no options the array stays empty, which the app reads as the shortcut's defaults.
    // Otherwise its one variant holds an a{sv} with only the keys given, the form the service's
    // asMap accepts.
    if (!request.contact.empty() || !request.delay.empty()) {
        DBusMessageIter variant;
        DBusMessageIter map;
        ok = dbus_message_iter_open_container(&list, DBUS_TYPE_VARIANT, "a{sv}", &variant) &&
             dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "{sv}", &map) &&
             (request.contact.empty() || appendOption(&map, "contact", request.contact)) &&
             (request.delay.empty() || appendOption(&map, "delay", request.delay)) &&
             dbus_message_iter_close_container(&variant, &map) &&
             dbus_message_iter_close_container(&list, &variant);
    }
    // The list is closed before `ok` is looked at, so it is closed even when an entry failed.
    return dbus_message_iter_close_container(iter, &list) && ok;
}

} // namespace

std::optional<QuickRequest> QuickRequest::parse(std::span<const char *const> arguments)
{
    if (arguments.empty()) {
        return std::nullopt;
    }
    const std::string_view command = arguments[0];
    // These take no options, so any further word leaves the line to the full command.
    if (command == "emergency" || command == "cancel") {
        if (arguments.size() != 1) {
            return std::nullopt;
        }
        return QuickRequest{command == "emergency" ? ApplicationBus::emergencyAction
                                                   : ApplicationBus::cancelAction,
                            {},
                            {}};
    }
    if (command != "trigger") {
        return std::nullopt;
    }
    QuickRequest request{ApplicationBus::triggerAction, {}, {}};
    // Options may repeat, and the last one wins. A missing value, an unknown value or any other
    // word gives nothing.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (const auto contact = optionValue(arguments, i, "--contact")) {
            if (!isOneOf(*contact, OptionRawValues::contacts)) {
                return std::nullopt;
            }
            request.contact = *contact;
        } else if (const auto delay = optionValue(arguments, i, "--delay")) {
            if (!isOneOf(*delay, OptionRawValues::delays)) {
                return std::nullopt;
            }
            request.delay = *delay;
        } else {
            return std::nullopt;
        }
    }
    return request;
}

std::optional<std::string> QuickRequest::sendTo(const SessionBus &bus) const
{
    const SessionBus::Message message = SessionBus::appCall("ActivateAction");
    DBusMessageIter iter;
    // `iter` is set up only for a real message. The test of `message` below comes first, so `iter`
    // is never used otherwise.
    if (message) {
        dbus_message_iter_init_append(message.get(), &iter);
    }
    DBusMessageIter platformData;
    // libdbus append calls fail when they cannot allocate, so any failure here is reported as out
    // of memory.
    if (!message || !appendString(&iter, action) || !appendParameter(&iter, *this) ||
        !dbus_message_iter_open_container(&iter, DBUS_TYPE_ARRAY, "{sv}", &platformData) ||
        !dbus_message_iter_close_container(&iter, &platformData)) {
        return "out of memory";
    }
    return bus.send(message.get());
}
