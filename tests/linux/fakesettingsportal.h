#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QObject>

// The settings portal as far as the colour scheme goes, on its own connection to the test's
// private bus, under the portal's name. `hasReadOne` false plays a portal from before ReadOne
// existed. The bus reaches it through the adaptor generated from
// dbus/org.freedesktop.portal.Settings.xml.
class FakeSettingsPortal : public QObject, protected QDBusContext
{
    Q_OBJECT

public:
    FakeSettingsPortal(uint colorScheme, bool hasReadOne);
    ~FakeSettingsPortal() override;

    [[nodiscard]] bool isRegistered() const { return m_registered; }

    // The user picks another scheme; SettingChanged tells the clients.
    void change(uint colorScheme);

    int reads = 0;

    // The interface's methods, as the adaptor calls them.
    QDBusVariant ReadOne(const QString &settingNamespace, const QString &key);
    QDBusVariant Read(const QString &settingNamespace, const QString &key);

Q_SIGNALS:
    void SettingChanged(const QString &settingNamespace, const QString &key,
                        const QDBusVariant &value);

private:
    QDBusVariant value(const QString &settingNamespace, const QString &key);

    QDBusConnection m_bus;
    uint m_colorScheme;
    bool m_hasReadOne;
    bool m_registered = false;
};
