/*
 * Plays the settings portal on a named connection of its own. The constructor connects and
 * registers, and ReadOne and Read count every request and share value() for the answer. change()
 * updates the stored scheme and broadcasts SettingChanged. The destructor unregisters and drops
 * the named connection, so the next instance can use the name again.
 */
#include "fakesettingsportal.h"

#include "settingsadaptor.h"

namespace {
const QString connectionName = QStringLiteral("fake-portal");
const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
} // namespace

FakeSettingsPortal::FakeSettingsPortal(uint colorScheme, bool hasReadOne)
    : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName))
    , m_colorScheme(colorScheme)
    , m_hasReadOne(hasReadOne)
{
    new SettingsAdaptor(this);
    m_bus.registerObject(path, this);
    // Only the service name decides isRegistered; the result of the object registration is not
    // checked.
    m_registered = m_bus.registerService(service);
}

FakeSettingsPortal::~FakeSettingsPortal()
{
    m_bus.unregisterService(service);
    m_bus.unregisterObject(path);
    QDBusConnection::disconnectFromBus(connectionName);
}

void FakeSettingsPortal::change(uint colorScheme)
{
    m_colorScheme = colorScheme;
    Q_EMIT SettingChanged(appearance, colorSchemeKey, QDBusVariant(m_colorScheme));
}

QDBusVariant FakeSettingsPortal::ReadOne(const QString &settingNamespace, const QString &key)
{
    // Counted before the refusal, so a client that falls back to Read makes two reads in all.
    ++reads;
    if (!m_hasReadOne) {
        // UnknownMethod is the error a portal lacking ReadOne returns for this call.
        sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method"));
        return {};
    }
    return value(settingNamespace, key);
}

QDBusVariant FakeSettingsPortal::Read(const QString &settingNamespace, const QString &key)
{
    ++reads;
    // The old method wraps the value once more.
    return QDBusVariant(QVariant::fromValue(value(settingNamespace, key)));
}

QDBusVariant FakeSettingsPortal::value(const QString &settingNamespace, const QString &key)
{
    // Any other namespace or key gets the portal's NotFound error; once an error reply is sent,
    // the empty return value is not delivered.
    if (settingNamespace != appearance || key != colorSchemeKey) {
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                       QStringLiteral("Requested setting not found"));
        return {};
    }
    return QDBusVariant(m_colorScheme);
}
