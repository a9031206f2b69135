#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// The application as the system sees it: its state, background execution, badge, icon and the
// links it hands on. Lifecycle changes arrive as signals, each once per change.
class Application : public QObject
{
    Q_OBJECT

public:
    using BackgroundTaskId = quint64;
    static constexpr BackgroundTaskId invalidBackgroundTask = 0;

    enum class State { Active, Inactive, Background };
    Q_ENUM(State)

    using QObject::QObject;

    [[nodiscard]] virtual State state() const = 0;

    // The expiration handler runs (on the main thread) only if the system takes the time back.
    virtual BackgroundTaskId beginBackgroundTask(const QString &name,
                                                 std::function<void()> expirationHandler) = 0;
    virtual void endBackgroundTask(BackgroundTaskId task) = 0;
    // Seconds the process may still run in the background; huge while in the foreground.
    [[nodiscard]] virtual double backgroundTimeRemaining() const = 0;

    virtual void setBadgeNumber(int number) = 0;
    [[nodiscard]] virtual int badgeNumber() const = 0;

    [[nodiscard]] virtual bool supportsAlternateIcons() const = 0;
    // No name: the primary icon.
    [[nodiscard]] virtual std::optional<QString> alternateIconName() const = 0;
    virtual void setAlternateIconName(const std::optional<QString> &name,
                                      std::function<void(std::optional<QString> error)> done) = 0;

    virtual void openUrl(const QUrl &url, std::function<void(bool opened)> done = {}) = 0;

Q_SIGNALS:
    void didBecomeActive();
    void willResignActive();
    void didEnterBackground();
    void willEnterForeground();
};
