#pragma once

#include "screenfixture.h"

#include "quickitems.h"

#include "screens/main/contentview.h"
#include "screens/settings/settingsview.h"

#include <QByteArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

// The main screen as the window hosts it, 400x800, handed its state as "screenState" and the
// settings sheet's as "settingsState".
inline const QByteArray mainScreenWithSettingsHost =
    "import QtQuick\nimport Calvento.Main\nimport Calvento.Settings\nItem {\n    id: host\n"
    "    required property ContentViewState screenState\n"
    "    required property SettingsViewState settingsState\n"
    "    width: 400; height: 800\n"
    "    ContentView { contentView: host.screenState; settingsState: host.settingsState }\n}\n";

// That host shown offscreen in a window of its size, on the doubles of a ScreenFixture.
struct MainScreenHost {
    explicit MainScreenHost(bool stealth = false)
    {
        f.store.setBoolean(ContentView::stealthModeKey, stealth);
        window.resize(400, 800);
        root =
            QuickItems::show(engine, window, mainScreenWithSettingsHost,
                             {{QStringLiteral("screenState"), QVariant::fromValue(&f.screen())},
                              {QStringLiteral("settingsState"), QVariant::fromValue(&settings)}});
        view = root ? root->childItems().value(0) : nullptr;
        screen = view ? view->property("contentView").value<ContentView *>() : nullptr;
    }

    // In this order, so that the scene goes before the states it shows.
    ScreenFixture f;
    SettingsView settings{f.store, f.engine.application, f.engine.haptics, f.engine.runLoop};
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    // The ContentView item and its state.
    QQuickItem *view = nullptr;
    ContentView *screen = nullptr;
};
