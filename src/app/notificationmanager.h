#pragma once

#include "platform/usernotificationcenter.h"

#include <QObject>

#include <functional>

class AnalyticsManager;
class Application;
class RunLoop;

// The application's side of the local notification center: permission, how a notification is
// shown while the window is up, responses, and the badge.
class NotificationManager : public QObject, public UserNotificationCenterDelegate
{
    Q_OBJECT
    Q_PROPERTY(bool isAuthorized READ isAuthorized NOTIFY isAuthorizedChanged)

public:
    // Becomes the center's delegate and asks for the current permission. `analytics` may be
    // null: nothing is recorded then.
    NotificationManager(UserNotificationCenter &center, Application &application, RunLoop &runLoop,
                        AnalyticsManager *analytics = nullptr, QObject *parent = nullptr);
    ~NotificationManager() override;

    [[nodiscard]] bool isAuthorized() const { return m_isAuthorized; }
    [[nodiscard]] UserNotificationCenter &notificationCenter() const { return m_center; }

    // The completion runs on the main queue, never inside this call.
    void requestAuthorization(std::function<void(bool granted)> completion);
    // Badge to zero, delivered notifications gone, and pending requests that would set a badge
    // removed; done on the main queue.
    void clearBadge();

    // UserNotificationCenterDelegate
    void willPresent(const DeliveredNotification &notification,
                     std::function<void(int presentationOptions)> completion) override;
    // A response only brings the application forward; the call's own timer does the rest.
    void didReceive(const NotificationResponse &response,
                    std::function<void()> completion) override;

Q_SIGNALS:
    void isAuthorizedChanged();

private:
    void setAuthorized(bool authorized);

    UserNotificationCenter &m_center;
    Application &m_application;
    RunLoop &m_runLoop;
    AnalyticsManager *m_analytics;
    bool m_isAuthorized = false;
};
