#pragma once

#include "applicationrequests.h"

#include <QDBusConnection>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <optional>

// Hands a request to the running app through Qt D-Bus, still serving this process's events while
// it waits for the answer (a service in the same process can answer). The app uses it when a
// second instance starts; the `calvento` command speaks libdbus directly (SessionBusClient).
class ApplicationClient final : public ApplicationRequests
{
public:
    // milliseconds to wait for the app's answer
    static constexpr int replyTimeout = 5000;

    explicit ApplicationClient(const QDBusConnection &connection);

    [[nodiscard]] bool isAppRunning() const override;

    std::optional<QString> activate() const override;
    std::optional<QString> open(const QString &url) const override;
    std::optional<QString> activateAction(const QString &action,
                                          const QVariantList &parameter = {}) const override;

private:
    std::optional<QString> call(const QString &method, const QVariantList &arguments) const;

    QDBusConnection m_connection;
};
