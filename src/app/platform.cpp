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
    // A delivered notification's badge is the application's badge.
    QObject::connect(&notificationCenter, &UserNotificationCenter::badgeNumberRequested,
                     &application, [this](int number) { application.setBadgeNumber(number); });
}

Platform::~Platform() = default;
