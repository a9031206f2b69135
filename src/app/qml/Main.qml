import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Calvento.Consent
import Calvento.Main
import Calvento.Settings

// The one window: the main screen, phone-shaped on a desktop.
ApplicationWindow {
    id: window

    required property TrackingConsentPrompt consentPrompt
    required property ContentViewState contentView
    required property SettingsViewState settings

    width: 400
    height: 800
    minimumWidth: 320
    minimumHeight: 560
    title: "Calvento"

    ContentView {
        anchors.fill: parent
        contentView: window.contentView
        settingsState: window.settings
    }

    TrackingConsentDialog {
        prompt: window.consentPrompt
    }
}
