/*
 * Keeps notification requests in a table keyed by identifier and arms a RunLoop timer for each
 * whose fire date is still ahead. When a timer fires, the request moves to the delivered list, the
 * delegate (if any) picks presentation options, and the request goes to the presenter. The
 * presenter's signals come back to onActionInvoked and onClosed, which forward actions on
 * still-delivered notifications to the delegate and forget closed ones. Completions for add and
 * the get calls are posted to the run loop, so they run on a later turn.
 */
#include "usernotificationcenter.h"

#include "notificationpresenter.h"
#include "runloop.h"

#include <QPointer>

#include <algorithm>

UserNotificationCenter::UserNotificationCenter(RunLoop &runLoop, NotificationPresenter &presenter,
                                               QObject *parent)
    : QObject(parent)
    , m_runLoop(runLoop)
    , m_presenter(presenter)
{
    // Because this is the connection context, both connections end when the center is destroyed.
    connect(&m_presenter, &NotificationPresenter::actionInvoked, this,
            &UserNotificationCenter::onActionInvoked);
    connect(&m_presenter, &NotificationPresenter::closed, this, &UserNotificationCenter::onClosed);
}

UserNotificationCenter::~UserNotificationCenter() = default;

void UserNotificationCenter::requestAuthorization(int options,
                                                  std::function<void(bool granted)> completion)
{
    Q_UNUSED(options) // the desktop grants alerts, sounds and badges together or not at all
    m_presenter.requestPermission(
        [self = QPointer(this), completion = std::move(completion)](bool granted) {
            if (self) {
                self->m_status = granted ? NotificationAuthorizationStatus::Authorized
                                         : NotificationAuthorizationStatus::Denied;
            }
            if (completion) {
                completion(granted);
            }
        });
}

void UserNotificationCenter::getAuthorizationStatus(
    std::function<void(NotificationAuthorizationStatus)> completion)
{
    // The status is read when the query is made, not when the posted completion runs.
    m_runLoop.post([status = m_status, completion = std::move(completion)] { completion(status); });
}

void UserNotificationCenter::setNotificationCategories(
    const QList<NotificationCategory> &categories)
{
    m_categories = categories;
}

void UserNotificationCenter::add(const NotificationRequest &request,
                                 std::function<void(std::optional<QString> error)> completion)
{
    // Every outcome, error or success, reaches the caller through a posted call, so the completion
    // never runs before add returns.
    const auto answer = [this, completion = std::move(completion)](std::optional<QString> error) {
        if (completion) {
            m_runLoop.post([completion, error] { completion(error); });
        }
    };

    if (request.identifier.isEmpty()) {
        answer(QStringLiteral("A notification request needs an identifier"));
        return;
    }
    const QDateTime fireDate = request.trigger.fireDate();
    if (!fireDate.isValid()) {
        answer(QStringLiteral("Invalid calendar trigger %1-%2-%3 %4:%5:%6")
                   .arg(request.trigger.year)
                   .arg(request.trigger.month)
                   .arg(request.trigger.day)
                   .arg(request.trigger.hour)
                   .arg(request.trigger.minute)
                   .arg(request.trigger.second));
        return;
    }
    // Only an explicit denial refuses; a status not yet determined still lets the request be
    // added.
    if (m_status == NotificationAuthorizationStatus::Denied) {
        answer(QStringLiteral("Notifications are not allowed"));
        return;
    }

    // Adding an identifier that is already pending replaces it. Its timer is invalidated, and the
    // new request gets a fresh order, so it moves to the end of the pending list.
    removePendingNotificationRequests({request.identifier});
    Pending pending{request, nullptr, m_nextOrder++};
    // A trigger whose second has already passed stays pending and never fires. A backup counts
    // from the end of that second.
    const double untilSecond = double(m_runLoop.now().msecsTo(fireDate)) / 1000.0;
    // With a fire date 2.5 s ahead and a backup delay of 3, untilDue is 3.5 and the timer runs
    // after 6.5 s. A fire date 0.4 s past with a backup still gives 0.6 + 3 s. Without a backup it
    // gives -0.4 and no timer.
    const double untilDue = m_backupDelay ? untilSecond + 1.0 : untilSecond;
    if (untilDue > 0.0) {
        const double seconds = untilDue + m_backupDelay.value_or(0.0);
        pending.timer = m_runLoop.scheduleTimer(
            seconds, false, [self = QPointer(this), identifier = request.identifier] {
                if (self) {
                    self->deliver(identifier);
                }
            });
    }
    // A request without a timer is still stored and listed as pending.
    m_pending.insert(request.identifier, pending);
    answer(std::nullopt);
}

void UserNotificationCenter::removePendingNotificationRequests(const QStringList &identifiers)
{
    for (const QString &identifier : identifiers) {
        const auto it = m_pending.find(identifier);
        if (it == m_pending.end()) {
            continue;
        }
        if (it->timer) {
            it->timer->invalidate();
        }
        m_pending.erase(it);
    }
}

void UserNotificationCenter::removeAllDeliveredNotifications()
{
    // The list is emptied before withdrawing, so the loop walks its own copy even if withdraw
    // leads back into onClosed.
    const QList<DeliveredNotification> delivered = std::exchange(m_delivered, {});
    for (const DeliveredNotification &notification : delivered) {
        m_presenter.withdraw(notification.request.identifier);
    }
}

void UserNotificationCenter::getPendingNotificationRequests(
    std::function<void(QList<NotificationRequest>)> completion) const
{
    m_runLoop.post([requests = pendingNotificationRequests(), completion = std::move(completion)] {
        completion(requests);
    });
}

QList<NotificationRequest> UserNotificationCenter::pendingNotificationRequests() const
{
    QList<const Pending *> ordered;
    for (const Pending &pending : m_pending) {
        ordered.append(&pending);
    }
    // m_pending is keyed by identifier and iterates in no useful order; the order counter restores
    // the order in which requests were added.
    std::sort(ordered.begin(), ordered.end(),
              [](const Pending *a, const Pending *b) { return a->order < b->order; });
    QList<NotificationRequest> requests;
    for (const Pending *pending : ordered) {
        requests.append(pending->request);
    }
    return requests;
}

void UserNotificationCenter::deliver(const QString &identifier)
{
    const auto it = m_pending.find(identifier);
    if (it == m_pending.end()) {
        return;
    }
    const DeliveredNotification notification{it->request, m_runLoop.now()};
    // The request leaves the pending table before presentation, so removing pending requests no
    // longer affects it.
    m_pending.erase(it);
    // Delivering again under the same identifier replaces the earlier one.
    m_delivered.removeIf([&](const auto &d) { return d.request.identifier == identifier; });
    m_delivered.append(notification);

    if (!m_delegate) {
        // Without anyone to ask, a notification the user scheduled is still shown.
        present(notification, NotificationPresentationOption::Banner |
                                  NotificationPresentationOption::Sound |
                                  NotificationPresentationOption::Badge);
        return;
    }
    // The QPointer drops the delegate's answer if the center is gone by the time it arrives.
    m_delegate->willPresent(notification, [self = QPointer(this), notification](int options) {
        if (self) {
            self->present(notification, options);
        }
    });
}

void UserNotificationCenter::present(const DeliveredNotification &notification, int options)
{
    const NotificationContent &content = notification.request.content;
    if ((options & NotificationPresentationOption::Badge) && content.badge) {
        Q_EMIT badgeNumberRequested(*content.badge);
    }
    // With Badge alone the badge is set but nothing is shown.
    if (!(options & (NotificationPresentationOption::Banner | NotificationPresentationOption::List |
                     NotificationPresentationOption::Sound))) {
        return;
    }
    QList<NotificationAction> actions;
    // Actions come from the first category whose identifier matches; with no match the
    // notification is shown without actions.
    for (const NotificationCategory &category : std::as_const(m_categories)) {
        if (category.identifier == content.categoryIdentifier) {
            actions = category.actions;
            break;
        }
    }
    m_presenter.show(notification, actions, options);
}

void UserNotificationCenter::onActionInvoked(const QString &identifier,
                                             const QString &actionIdentifier)
{
    const auto it = std::find_if(m_delivered.cbegin(), m_delivered.cend(),
                                 [&](const auto &d) { return d.request.identifier == identifier; });
    // An action on a notification already closed or replaced, or one that arrives while no
    // delegate is set, is dropped; the delegate is given an empty completion.
    if (it == m_delivered.cend() || !m_delegate) {
        return;
    }
    m_delegate->didReceive({*it, actionIdentifier}, [] {});
}

void UserNotificationCenter::onClosed(const QString &identifier)
{
    m_delivered.removeIf([&](const auto &d) { return d.request.identifier == identifier; });
}
