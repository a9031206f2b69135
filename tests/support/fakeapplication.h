#pragma once

#include "platform/application.h"

#include <QList>
#include <QMap>
#include <QUrl>

#include <limits>

// Application with settable state and remaining background time; it records background tasks
// and can expire them as the system would.
class FakeApplication final : public Application
{
    Q_OBJECT

public:
    struct Task {
        BackgroundTaskId id;
        QString name;
        std::function<void()> expirationHandler;
    };

    using Application::Application;

    [[nodiscard]] State state() const override { return m_state; }
    // Emits the lifecycle signals a real change would.
    void setState(State state);

    BackgroundTaskId beginBackgroundTask(const QString &name,
                                         std::function<void()> expirationHandler) override;
    void endBackgroundTask(BackgroundTaskId task) override;
    [[nodiscard]] double backgroundTimeRemaining() const override { return m_remaining; }
    void setBackgroundTimeRemaining(double seconds) { m_remaining = seconds; }

    void setBadgeNumber(int number) override;
    [[nodiscard]] int badgeNumber() const override { return m_badge; }

    [[nodiscard]] bool supportsAlternateIcons() const override { return m_supportsIcons; }
    [[nodiscard]] std::optional<QString> alternateIconName() const override { return m_icon; }
    void setAlternateIconName(const std::optional<QString> &name,
                              std::function<void(std::optional<QString>)> done) override;
    void openUrl(const QUrl &url, std::function<void(bool)> done) override;

    // Runs the expiration handler of a held task, as the system does when time runs out.
    void expire(BackgroundTaskId task);

    QMap<BackgroundTaskId, Task> activeTasks;
    QList<BackgroundTaskId> endedTasks;
    QList<int> badgeHistory;
    QList<QUrl> openedUrls;
    // What openUrl answers, as a desktop with nothing to open a link reports false.
    bool opensUrls = true;
    // Every alternate icon asked for, in order (none: the primary icon).
    QList<std::optional<QString>> iconRequests;
    bool m_supportsIcons = true;
    std::optional<QString> iconError;

private:
    State m_state = State::Active;
    double m_remaining = std::numeric_limits<double>::max();
    int m_badge = 0;
    std::optional<QString> m_icon;
    BackgroundTaskId m_nextTask = 1;
};
