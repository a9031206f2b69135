#pragma once

#include "applicationrequests.h"

struct DBusConnection;

// ApplicationRequests on libdbus, for the `calvento` command: one private connection and one
// blocking call per request, with no thread or event loop of its own. A command runs a single
// request and exits, and Qt D-Bus's connection thread cost it more than the call itself.
// Not for a process that serves the bus itself: nothing is dispatched while a call waits.
class SessionBusClient final : public ApplicationRequests
{
public:
    // milliseconds to wait for the app's answer
    static constexpr int replyTimeout = 5000;

    SessionBusClient();
    ~SessionBusClient() override;
    SessionBusClient(const SessionBusClient &) = delete;
    SessionBusClient &operator=(const SessionBusClient &) = delete;

    [[nodiscard]] bool isConnected() const { return m_connection != nullptr; }

    [[nodiscard]] bool isAppRunning() const override;
    std::optional<QString> activate() const override;
    std::optional<QString> open(const QString &url) const override;
    std::optional<QString> activateAction(const QString &action,
                                          const QVariantList &parameter = {}) const override;

private:
    std::optional<QString> call(const char *method, const QVariantList &arguments) const;

    DBusConnection *m_connection = nullptr;
};
