/*
 * Runs shortcut actions on the shared engine: each one first asks once for notification
 * permission, then schedules or cancels through the engine, then records an analytics event when
 * an analytics manager was given. Callers are built fresh from the catalog entry that matches the
 * contact option.
 */
#include "appintenthandler.h"

#include "analytics/analyticsmanager.h"
#include "callers/contactnamemanager.h"
#include "engine/fakecallmanager.h"
#include "platform/log.h"
#include "platform/usernotificationcenter.h"

#include <QUuid>

AppIntentHandler::AppIntentHandler(FakeCallManager &engine,
                                   UserNotificationCenter &notificationCenter,
                                   AnalyticsManager *analytics, const ContactNameManager *contacts)
    : m_engine(engine)
    , m_notificationCenter(notificationCenter)
    , m_analytics(analytics)
    , m_contacts(contacts)
{
}

AppIntentHandler::~AppIntentHandler() = default;

// Fixed positions mom 0, doctor 1, office 2, emergency 3 into Caller::defaultCallers; any other
// value is treated as unreachable.
int AppIntentHandler::catalogIndex(ContactOption contact)
{
    switch (contact.value()) {
    case ContactOption::mom:
        return 0;
    case ContactOption::doctor:
        return 1;
    case ContactOption::office:
        return 2;
    case ContactOption::emergency:
        return 3;
    }
    Q_UNREACHABLE();
    return 0;
}

// Copies the catalog entry under a new id; the number comes from contacts->resolvePhoneNumber
// given the entry and its index, or stays the catalog's when contacts is null, and the remaining
// optional fields stay empty with the flag false.
Caller AppIntentHandler::makeCaller(ContactOption contact, const ContactNameManager *contacts)
{
    const int index = catalogIndex(contact);
    const Caller &catalog = Caller::defaultCallers().at(index);
    return Caller{QUuid::createUuid(),
                  catalog.callerId,
                  catalog.name,
                  contacts ? contacts->resolvePhoneNumber(catalog, index) : catalog.phoneNumber,
                  catalog.audioFileName,
                  catalog.relationship,
                  std::nullopt,
                  std::nullopt,
                  false,
                  std::nullopt};
}

void AppIntentHandler::requestAuthorizationOnce()
{
    if (m_authorizationRequested) {
        return;
    }
    // Set before the request, so later actions never ask again, even while the answer is pending
    // or after a refusal.
    m_authorizationRequested = true;
    m_notificationCenter.requestAuthorization(
        NotificationAuthorizationOption::Alert | NotificationAuthorizationOption::Badge |
            NotificationAuthorizationOption::Sound,
        [](bool granted) {
            if (granted) {
                Log::line(QStringLiteral("✅ Notifications authorized for "
                                         "shortcuts"));
            }
        });
}

void AppIntentHandler::triggerFakeCall(ContactOption contact, DelayOption delay)
{
    requestAuthorizationOnce();
    // No custom audio or display name, so the call uses the catalog recording and name.
    m_engine.scheduleCall(makeCaller(contact, m_contacts), std::nullopt, std::nullopt,
                          delay.delaySeconds());
    if (m_analytics) {
        m_analytics->track(AnalyticsManager::EventType::callScheduled,
                           {{QStringLiteral("source"), QStringLiteral("shortcut")},
                            {QStringLiteral("contact"), contact.rawValue()},
                            {QStringLiteral("delay_seconds"), delay.delaySeconds()}});
    }
}

void AppIntentHandler::triggerEmergencyCall()
{
    requestAuthorizationOnce();
    // emergencyDelay of 3 seconds, which schedulingMethodForDelay places under Immediate since it
    // is at most 5; analytics records it as the integer 3.
    m_engine.scheduleCall(makeCaller(ContactOption::emergency, m_contacts), std::nullopt,
                          std::nullopt, emergencyDelay);
    if (m_analytics) {
        m_analytics->track(
            AnalyticsManager::EventType::callScheduled,
            {{QStringLiteral("source"), QStringLiteral("shortcut")},
             {QStringLiteral("contact"), ContactOption(ContactOption::emergency).rawValue()},
             {QStringLiteral("delay_seconds"), static_cast<int>(emergencyDelay)}});
    }
}

void AppIntentHandler::cancelScheduledCalls()
{
    requestAuthorizationOnce();
    // Permission is still requested first, as for every other action.
    m_engine.cancelAllScheduledCalls();
    if (m_analytics) {
        m_analytics->track(AnalyticsManager::EventType::callCancelled,
                           {{QStringLiteral("source"), QStringLiteral("shortcut")}});
    }
}
