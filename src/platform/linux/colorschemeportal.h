#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

#include <optional>

class OrgFreedesktopPortalSettingsInterface;
class QDBusPendingCallWatcher;

// The desktop's light or dark preference, from the settings portal
// (org.freedesktop.portal.Settings, "org.freedesktop.appearance" "color-scheme"), read once
// and followed while the app runs. Without a portal, or when the user states no preference,
// `prefersDark` is empty and the app goes by its palette.
class ColorSchemePortal : public QObject
{
    Q_OBJECT

public:
    static inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
    static inline const QString colorSchemeKey = QStringLiteral("color-scheme");

    // The portal's values for "color-scheme".
    enum ColorScheme : uint { NoPreference = 0, PreferDark = 1, PreferLight = 2 };

    explicit ColorSchemePortal(const QDBusConnection &bus, QObject *parent = nullptr);

    // Asks the portal, without waiting for it, and follows its changes from then on.
    void start();

    [[nodiscard]] std::optional<bool> prefersDark() const { return m_prefersDark; }
    // "color-scheme" as the portal gives it -> dark, light, or no preference.
    [[nodiscard]] static std::optional<bool> prefersDarkFor(uint colorScheme);

Q_SIGNALS:
    // After the first answer, and whenever the preference changes.
    void prefersDarkChanged();

private:
    // ReadOne, else Read, which portals before version 2 of the interface only have.
    enum class Method { ReadOne, Read };

    void read(Method method);
    void onReadFinished(QDBusPendingCallWatcher *watcher, Method method);
    void onSettingChanged(const QString &settingNamespace, const QString &key,
                          const QDBusVariant &value);
    void apply(const QVariant &value);

    QDBusConnection m_bus;
    OrgFreedesktopPortalSettingsInterface *m_portal = nullptr;
    std::optional<bool> m_prefersDark;
    bool m_changedSinceRead = false;
};
