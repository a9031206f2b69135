import QtQml
import QtQuick
import QtQuick.Controls
import Calvento.Common
import Calvento.Consent

// Asks whether usage may be counted, while the prompt is open, on a card drawn like the app's
// sheets. Closing it without choosing counts as "Don't Allow", so the question never comes back
// unasked-for; "Don't Allow" also holds the keyboard focus, so Enter answers without consent.
Dialog {
    id: dialog

    required property TrackingConsentPrompt prompt

    title: prompt.title
    modal: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: parent
    width: Math.min(360, parent ? parent.width - 2 * Theme.spacingXL : 360)
    padding: Theme.spacingXL
    topPadding: Theme.spacingS

    Overlay.modal: Rectangle {
        color: "black"
        opacity: 0.3
    }

    background: Rectangle {
        radius: Theme.radiusL + 4
        color: Theme.systemBackgroundColor
        border.width: Theme.dark ? 1 : 0
        border.color: Theme.systemGray5Color
    }

    header: TextLabel {
        topPadding: Theme.spacingXL
        leftPadding: Theme.spacingXL
        rightPadding: Theme.spacingXL
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: dialog.title
        font.pixelSize: Theme.fontBody
        font.weight: Font.DemiBold
        Accessible.role: Accessible.Heading
    }

    contentItem: TextLabel {
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: dialog.prompt.message
        font.pixelSize: Theme.fontSubheadline
        color: Theme.secondary
    }

    footer: Column {
        padding: Theme.spacingXL
        topPadding: 0
        spacing: Theme.spacingS

        PrimaryButton {
            objectName: "allowButton"
            width: parent.width - 2 * Theme.spacingXL
            text: dialog.prompt.allowText
            onClicked: dialog.accept()
        }
        ButtonBase {
            id: denyButton

            objectName: "denyButton"
            width: parent.width - 2 * Theme.spacingXL
            implicitHeight: Theme.buttonHeight
            focusRadius: Theme.radiusL + 3
            text: dialog.prompt.denyText
            onClicked: dialog.reject()

            background: Rectangle {
                radius: Theme.radiusL
                color: Theme.systemGray6Color

                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: "black"
                    opacity: denyButton.pressed ? 0.1 : 0
                }
            }
            contentItem: TextLabel {
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: denyButton.text
                font.weight: Font.DemiBold
                color: Theme.indigo
                Accessible.ignored: true
            }
        }
    }

    onAccepted: prompt.allow()
    onRejected: prompt.deny()
    onOpened: denyButton.forceActiveFocus(Qt.TabFocusReason)

    // Follows the prompt rather than binding `visible`, which closing the dialog would break.
    Connections {
        target: dialog.prompt
        function onOpenChanged() {
            if (dialog.prompt.open)
                dialog.open();
            else
                dialog.close();
        }
    }

    Component.onCompleted: {
        if (prompt.open)
            open();
    }
}
