#include "platform.h"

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
    , callProvider(runLoop, audioRoute, ringTone, recentCalls)
    , colorScheme(QDBusConnection::sessionBus())
{
    // While the discreet icon is chosen, a ringing call does not name the app either.
    const auto followIcon = [this] {
        callProvider.setDiscreet(application.alternateIconName().has_value());
    };
    followIcon();
    QObject::connect(&application, &LinuxApplication::iconNameChanged, &callProvider, followIcon);
    // A delivered notification's badge is the application's badge.
    QObject::connect(&notificationCenter, &UserNotificationCenter::badgeNumberRequested,
                     &application, [this](int number) { application.setBadgeNumber(number); });
}

Platform::~Platform() = default;
