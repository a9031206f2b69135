#include "desktopnotificationpresenter.h"

#include "platform/log.h"
#include "platform/usernotificationcenter.h"

#include "notificationsproxy.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QVariantMap>

namespace {

// Freedesktop urgency levels, sent as a byte.
constexpr uchar normalUrgency = 1;
// Let the server decide how long the notification stays.
constexpr int serverDefaultTimeout = -1;
// The freedesktop sound theme's name for the sound of a new message.
const QString defaultSoundName = QStringLiteral("message-new-instant");
const QString plainClickLabel = QStringLiteral("Open");

} // namespace

DesktopNotificationPresenter::DesktopNotificationPresenter(const QDBusConnection &bus,
                                                           QObject *parent)
    : NotificationPresenter(parent)
    , m_bus(bus)
    , m_server(new OrgFreedesktopNotificationsInterface(serviceName, objectPath, m_bus, this))
{
    if (!m_bus.isConnected()) {
        return;
    }
    // The proxy subscribes by the well-known name, which makes the bus library accept these
    // signals only from the name's current owner, so another client cannot fake a user's answer.
    connect(m_server, &OrgFreedesktopNotificationsInterface::ActionInvoked, this,
            &DesktopNotificationPresenter::onActionInvoked);
    connect(m_server, &OrgFreedesktopNotificationsInterface::ActivationToken, this,
            &DesktopNotificationPresenter::onActivationToken);
    connect(m_server, &OrgFreedesktopNotificationsInterface::NotificationClosed, this,
            &DesktopNotificationPresenter::onNotificationClosed);
    auto *watcher =
        new QDBusServiceWatcher(serviceName, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &DesktopNotificationPresenter::onServerOwnerChanged);
}

DesktopNotificationPresenter::~DesktopNotificationPresenter() = default;

void DesktopNotificationPresenter::requestPermission(std::function<void(bool granted)> answer)
{
    const QDBusPendingCall capabilities = m_server->GetCapabilities();
    call(capabilities, [this, answer = std::move(answer)](const QDBusMessage &reply) {
        const bool granted = reply.type() == QDBusMessage::ReplyMessage;
        if (granted) {
            m_capabilities = reply.arguments().value(0).toStringList();
            m_missingReported = false;
        } else {
            reportServerMissing(reply.errorName());
        }
        if (answer) {
            answer(granted);
        }
    });
}

void DesktopNotificationPresenter::show(const DeliveredNotification &notification,
                                        const QList<NotificationAction> &actions,
                                        int presentationOptions)
{
    const NotificationRequest &request = notification.request;
    const NotificationContent &content = request.content;

    QStringList actionPairs;
    QHash<QString, bool> offered;
    for (const NotificationAction &action : actions) {
        actionPairs << action.identifier << action.title;
        offered.insert(action.identifier, (action.options & NotificationAction::Foreground) != 0);
    }
    // A plain click opens the application, as a tap does on a phone.
    actionPairs << UserNotificationCenter::defaultActionIdentifier << plainClickLabel;
    offered.insert(UserNotificationCenter::defaultActionIdentifier, true);

    QVariantMap hints;
    if (!m_isDiscreet) {
        hints.insert(QStringLiteral("desktop-entry"), desktopEntry);
    }
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(normalUrgency));
    if (!content.categoryIdentifier.isEmpty()) {
        // Vendor categories take the "x-vendor.class" form.
        hints.insert(QStringLiteral("category"),
                     QStringLiteral("x-calvento.") + content.categoryIdentifier.toLower());
    }
    if (content.playsDefaultSound &&
        (presentationOptions & NotificationPresentationOption::Sound)) {
        hints.insert(QStringLiteral("sound-name"), defaultSoundName);
    } else {
        hints.insert(QStringLiteral("suppress-sound"), true);
    }

    // The body carries names the user typed; where the server reads markup they must stay text.
    const QString body = escapesMarkup() ? content.body.toHtmlEscaped() : content.body;

    const uint replaces = m_serverIds.value(request.identifier, 0u);
    const QDBusPendingCall notify =
        m_server->Notify(m_isDiscreet ? discreetName : applicationName, replaces,
                         m_isDiscreet ? discreetIcon : m_appIcon, content.title, body, actionPairs,
                         hints, serverDefaultTimeout);

    const QString identifier = request.identifier;
    const quint64 attempt = ++m_nextShow;
    m_awaitingId.insert(identifier, attempt);
    m_withdrawnEarly.remove(identifier);
    call(notify, [this, identifier, attempt, replaces, offered](const QDBusMessage &reply) {
        const bool current = m_awaitingId.value(identifier) == attempt;
        if (current) {
            m_awaitingId.remove(identifier);
        }
        if (reply.type() != QDBusMessage::ReplyMessage) {
            reportServerMissing(reply.errorName());
            return;
        }
        m_missingReported = false;
        const uint serverId = reply.arguments().value(0).toUInt();
        // Shown again while the server was answering: the newer request updates the same
        // notification when this one did, else this one is a stray to take down.
        const bool stray = !current && serverId != replaces;
        if (!current && !stray) {
            return;
        }
        if (stray || m_withdrawnEarly.remove(identifier)) {
            call(m_server->CloseNotification(serverId), {});
            return;
        }
        const uint previous = m_serverIds.value(identifier, 0u);
        if (previous != 0u && previous != serverId) {
            m_shown.remove(previous);
        }
        m_serverIds.insert(identifier, serverId);
        m_shown.insert(serverId, Shown{identifier, offered});
    });
}

void DesktopNotificationPresenter::withdraw(const QString &identifier)
{
    if (m_awaitingId.contains(identifier)) {
        m_withdrawnEarly.insert(identifier);
    }
    const auto it = m_serverIds.find(identifier);
    if (it == m_serverIds.end()) {
        return;
    }
    const uint serverId = *it;
    m_serverIds.erase(it);
    m_shown.remove(serverId);
    m_activationTokens.remove(serverId);
    call(m_server->CloseNotification(serverId), {});
}

QStringList DesktopNotificationPresenter::shownIdentifiers() const
{
    QStringList identifiers = m_serverIds.keys();
    identifiers.sort();
    return identifiers;
}

void DesktopNotificationPresenter::onActionInvoked(uint serverId, const QString &actionKey)
{
    const auto it = m_shown.constFind(serverId);
    // Ids of other applications' notifications, and actions we never offered, are not ours.
    if (it == m_shown.cend() || !it->actions.contains(actionKey)) {
        return;
    }
    const QString identifier = it->identifier;
    const bool bringsForward = it->actions.value(actionKey);
    const QString token = m_activationTokens.take(serverId);
    Q_EMIT actionInvoked(identifier, actionKey);
    if (bringsForward) {
        Q_EMIT activationRequested(token);
    }
}

void DesktopNotificationPresenter::onActivationToken(uint serverId, const QString &token)
{
    // Sent just before ActionInvoked by servers that support it.
    if (m_shown.contains(serverId)) {
        m_activationTokens.insert(serverId, token);
    }
}

void DesktopNotificationPresenter::onNotificationClosed(uint serverId, uint reason)
{
    Q_UNUSED(reason) // expired, dismissed or closed by us: the notification is gone either way
    const auto it = m_shown.find(serverId);
    if (it == m_shown.end()) {
        return;
    }
    const QString identifier = it->identifier;
    m_shown.erase(it);
    m_serverIds.remove(identifier);
    m_activationTokens.remove(serverId);
    Q_EMIT closed(identifier);
}

void DesktopNotificationPresenter::onServerOwnerChanged(const QString &name,
                                                        const QString &oldOwner,
                                                        const QString &newOwner)
{
    Q_UNUSED(name)
    Q_UNUSED(newOwner)
    if (oldOwner.isEmpty()) {
        return;
    }
    // The notifications went with the server that showed them, and its ids mean nothing to the
    // next one (which may hand the same numbers to other applications).
    const QHash<uint, Shown> shown = std::exchange(m_shown, {});
    m_serverIds.clear();
    m_activationTokens.clear();
    m_capabilities.reset();
    for (const Shown &notification : shown) {
        Q_EMIT closed(notification.identifier);
    }
}

void DesktopNotificationPresenter::call(QDBusPendingCall pending,
                                        std::function<void(const QDBusMessage &reply)> done)
{
    if (!m_bus.isConnected()) {
        reportServerMissing(QStringLiteral("no session bus"));
        // Still answered later, never inside the call that asked.
        pending = QDBusPendingCall::fromError(
            QDBusError(QDBusError::Disconnected, QStringLiteral("no session bus")));
    }
    auto *watcher = new QDBusPendingCallWatcher(pending, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [done = std::move(done)](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                if (done) {
                    done(finished->reply());
                }
            });
}

void DesktopNotificationPresenter::reportServerMissing(const QString &reason)
{
    if (m_missingReported) {
        return;
    }
    m_missingReported = true;
    Log::line(
        QStringLiteral("⚠️ No desktop notification server (%1): notifications stay inside "
                       "the app")
            .arg(reason));
}

bool DesktopNotificationPresenter::escapesMarkup() const
{
    // Until the server has said otherwise, assume it reads markup, as the common ones do.
    return !m_capabilities || m_capabilities->contains(QStringLiteral("body-markup"));
}
