#pragma once

#include <QDBusConnection>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <optional>

// The command line's side of org.freedesktop.Application: hands a request to the running app.
// A command-line process has nothing else to do meanwhile, so it waits for each answer, within
// a few seconds, still serving its own events (a service in the same process can answer).
class ApplicationClient
{
public:
    // milliseconds to wait for the app's answer
    static constexpr int replyTimeout = 5000;

    explicit ApplicationClient(const QDBusConnection &connection);

    [[nodiscard]] bool isAppRunning() const;

    // Each returns the error text, or nothing when the app took the request.
    std::optional<QString> activate() const;
    std::optional<QString> open(const QString &url) const;
    std::optional<QString> activateAction(const QString &action,
                                          const QVariantList &parameter = {}) const;

private:
    std::optional<QString> call(const QString &method, const QVariantList &arguments) const;

    QDBusConnection m_connection;
};
