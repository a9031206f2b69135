#pragma once

#include "contactoption.h"
#include "delayoption.h"

#include "callers/caller.h"

class AnalyticsManager;
class FakeCallManager;
class UserNotificationCenter;

// Turns the shortcut actions into calls on the one engine, so that a call scheduled by a
// shortcut replaces one scheduled on screen and the other way round.
class AppIntentHandler
{
public:
    // seconds before the emergency call of the quick action rings
    static constexpr double emergencyDelay = 3.0;

    // `analytics` may be null: nothing is recorded then.
    AppIntentHandler(FakeCallManager &engine, UserNotificationCenter &notificationCenter,
                     AnalyticsManager *analytics = nullptr);
    ~AppIntentHandler();
    AppIntentHandler(const AppIntentHandler &) = delete;
    AppIntentHandler &operator=(const AppIntentHandler &) = delete;

    // A fresh record (new id) with the catalog's values and none of its display extras. The
    // user's own caller names are not applied.
    [[nodiscard]] static Caller makeCaller(ContactOption contact);

    void triggerFakeCall(ContactOption contact, DelayOption delay);
    void triggerEmergencyCall();
    void cancelScheduledCalls();

private:
    // The first action of the process asks for notification permission, once.
    void requestAuthorizationOnce();

    FakeCallManager &m_engine;
    UserNotificationCenter &m_notificationCenter;
    AnalyticsManager *m_analytics;
    bool m_authorizationRequested = false;
};
