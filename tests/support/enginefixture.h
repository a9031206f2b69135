/*
 * Holds every fake the call engine depends on, all driven by one ManualRunLoop, and builds
 * FakeCallManager only when engine() is first called. Fields are declared so that each one's
 * dependencies come first: center needs runLoop and presenter, and controller needs provider.
 * m_engine is declared last, so it is destroyed before the doubles it refers to.
 */
#pragma once

#include "fakeapplication.h"
#include "fakeaudioplayer.h"
#include "fakecallprovider.h"
#include "fakeservices.h"
#include "manualrunloop.h"
#include "recordingnotificationpresenter.h"

#include "engine/fakecallmanager.h"
#include "platform/log.h"
#include "platform/notificationbus.h"
#include "platform/usernotificationcenter.h"

#include <memory>

// Every double the engine needs, on one virtual clock; the engine is built on demand so that a
// test can shape the doubles first.
struct EngineFixture {
    EngineFixture()
    {
        // Gives the fake bundle the four conversation audio files, so the engine finds them as
        // resources.
        bundle.resources = {
            QStringLiteral("conversation_mom.mp3"), QStringLiteral("conversation_doctor.mp3"),
            QStringLiteral("conversation_work.mp3"), QStringLiteral("conversation_emergency.mp3")};
    }

    FakeCallManager &engine()
    {
        // Built on first use and returned unchanged afterwards. After destroyEngine, the next call
        // builds a fresh engine on the same doubles.
        if (!m_engine) {
            m_engine = std::make_unique<FakeCallManager>(
                FakeCallManager::Services{runLoop, application, center, bus, provider, controller,
                                          audioSession, players, haptics, bundle, fileAccess});
        }
        return *m_engine;
    }
    void destroyEngine() { m_engine.reset(); }

    // The wake-up requests now pending, by identifier.
    [[nodiscard]] QStringList pendingIdentifiers() const
    {
        // Keeps the order of the center's pending requests.
        QStringList ids;
        for (const auto &request : center.pendingNotificationRequests()) {
            ids.append(request.identifier);
        }
        return ids;
    }

    LogCapture log;
    ManualRunLoop runLoop;
    FakeApplication application;
    RecordingNotificationPresenter presenter;
    UserNotificationCenter center{runLoop, presenter};
    NotificationBus bus;
    FakeCallProvider provider{runLoop};
    FakeCallController controller{runLoop, provider};
    FakeAudioSession audioSession;
    FakeAudioPlayerFactory players;
    FakeHaptics haptics;
    FakeBundle bundle;
    FakeFileAccess fileAccess;

private:
    std::unique_ptr<FakeCallManager> m_engine;
};
