#pragma once

#include "applicationrequests.h"
#include "sessionbus.h"

// ApplicationRequests on SessionBus, for the command: one private connection and one blocking
// call per request. A command runs a single request and exits, and Qt D-Bus's connection thread
// cost it more than the call itself.
class SessionBusClient final : public ApplicationRequests
{
public:
    // milliseconds to wait for the app's answer
    static constexpr int replyTimeout = SessionBus::replyTimeout;

    [[nodiscard]] bool isConnected() const { return m_bus.isConnected(); }

    [[nodiscard]] bool isAppRunning() const override;
    std::optional<QString> activate() const override;
    std::optional<QString> open(const QString &url) const override;
    std::optional<QString> activateAction(const QString &action,
                                          const QVariantList &parameter = {}) const override;

private:
    std::optional<QString> call(const char *method, const QVariantList &arguments) const;

    SessionBus m_bus;
};
