import QtQuick
import QtQuick.Controls
import Calvento.Common

// The imported recording in use: its caller, its file, edit and remove.
Rectangle {
    id: card

    property string title
    property string audioName

    signal editRequested
    signal removeRequested

    objectName: "customAudioCard"
    implicitHeight: 56 + 32
    radius: 16
    color: Theme.faded(Theme.green, 0.1)
    border.color: Theme.green
    border.width: 2

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Item {
            width: 56
            height: 56

            GradientFill {
                anchors.fill: parent
                radius: 28
                startColor: Theme.green
                endColor: Theme.mint
            }
            Symbol {
                anchors.centerIn: parent
                name: "waveform"
                size: 22
                color: "white"
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: card.width - 16 - 56 - 12 - buttons.width - 28
            spacing: 4

            Text {
                objectName: "customAudioTitle"
                width: parent.width
                text: card.title
                elide: Text.ElideRight
                font.pixelSize: 17
                font.weight: Font.DemiBold
                color: Theme.primary
            }
            Text {
                width: parent.width
                text: card.audioName
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 12
                color: Theme.secondary
            }
        }
    }

    Row {
        id: buttons

        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        AbstractButton {
            objectName: "editAudioButton"
            width: 32
            height: 32
            text: "Edit custom audio"
            Accessible.name: text
            onClicked: card.editRequested()
            background: null
            contentItem: Symbol {
                name: "gearshape.fill"
                size: 20
                color: Theme.secondary
            }
        }
        AbstractButton {
            objectName: "removeAudioButton"
            width: 32
            height: 32
            text: "Remove custom audio"
            Accessible.name: text
            onClicked: card.removeRequested()
            background: null
            contentItem: Symbol {
                name: "xmark.circle.fill"
                size: 24
                color: Theme.secondary
            }
        }
    }
}
