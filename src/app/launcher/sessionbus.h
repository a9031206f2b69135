#pragma once

#include <memory>
#include <optional>
#include <string>

struct DBusConnection;
struct DBusMessage;

// A private libdbus connection to the session bus that makes blocking calls to the app, with no
// thread or event loop of its own. Plain C++: the command's way to a running app starts no Qt.
// Not for a process that serves the bus itself: nothing is dispatched while a call waits.
class SessionBus
{
public:
    // milliseconds to wait for the app's answer
    static constexpr int replyTimeout = 5000;

    struct MessageUnref {
        void operator()(DBusMessage *message) const;
    };
    using Message = std::unique_ptr<DBusMessage, MessageUnref>;

    SessionBus();
    ~SessionBus();
    SessionBus(const SessionBus &) = delete;
    SessionBus &operator=(const SessionBus &) = delete;

    [[nodiscard]] bool isConnected() const { return m_connection != nullptr; }
    // Whether the app holds its name on the bus.
    [[nodiscard]] bool isAppRunning() const;

    // A call of `method` on the app's org.freedesktop.Application, for the caller to append its
    // arguments to; nothing when out of memory.
    [[nodiscard]] static Message appCall(const char *method);
    // Sends `message` and waits for the answer: the error's text, or nothing when the app took it.
    [[nodiscard]] std::optional<std::string> send(DBusMessage *message) const;

private:
    DBusConnection *m_connection = nullptr;
};
