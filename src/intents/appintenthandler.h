#pragma once

#include "contactoption.h"
#include "delayoption.h"

#include "callers/caller.h"

class AnalyticsManager;
class ContactNameManager;
class FakeCallManager;
class UserNotificationCenter;

// Turns the shortcut actions into calls on the one engine, so that a call scheduled by a
// shortcut replaces one scheduled on screen and the other way round.
class AppIntentHandler
{
public:
    // seconds before the emergency call of the quick action rings
    static constexpr double emergencyDelay = 3.0;

    // `analytics` may be null: nothing is recorded then. `contacts` may be null: the callers
    // then keep the catalog's numbers.
    AppIntentHandler(FakeCallManager &engine, UserNotificationCenter &notificationCenter,
                     AnalyticsManager *analytics = nullptr,
                     const ContactNameManager *contacts = nullptr);
    ~AppIntentHandler();
    AppIntentHandler(const AppIntentHandler &) = delete;
    AppIntentHandler &operator=(const AppIntentHandler &) = delete;

    // A fresh record (new id) with the catalog's values and none of its display extras. The
    // user's own caller names are not applied; the user's number is, when `contacts` holds one,
    // so that a shortcut call shows the same number as one set up on screen.
    [[nodiscard]] static Caller makeCaller(ContactOption contact,
                                           const ContactNameManager *contacts = nullptr);
    // Position of the contact's caller in the catalog.
    [[nodiscard]] static int catalogIndex(ContactOption contact);

    void triggerFakeCall(ContactOption contact, DelayOption delay);
    void triggerEmergencyCall();
    void cancelScheduledCalls();

private:
    // The first action of the process asks for notification permission, once.
    void requestAuthorizationOnce();

    FakeCallManager &m_engine;
    UserNotificationCenter &m_notificationCenter;
    AnalyticsManager *m_analytics;
    const ContactNameManager *m_contacts;
    bool m_authorizationRequested = false;
};
