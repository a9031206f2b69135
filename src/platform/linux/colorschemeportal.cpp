#include "colorschemeportal.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString readOneMethod = QStringLiteral("ReadOne");
// Portals before version 2 of the interface only have Read, whose answer is wrapped twice.
const QString readMethod = QStringLiteral("Read");

// The value inside however many variants the portal wrapped it in.
QVariant unwrapped(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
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
    if (!m_bus.isConnected()) {
        return;
    }
    m_bus.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                  SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    read(readOneMethod);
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

void ColorSchemePortal::read(const QString &method)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message << appearanceNamespace << colorSchemeKey;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
    connect(
        watcher, &QDBusPendingCallWatcher::finished, this,
        [this, method](QDBusPendingCallWatcher *finished) { onReadFinished(finished, method); });
}

void ColorSchemePortal::onReadFinished(QDBusPendingCallWatcher *watcher, const QString &method)
{
    watcher->deleteLater();
    // A change announced while the question was out is newer than its answer.
    if (m_changedSinceRead) {
        return;
    }
    const QDBusPendingReply<QDBusVariant> reply = *watcher;
    if (reply.isError()) {
        if (method == readOneMethod && reply.error().type() == QDBusError::UnknownMethod) {
            read(readMethod);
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
    const std::optional<bool> prefersDark = ok ? prefersDarkFor(number) : std::nullopt;
    if (prefersDark != m_prefersDark) {
        m_prefersDark = prefersDark;
        Q_EMIT prefersDarkChanged();
    }
}
