pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Calvento.Common
import Calvento.Consent
import Calvento.Main
import Calvento.Settings

// The one window: the main screen, phone-shaped on a desktop.
ApplicationWindow {
    id: window

    required property TrackingConsentPrompt consentPrompt
    required property ContentViewState contentView
    required property SettingsViewState settings

    // Never taller than the screen's free area, less room for the title bar; the screen scrolls
    // in whatever height it gets.
    width: 400
    height: Math.max(360, Math.min(800, Screen.desktopAvailableHeight - 48))
    minimumWidth: 320
    minimumHeight: Math.min(360, Screen.desktopAvailableHeight)
    title: "Calvento"

    ContentView {
        anchors.fill: parent
        contentView: window.contentView
        settingsState: window.settings
    }

    // Made when the question is first asked; most launches never ask it.
    Deferred {
        id: consent

        anchors.fill: parent
        focus: false
        active: window.consentPrompt.open
        component: Component {
            TrackingConsentDialog {
                prompt: window.consentPrompt
            }
        }
    }
}
