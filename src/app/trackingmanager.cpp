/*
 * Asks the tracking authorization service for permission only while its status is NotDetermined,
 * waiting requestDelay seconds on the run loop first, and logs whatever answer comes back. The
 * answer is passed to a free function, so the manager keeps no state about it.
 */
#include "trackingmanager.h"

#include "platform/log.h"
#include "platform/runloop.h"
#include "platform/trackingauthorization.h"

namespace {

void logAnswer(TrackingAuthorization::Status status)
{
    switch (status) {
    case TrackingAuthorization::Status::NotDetermined:
        Log::line(QStringLiteral("❓ Tracking not determined"));
        return;
    case TrackingAuthorization::Status::Restricted:
        Log::line(QStringLiteral("⚠️ Tracking restricted"));
        return;
    case TrackingAuthorization::Status::Denied:
        Log::line(QStringLiteral("❌ Tracking denied by user"));
        return;
    case TrackingAuthorization::Status::Authorized:
        Log::line(QStringLiteral("✅ Tracking authorized"));
        return;
    }
}

} // namespace

TrackingManager::TrackingManager(TrackingAuthorization &authorization, RunLoop &runLoop)
    : m_authorization(authorization)
    , m_runLoop(runLoop)
{
}

TrackingManager::~TrackingManager() = default;

void TrackingManager::requestTrackingPermission()
{
    // Two calls before the posted request runs both find NotDetermined and both post a request.
    if (m_authorization.status() != TrackingAuthorization::Status::NotDetermined) {
        return;
    }
    // The authorization service lives as long as the process; the manager is not needed later.
    m_runLoop.postAfter(requestDelay, [authorization = &m_authorization] {
        authorization->requestAuthorization(&logAnswer);
    });
}
