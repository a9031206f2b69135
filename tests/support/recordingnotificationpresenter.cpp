/*
 * Permission requests queue their callbacks, which are answered in one batch with grants, either
 * at once or when the test calls answerPermissions. Shown notifications are stored together with
 * their actions and options.
 */
#include "recordingnotificationpresenter.h"

void RecordingNotificationPresenter::requestPermission(std::function<void(bool)> answer)
{
    ++permissionRequests;
    openPermissionRequests.append(std::move(answer));
    if (answerAtOnce) {
        answerPermissions();
    }
}

void RecordingNotificationPresenter::answerPermissions()
{
    // The queue is swapped out first, so an answer that asks again does not extend this loop.
    const auto answers = std::exchange(openPermissionRequests, {});
    for (const auto &answer : answers) {
        answer(grants);
    }
}

void RecordingNotificationPresenter::show(const DeliveredNotification &notification,
                                          const QList<NotificationAction> &actions,
                                          int presentationOptions)
{
    shown.append({notification, actions, presentationOptions});
}
