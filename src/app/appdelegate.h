#pragma once

#include "platform/application.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class AnalyticsManager;
class NotificationManager;
class RunLoop;

// The application's lifecycle: launch, leaving the screen and coming back, and being continued
// from a shortcut. It buys the process a little extra background time on each and clears the
// badge when the user comes back.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    struct LaunchOptions {
        // Set when the process was started to continue an activity, such as a shortcut.
        std::optional<QString> userActivityType;
    };

    struct Services {
        Application &application;
        RunLoop &runLoop;
        NotificationManager &notificationManager;
        // Builds the call engine at launch, after the start-up audio setting, so that the
        // engine's voice-call setting is the one that holds. May be empty.
        std::function<void()> ensureCallManager;
        // May be null: nothing is recorded then.
        AnalyticsManager *analytics = nullptr;
    };

    // seconds of extra time kept after leaving the screen
    static constexpr double backgroundGracePeriod = 25.0;
    // seconds of extra time kept after a shortcut launch or continuation
    static constexpr double shortcutGracePeriod = 10.0;

    // Follows the application's lifecycle signals from here on.
    explicit AppDelegate(const Services &services, QObject *parent = nullptr);
    ~AppDelegate() override;

    bool didFinishLaunching(const LaunchOptions &options = {});
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    // True, and extra time taken, for a shortcut activity (its type contains "Intent").
    bool continueUserActivity(const QString &activityType);
    void didFailToRegisterForRemoteNotifications(const QString &error);

    [[nodiscard]] Application::BackgroundTaskId backgroundTask() const { return m_backgroundTask; }
    [[nodiscard]] Application::BackgroundTaskId shortcutBackgroundTask() const
    {
        return m_shortcutBackgroundTask;
    }

private:
    void startShortcutBackgroundTask();
    // Ends the task held in `field`, if any, and marks the field empty.
    void endTask(Application::BackgroundTaskId &field);
    // Ends the task in `field` only if it is still `task`, so that work queued for an earlier
    // task never cuts a later one short.
    void endTaskIfCurrent(Application::BackgroundTaskId &field, Application::BackgroundTaskId task);

    Services m_services;
    Application::BackgroundTaskId m_backgroundTask = Application::invalidBackgroundTask;
    Application::BackgroundTaskId m_shortcutBackgroundTask = Application::invalidBackgroundTask;
};
