#include "appintenthandler.h"

#include "analytics/analyticsmanager.h"
#include "engine/fakecallmanager.h"
#include "platform/log.h"
#include "platform/usernotificationcenter.h"

#include <QUuid>

namespace {

Caller shortcutCaller(const char *callerId, const char *name, const char *phoneNumber,
                      const char *audioFileName, const char *relationship)
{
    return Caller{QUuid::createUuid(),
                  QString::fromUtf8(callerId),
                  QString::fromUtf8(name),
                  QString::fromUtf8(phoneNumber),
                  QString::fromUtf8(audioFileName),
                  QString::fromUtf8(relationship),
                  std::nullopt,
                  std::nullopt,
                  false,
                  std::nullopt};
}

} // namespace

AppIntentHandler::AppIntentHandler(FakeCallManager &engine,
                                   UserNotificationCenter &notificationCenter,
                                   AnalyticsManager *analytics)
    : m_engine(engine)
    , m_notificationCenter(notificationCenter)
    , m_analytics(analytics)
{
}

AppIntentHandler::~AppIntentHandler() = default;

Caller AppIntentHandler::makeCaller(ContactOption contact)
{
    switch (contact.value()) {
    case ContactOption::mom:
        return shortcutCaller("mom_call", "Mom", "+33612345678", "conversation_mom", "Family");
    case ContactOption::doctor:
        return shortcutCaller("doctor_call", "Dr. Martin", "+33145678900", "conversation_doctor",
                              "Doctor");
    case ContactOption::office:
        return shortcutCaller("work_call", "Office", "+33198765432", "conversation_work", "Work");
    case ContactOption::emergency:
        return shortcutCaller("emergency_call", "Home Emergency", "+33611223344",
                              "conversation_emergency", "Emergency");
    }
    Q_UNREACHABLE();
    return {};
}

void AppIntentHandler::requestAuthorizationOnce()
{
    if (m_authorizationRequested) {
        return;
    }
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
    m_engine.scheduleCall(makeCaller(contact), std::nullopt, std::nullopt, delay.delaySeconds());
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
    m_engine.scheduleCall(makeCaller(ContactOption::emergency), std::nullopt, std::nullopt,
                          emergencyDelay);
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
    m_engine.cancelAllScheduledCalls();
    if (m_analytics) {
        m_analytics->track(AnalyticsManager::EventType::callCancelled,
                           {{QStringLiteral("source"), QStringLiteral("shortcut")}});
    }
}
