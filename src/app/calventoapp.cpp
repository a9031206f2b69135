/*
 * Runs the start-up settings when the object is built and turns an emergency URL into a scheduled
 * call. The call engine is fetched through the callManager function on each URL, since it is built
 * after this object, and analytics is skipped whenever it is null.
 */
#include "calventoapp.h"

#include "notificationmanager.h"
#include "trackingmanager.h"

#include "analytics/analyticsmanager.h"
#include "callers/caller.h"
#include "engine/fakecallmanager.h"
#include "platform/application.h"
#include "platform/audiosession.h"
#include "platform/log.h"

CalventoApp::CalventoApp(const Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
    configureStartupAudioSession();
    requestNotificationPermission();
    // Tracking permission is requested on every activation, not once; the lambda's `this` context
    // ends the connection with the object.
    connect(&m_services.application, &Application::didBecomeActive, this,
            [this] { m_services.trackingManager.requestTrackingPermission(); });
}

void CalventoApp::configureStartupAudioSession()
{
    // Not activated here: the engine sets the voice-call category when it is built.
    const auto error = m_services.audioSession.setCategory(
        AudioSession::Category::Playback, AudioSession::Mode::Default, AudioSession::MixWithOthers);
    // Either outcome is only logged; start-up goes on with whatever session the platform kept.
    if (error) {
        Log::line(QStringLiteral("❌ Erreur config audio initiale: %1").arg(*error));
    } else {
        Log::line(QStringLiteral("✅ Session audio configurée au démarrage"));
    }
}

void CalventoApp::requestNotificationPermission()
{
    // The answer is only logged; a refusal changes nothing here.
    m_services.notificationManager.requestAuthorization([](bool granted) {
        Log::line(granted ? QStringLiteral("✅ Notifications autorisées")
                          : QStringLiteral("⚠️ Notifications refusées"));
    });
}

bool CalventoApp::openURL(const QString &absoluteString)
{
    if (!absoluteString.contains(QStringLiteral("emergency"))) {
        return false;
    }
    // An empty function is treated like an engine not yet built.
    FakeCallManager *engine = m_services.callManager ? m_services.callManager() : nullptr;
    if (!engine) {
        // Only before launch has built the engine; there is nothing to schedule on yet.
        return false;
    }
    // The caller is taken by index 3 of the built-in list, and the delay of 2.0 s is given as the
    // last argument.
    engine->scheduleCall(Caller::defaultCallers()[emergencyCallerIndex], std::nullopt, std::nullopt,
                         emergencyURLDelay);
    if (m_services.analytics) {
        // The delay is recorded as a whole number: 2.0 becomes 2.
        m_services.analytics->track(
            AnalyticsManager::EventType::callScheduled,
            {{QStringLiteral("source"), QStringLiteral("url")},
             {QStringLiteral("contact"), QStringLiteral("emergency")},
             {QStringLiteral("delay_seconds"), static_cast<int>(emergencyURLDelay)}});
    }
    return true;
}
