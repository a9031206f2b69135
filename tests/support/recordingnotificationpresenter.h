#pragma once

#include "platform/notificationpresenter.h"

#include <QStringList>

// Shows nothing: records what the center shows and withdraws, and lets the test act as the
// user on a shown notification.
class RecordingNotificationPresenter final : public NotificationPresenter
{
    Q_OBJECT

public:
    struct Shown {
        DeliveredNotification notification;
        QList<NotificationAction> actions;
        int options;
    };

    using NotificationPresenter::NotificationPresenter;

    void requestPermission(std::function<void(bool)> answer) override;
    void show(const DeliveredNotification &notification, const QList<NotificationAction> &actions,
              int presentationOptions) override;
    void withdraw(const QString &identifier) override { withdrawn.append(identifier); }

    void invoke(const QString &identifier, const QString &actionIdentifier)
    {
        Q_EMIT actionInvoked(identifier, actionIdentifier);
    }
    void dismiss(const QString &identifier) { Q_EMIT closed(identifier); }

    // The answer to permission requests; asked permissions are answered when the test calls
    // `answerPermissions` unless `answerAtOnce` is set.
    bool grants = true;
    bool answerAtOnce = true;
    int permissionRequests = 0;
    QList<std::function<void(bool)>> openPermissionRequests;
    void answerPermissions();

    QList<Shown> shown;
    QStringList withdrawn;
};
