#pragma once

#include "usernotificationtypes.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class NotificationPresenter;
class RunLoop;
class RunLoopTimer;

class UserNotificationCenterDelegate
{
public:
    virtual ~UserNotificationCenterDelegate() = default;
    // How to show a notification that has just been delivered (NotificationPresentationOption).
    virtual void willPresent(const DeliveredNotification &notification,
                             std::function<void(int presentationOptions)> completion) = 0;
    virtual void didReceive(const NotificationResponse &response,
                            std::function<void()> completion) = 0;
};

// The application's local notification center: pending requests wait for their calendar trigger
// on the RunLoop; a delivered one is shown through the presenter as the delegate asks. Every
// answer arrives later, on the main queue, never inside the call that asked.
class UserNotificationCenter : public QObject
{
    Q_OBJECT

public:
    // The action identifier of a plain click on a notification.
    static inline const QString defaultActionIdentifier = QStringLiteral("default");

    UserNotificationCenter(RunLoop &runLoop, NotificationPresenter &presenter,
                           QObject *parent = nullptr);
    ~UserNotificationCenter() override;

    void requestAuthorization(int options, std::function<void(bool granted)> completion);
    void getAuthorizationStatus(std::function<void(NotificationAuthorizationStatus)> completion);
    [[nodiscard]] NotificationAuthorizationStatus authorizationStatus() const { return m_status; }

    void setDelegate(UserNotificationCenterDelegate *delegate) { m_delegate = delegate; }
    [[nodiscard]] UserNotificationCenterDelegate *delegate() const { return m_delegate; }

    // Replaces all categories.
    void setNotificationCategories(const QList<NotificationCategory> &categories);
    [[nodiscard]] QList<NotificationCategory> notificationCategories() const
    {
        return m_categories;
    }

    // A pending request with the same identifier is replaced. The completion gets the error text,
    // if any.
    void add(const NotificationRequest &request,
             std::function<void(std::optional<QString> error)> completion = {});
    // Seconds a due calendar request waits once its trigger's second has wholly passed (the
    // trigger rounded up). Unset, it is delivered as that second begins, as a phone does. On
    // Linux a calendar request only ever backs up a timer of this same process, which must come
    // first, so the application sets it.
    void setBackupDelay(std::optional<double> seconds) { m_backupDelay = seconds; }

    // Identifiers that match no pending request are ignored.
    void removePendingNotificationRequests(const QStringList &identifiers);
    void removeAllDeliveredNotifications();
    void getPendingNotificationRequests(
        std::function<void(QList<NotificationRequest>)> completion) const;

    // In the order they were added.
    [[nodiscard]] QList<NotificationRequest> pendingNotificationRequests() const;
    [[nodiscard]] QList<DeliveredNotification> deliveredNotifications() const
    {
        return m_delivered;
    }

Q_SIGNALS:
    // A delivered notification asks for the application's badge to show this number.
    void badgeNumberRequested(int number);

private:
    struct Pending {
        NotificationRequest request;
        std::shared_ptr<RunLoopTimer> timer;
        quint64 order;
    };

    void deliver(const QString &identifier);
    void present(const DeliveredNotification &notification, int options);
    void onActionInvoked(const QString &identifier, const QString &actionIdentifier);
    void onClosed(const QString &identifier);

    RunLoop &m_runLoop;
    NotificationPresenter &m_presenter;
    UserNotificationCenterDelegate *m_delegate = nullptr;
    NotificationAuthorizationStatus m_status = NotificationAuthorizationStatus::NotDetermined;
    QList<NotificationCategory> m_categories;
    QHash<QString, Pending> m_pending;
    QList<DeliveredNotification> m_delivered;
    quint64 m_nextOrder = 0;
    std::optional<double> m_backupDelay;
};
