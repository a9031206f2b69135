/*
 * Connects the application to the local notification center as its delegate, tracking permission
 * in m_isAuthorized and emitting isAuthorizedChanged only on a real change. The constructor
 * registers the delegate and asks for the current status; the destructor unregisters only if it is
 * still the delegate. Asynchronous answers capture a QPointer and do nothing to the manager once
 * it is gone.
 */
#include "notificationmanager.h"

#include "analytics/analyticsmanager.h"
#include "platform/application.h"
#include "platform/runloop.h"

#include <QPointer>

NotificationManager::NotificationManager(UserNotificationCenter &center, Application &application,
                                         RunLoop &runLoop, AnalyticsManager *analytics,
                                         QObject *parent)
    : QObject(parent)
    , m_center(center)
    , m_application(application)
    , m_runLoop(runLoop)
    , m_analytics(analytics)
{
    m_center.setDelegate(this);
    // The center already answers on the main queue; a further hop would let this first answer
    // land after a permission answer given meanwhile.
    m_center.getAuthorizationStatus(
        [self = QPointer(this)](NotificationAuthorizationStatus status) {
            if (self) {
                self->setAuthorized(status == NotificationAuthorizationStatus::Authorized);
            }
        });
}

NotificationManager::~NotificationManager()
{
    // The center outlives us in tests; it must not call a delegate that is gone.
    if (m_center.delegate() == this) {
        m_center.setDelegate(nullptr);
    }
}

void NotificationManager::setAuthorized(bool authorized)
{
    if (m_isAuthorized == authorized) {
        return;
    }
    m_isAuthorized = authorized;
    Q_EMIT isAuthorizedChanged();
}

void NotificationManager::requestAuthorization(std::function<void(bool granted)> completion)
{
    m_center.requestAuthorization(
        NotificationAuthorizationOption::Alert | NotificationAuthorizationOption::Badge |
            NotificationAuthorizationOption::Sound,
        // The caller hears the answer even if the manager is gone by then.
        [self = QPointer(this), runLoop = &m_runLoop,
         completion = std::move(completion)](bool granted) {
            // Posting keeps the completion out of requestAuthorization even if the center answers
            // at once; the run loop is captured as a pointer and must outlive the pending request.
            runLoop->post([self, granted, completion] {
                if (self) {
                    self->setAuthorized(granted);
                }
                // An empty std::function is allowed and skipped.
                if (completion) {
                    completion(granted);
                }
            });
        });
}

void NotificationManager::clearBadge()
{
    // All clearing waits for the run loop and is dropped if the manager is destroyed first.
    m_runLoop.post([self = QPointer(this)] {
        if (!self) {
            return;
        }
        self->m_application.setBadgeNumber(0);
        self->m_center.removeAllDeliveredNotifications();
        self->m_center.getPendingNotificationRequests(
            [self](const QList<NotificationRequest> &requests) {
                // The pending list arrives through another callback, so the manager is checked
                // again.
                if (!self) {
                    return;
                }
                QStringList withBadge;
                for (const NotificationRequest &request : requests) {
                    if (request.content.badge) {
                        withBadge.append(request.identifier);
                    }
                }
                // For example, of three pending requests with two carrying a badge, the two
                // identifiers are removed in one call; with none, no call is made.
                if (!withBadge.isEmpty()) {
                    self->m_center.removePendingNotificationRequests(withBadge);
                }
            });
    });
}

void NotificationManager::willPresent(const DeliveredNotification &notification,
                                      std::function<void(int presentationOptions)> completion)
{
    // Every notification is shown with banner, sound and badge regardless of its content.
    Q_UNUSED(notification)
    completion(NotificationPresentationOption::Banner | NotificationPresentationOption::Sound |
               NotificationPresentationOption::Badge);
}

void NotificationManager::didReceive(const NotificationResponse &response,
                                     std::function<void()> completion)
{
    if (m_analytics) {
        m_analytics->track(AnalyticsManager::EventType::notificationTapped,
                           {{QStringLiteral("action"), response.actionIdentifier}});
    }
    // The completion runs synchronously, after the optional tracking.
    completion();
}
