/*
 * Turns the application's lifecycle into held background tasks. Entering the background or a
 * shortcut launch begins a task, keeps its id in one of two fields and posts a timed end on the
 * run loop, while coming back to the foreground or destroying the delegate ends both at once.
 * Every end, whether from the platform's expiry handler, the timer, the foreground or the
 * destructor, goes through endTask, which resets the field to invalidBackgroundTask. That reset
 * lets later ends find the field empty and do nothing.
 */
#include "appdelegate.h"

#include "notificationmanager.h"

#include "analytics/analyticsmanager.h"
#include "platform/log.h"
#include "platform/runloop.h"

#include <QPointer>

AppDelegate::AppDelegate(const Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
    // The connections use `this` as context, so Qt drops them when the delegate is destroyed;
    // lifecycle signals sent before construction are not seen.
    connect(&m_services.application, &Application::didEnterBackground, this,
            &AppDelegate::applicationDidEnterBackground);
    connect(&m_services.application, &Application::willEnterForeground, this,
            &AppDelegate::applicationWillEnterForeground);
}

AppDelegate::~AppDelegate()
{
    // A held task would otherwise keep the machine awake after we are gone.
    endTask(m_backgroundTask);
    endTask(m_shortcutBackgroundTask);
}

bool AppDelegate::didFinishLaunching(const LaunchOptions &options)
{
    // The function may be empty, and calling an empty std::function throws, hence the check.
    if (m_services.ensureCallManager) {
        m_services.ensureCallManager();
    }
    // Any activity type given at launch takes the shortcut grace period; unlike
    // continueUserActivity, no "Intent" test is made here.
    if (options.userActivityType) {
        startShortcutBackgroundTask();
    }
    m_services.notificationManager.clearBadge();
    if (m_services.analytics) {
        m_services.analytics->track(AnalyticsManager::EventType::appLaunch);
    }
    Log::line(QStringLiteral("✅ App démarrée et configurée"));
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    // Entering the background twice in a row must not leave the first task held for ever.
    endTask(m_backgroundTask);
    // The expiry handler holds a QPointer, so it does nothing once the delegate is gone; it ends
    // whatever task the field holds when it fires.
    const Application::BackgroundTaskId task =
        m_services.application.beginBackgroundTask(QString(), [self = QPointer(this)] {
            if (self) {
                self->endTask(self->m_backgroundTask);
            }
        });
    m_backgroundTask = task;
    // The timed end carries the id it was posted for. Example: background at 0 s (task A),
    // foreground at 5 s, background at 10 s (task B); A's end at 25 s finds B and leaves it, and B
    // ends at 35 s.
    m_services.runLoop.postAfter(backgroundGracePeriod, [self = QPointer(this), task] {
        if (self) {
            self->endTaskIfCurrent(self->m_backgroundTask, task);
        }
    });
    if (m_services.analytics) {
        m_services.analytics->track(AnalyticsManager::EventType::appBackground);
    }
}

void AppDelegate::applicationWillEnterForeground()
{
    endTask(m_backgroundTask);
    endTask(m_shortcutBackgroundTask);
    m_services.notificationManager.clearBadge();
    if (m_services.analytics) {
        m_services.analytics->track(AnalyticsManager::EventType::appForeground);
    }
}

bool AppDelegate::continueUserActivity(const QString &activityType)
{
    // The test is case-sensitive: "SomeIntent" qualifies, "someintent" does not.
    if (!activityType.contains(QStringLiteral("Intent"))) {
        return false;
    }
    startShortcutBackgroundTask();
    Log::line(QStringLiteral("📱 App lancée via Shortcuts"));
    if (m_services.analytics) {
        m_services.analytics->track(AnalyticsManager::EventType::shortcutUsed,
                                    {{QStringLiteral("activity_type"), activityType}});
    }
    return true;
}

void AppDelegate::didFailToRegisterForRemoteNotifications(const QString &error)
{
    Log::line(QStringLiteral("Failed to register for remote notifications: %1").arg(error));
}

void AppDelegate::startShortcutBackgroundTask()
{
    // While a shortcut task is held, a second launch or continuation neither begins a task nor
    // posts a timer, so the first timer's 10 s still bounds it.
    if (m_shortcutBackgroundTask != Application::invalidBackgroundTask) {
        return;
    }
    const Application::BackgroundTaskId task =
        m_services.application.beginBackgroundTask(QString(), [self = QPointer(this)] {
            if (self) {
                self->endTask(self->m_shortcutBackgroundTask);
            }
        });
    m_shortcutBackgroundTask = task;
    m_services.runLoop.postAfter(shortcutGracePeriod, [self = QPointer(this), task] {
        if (self) {
            self->endTaskIfCurrent(self->m_shortcutBackgroundTask, task);
        }
    });
}

void AppDelegate::endTask(Application::BackgroundTaskId &field)
{
    // An empty field makes the call a no-op, so the destructor and foreground may end tasks the
    // timers already ended.
    if (field == Application::invalidBackgroundTask) {
        return;
    }
    m_services.application.endBackgroundTask(field);
    field = Application::invalidBackgroundTask;
}

void AppDelegate::endTaskIfCurrent(Application::BackgroundTaskId &field,
                                   Application::BackgroundTaskId task)
{
    if (field == task) {
        endTask(field);
    }
}
