#pragma once

#include "enginefixture.h"

#include "app/notificationmanager.h"
#include "app/trackingmanager.h"

// The engine's doubles plus the shell's own services; the notification manager is built at once
// because everything in the shell leans on it.
struct ShellFixture : EngineFixture {
    // A request that waits `seconds` and may carry a badge.
    NotificationRequest request(const QString &identifier, double seconds, std::optional<int> badge)
    {
        NotificationRequest r;
        r.identifier = identifier;
        r.content.title = identifier;
        r.content.badge = badge;
        r.trigger = CalendarTrigger::matching(runLoop.now().addSecs(static_cast<qint64>(seconds)));
        return r;
    }

    FakeTrackingAuthorization tracking;
    TrackingManager trackingManager{tracking, runLoop};
    NotificationManager notifications{center, application, runLoop};
};
