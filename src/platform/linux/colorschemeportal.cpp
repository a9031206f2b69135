/*
 * Reads the desktop's light or dark preference from the settings portal and keeps it current.
 * start() builds the portal proxy on the bus, subscribes to SettingChanged, then sends an
 * asynchronous ReadOne, and falls back to Read when the portal lacks ReadOne. Read answers and
 * change signals both reach apply(), which unwraps the value, maps it to dark, light or none, and
 * signals only on a difference. A change signal that arrives first wins over a read answer still
 * in flight.
 */
#include "colorschemeportal.h"

#include "settingsportalproxy.h"

#include <QDBusArgument>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

// The value inside however many variants the portal wrapped it in.
QVariant unwrapped(QVariant value)
{
    // Each pass strips one variant layer, so Read's double wrapping around 1 takes two passes and
    // ends at the bare 1.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    // Checked only after the loop, because the demarshalled inner variant may itself be wrapped
    // again.
    if (value.userType() == qMetaTypeId<QDBusArgument>()) {
        // A variant inside a variant can come back as an argument still to demarshall.
        QDBusVariant inner;
        value.value<QDBusArgument>() >> inner;
        return unwrapped(inner.variant());
    }
    return value;
}

} // namespace

ColorSchemePortal::ColorSchemePortal(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
}

void ColorSchemePortal::start()
{
    // Without a bus no proxy is made and m_portal stays null, so read() must never run on this
    // path.
    if (!m_bus.isConnected()) {
        return;
    }
    m_portal = new OrgFreedesktopPortalSettingsInterface(service, path, m_bus, this);
    // Subscribed before the first read is sent, so a change made while the read is pending is
    // still seen.
    connect(m_portal, &OrgFreedesktopPortalSettingsInterface::SettingChanged, this,
            &ColorSchemePortal::onSettingChanged);
    read(Method::ReadOne);
}

std::optional<bool> ColorSchemePortal::prefersDarkFor(uint colorScheme)
{
    switch (colorScheme) {
    case PreferDark:
        return true;
    case PreferLight:
        return false;
    default:
        return std::nullopt;
    }
}

void ColorSchemePortal::read(Method method)
{
    // Read's answer is the value wrapped in one variant more.
    const QDBusPendingCall answer = method == Method::ReadOne
                                        ? m_portal->ReadOne(appearanceNamespace, colorSchemeKey)
                                        : m_portal->Read(appearanceNamespace, colorSchemeKey);
    auto *watcher = new QDBusPendingCallWatcher(answer, this);
    connect(
        watcher, &QDBusPendingCallWatcher::finished, this,
        [this, method](QDBusPendingCallWatcher *finished) { onReadFinished(finished, method); });
}

void ColorSchemePortal::onReadFinished(QDBusPendingCallWatcher *watcher, Method method)
{
    // Deferred because this runs inside the watcher's own finished signal.
    watcher->deleteLater();
    // A change announced while the question was out is newer than its answer.
    if (m_changedSinceRead) {
        return;
    }
    const QDBusPendingReply<QDBusVariant> reply = *watcher;
    if (reply.isError()) {
        // Only a missing ReadOne is retried, and only once, since Read never comes back here with
        // ReadOne.
        if (method == Method::ReadOne && reply.error().type() == QDBusError::UnknownMethod) {
            read(Method::Read);
        }
        // No portal, or no such setting: the palette decides.
        return;
    }
    apply(reply.value().variant());
}

void ColorSchemePortal::onSettingChanged(const QString &settingNamespace, const QString &key,
                                         const QDBusVariant &value)
{
    if (settingNamespace != appearanceNamespace || key != colorSchemeKey) {
        return;
    }
    m_changedSinceRead = true;
    apply(value.variant());
}

void ColorSchemePortal::apply(const QVariant &value)
{
    const QVariant scheme = unwrapped(value);
    bool ok = false;
    const uint number = scheme.toUInt(&ok);
    // A value that is not a number, or is 0 or any value above 2, becomes no preference.
    const std::optional<bool> prefersDark = ok ? prefersDarkFor(number) : std::nullopt;
    // Identical values, such as a first answer of no preference, emit nothing.
    if (prefersDark != m_prefersDark) {
        m_prefersDark = prefersDark;
        Q_EMIT prefersDarkChanged();
    }
}
