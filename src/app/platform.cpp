#include "platform.h"

#include "screens/settings/settingsview.h"

#include <QDBusConnection>

namespace {
const QString appId = QStringLiteral("com.calvento.Calvento");
} // namespace

Platform::Platform()
    : preferences(PreferencesStore::defaultFilePath())
    , presenter(QDBusConnection::sessionBus())
    , notificationCenter(runLoop, presenter)
    , application(QDBusConnection::sessionBus(), QDBusConnection::systemBus())
    , tracking(preferences, consentPrompt, runLoop)
    , haptics(appId)
    , audioPlayers(&audioRoute)
    , callProvider(runLoop, audioRoute, ringTone, recentCalls, callWindow)
    , colorScheme(QDBusConnection::sessionBus())
{
    // In stealth mode, or while the discreet icon is chosen, neither a ringing call nor a
    // notification names the app.
    const auto followDiscreet = [this] {
        const bool icon = application.alternateIconName().has_value();
        const bool stealth = preferences.boolean(SettingsView::stealthModeKey, false);
        callWindow.setDiscreetIcon(icon);
        callWindow.setStealthMode(stealth);
        presenter.setDiscreet(icon || stealth);
    };
    followDiscreet();
    QObject::connect(&application, &LinuxApplication::iconNameChanged, &callWindow, followDiscreet);
    QObject::connect(&preferences, &PreferencesStore::valueChanged, &callWindow,
                     [followDiscreet](const QString &key) {
                         if (key == SettingsView::stealthModeKey) {
                             followDiscreet();
                         }
                     });
    // The ringtone chosen in the settings, from the next call on; without a system ringtone
    // installed the ring tone falls back to ours by itself.
    const auto followRingtone = [this] {
        ringTone.setChoice(SettingsView::storedRingtoneChoice(preferences) ==
                                   SettingsView::RingtoneChoice::ClassicTone
                               ? RingTone::Choice::Classic
                               : RingTone::Choice::System);
    };
    followRingtone();
    QObject::connect(&preferences, &PreferencesStore::valueChanged, &ringTone,
                     [followRingtone](const QString &key) {
                         if (key == SettingsView::ringtoneChoiceKey) {
                             followRingtone();
                         }
                     });
    // A delivered notification's badge is the application's badge.
    QObject::connect(&notificationCenter, &UserNotificationCenter::badgeNumberRequested,
                     &application, [this](int number) { application.setBadgeNumber(number); });
}

Platform::~Platform() = default;
