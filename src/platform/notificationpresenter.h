#pragma once

#include "usernotificationtypes.h"

#include <QObject>

#include <functional>

// Shows delivered notifications to the user (on Linux: the desktop's notification server) and
// reports what the user did with them.
class NotificationPresenter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether notifications can be shown at all; answered later, on the main thread.
    virtual void requestPermission(std::function<void(bool granted)> answer) = 0;
    virtual void show(const DeliveredNotification &notification,
                      const QList<NotificationAction> &actions, int presentationOptions) = 0;
    virtual void withdraw(const QString &identifier) = 0;

Q_SIGNALS:
    // `actionIdentifier` is one of the shown actions, or "default" for a plain click.
    void actionInvoked(const QString &identifier, const QString &actionIdentifier);
    void closed(const QString &identifier);
};
