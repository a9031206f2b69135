import QtQml
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Calvento.Consent

// Asks whether usage may be counted, while the prompt is open. Closing it without choosing
// counts as "Don't Allow", so the question never comes back unasked-for.
Dialog {
    id: dialog

    required property TrackingConsentPrompt prompt

    title: prompt.title
    modal: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: parent
    width: Math.min(420, parent ? parent.width - 32 : 420)

    contentItem: ColumnLayout {
        Label {
            Layout.fillWidth: true
            text: dialog.prompt.message
            wrapMode: Text.WordWrap
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "denyButton"
            text: dialog.prompt.denyText
            onClicked: dialog.reject()
        }
        Button {
            objectName: "allowButton"
            text: dialog.prompt.allowText
            highlighted: true
            onClicked: dialog.accept()
        }
    }

    onAccepted: prompt.allow()
    onRejected: prompt.deny()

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
