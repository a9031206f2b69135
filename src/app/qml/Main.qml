import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Calvento.Consent

// The one window. Until the main screen arrives it shows who the app is, phone-shaped on a
// desktop and full screen on a phone.
ApplicationWindow {
    id: window

    required property TrackingConsentPrompt consentPrompt

    width: 400
    height: 800
    minimumWidth: 320
    minimumHeight: 560
    title: "Calvento"

    Column {
        anchors.centerIn: parent
        spacing: 12

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80
            height: 80
            radius: 40
            color: "#5856D6"

            Label {
                anchors.centerIn: parent
                text: "\ue0b0" // call
                font.family: "Material Icons"
                font.pixelSize: 36
                color: "white"
            }
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Calvento"
            font.pixelSize: 32
            font.bold: true
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Your emergency exit"
            opacity: 0.6
        }
    }

    TrackingConsentDialog {
        prompt: window.consentPrompt
    }
}
