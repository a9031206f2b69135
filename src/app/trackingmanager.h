#pragma once

class RunLoop;
class TrackingAuthorization;

// Asks once, shortly after the application becomes active, whether usage may be tracked. The
// answer is only logged; nothing depends on it.
class TrackingManager
{
public:
    // seconds between becoming active and asking, so the window is up when the question comes
    static constexpr double requestDelay = 1.0;

    TrackingManager(TrackingAuthorization &authorization, RunLoop &runLoop);
    ~TrackingManager();
    TrackingManager(const TrackingManager &) = delete;
    TrackingManager &operator=(const TrackingManager &) = delete;

    // Does nothing once the user has answered.
    void requestTrackingPermission();

private:
    TrackingAuthorization &m_authorization;
    RunLoop &m_runLoop;
};
