#pragma once

#include "enginefixture.h"

#include "callers/contactnamemanager.h"
#include "platform/preferencesstore.h"
#include "screens/main/contentview.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <memory>

// The main screen as the window hosts it, 400x800, handed its state as "screenState".
inline const QByteArray mainScreenHost =
    "import QtQuick\nimport Calvento.Main\nItem {\n    id: host\n"
    "    required property ContentViewState screenState\n"
    "    width: 400; height: 800\n"
    "    ContentView { contentView: host.screenState }\n}\n";

// The main screen on the engine's doubles, a preferences file of its own and one virtual clock.
struct ScreenFixture {
    ScreenFixture()
        : store(dir.filePath(QStringLiteral("calvento.conf")))
    {
    }

    ContentView &screen()
    {
        if (!m_screen) {
            m_screen = std::make_unique<ContentView>(engine.engine(), names, store, engine.runLoop,
                                                     &engine.fileAccess, recordingCheck);
        }
        return *m_screen;
    }

    // The one call the engine holds.
    [[nodiscard]] PendingCall pendingCall()
    {
        const auto &calls = engine.engine().pendingCalls();
        return calls.isEmpty() ? PendingCall{} : calls.first();
    }
    [[nodiscard]] double pendingDelay()
    {
        return double(engine.runLoop.now().msecsTo(pendingCall().scheduledDate)) / 1000.0;
    }

    QTemporaryDir dir;
    EngineFixture engine;
    PreferencesStore store;
    ContactNameManager names{store, engine.bus, engine.runLoop};
    // Set before the first screen() to check imported recordings.
    RecordingCheck *recordingCheck = nullptr;

private:
    std::unique_ptr<ContentView> m_screen;
};
