#pragma once

#include <QString>
#include <QVariantList>

#include <optional>

// The requests a command hands to the running app over org.freedesktop.Application. Each
// returns the app's error text, or nothing when the app took the request.
class ApplicationRequests
{
public:
    virtual ~ApplicationRequests() = default;

    [[nodiscard]] virtual bool isAppRunning() const = 0;
    virtual std::optional<QString> activate() const = 0;
    virtual std::optional<QString> open(const QString &url) const = 0;
    virtual std::optional<QString> activateAction(const QString &action,
                                                  const QVariantList &parameter = {}) const = 0;
};
