import QtQuick
import Calvento.Common

// The imported recording in use: its caller, its file, edit and remove.
Rectangle {
    id: card

    property string title
    property string audioName

    signal editRequested
    signal removeRequested

    objectName: "customAudioCard"
    implicitHeight: Math.max(56, labels.implicitHeight) + 32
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
            id: labels

            anchors.verticalCenter: parent.verticalCenter
            width: card.width - 16 - 56 - 12 - buttons.width - Theme.spacingS - Theme.spacingS
            spacing: 4

            TextLabel {
                objectName: "customAudioTitle"
                width: parent.width
                text: card.title
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.weight: Font.DemiBold
            }
            TextLabel {
                objectName: "customAudioFile"
                width: parent.width
                text: card.audioName
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: Theme.fontCaption
                color: Theme.secondary
            }
        }
    }

    Row {
        id: buttons

        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        SymbolButton {
            objectName: "editAudioButton"
            text: qsTr("Edit custom audio")
            symbol: "gearshape.fill"
            symbolSize: 20
            color: Theme.secondary
            onClicked: card.editRequested()
        }
        SymbolButton {
            objectName: "removeAudioButton"
            text: qsTr("Remove custom audio")
            symbol: "xmark.circle.fill"
            symbolSize: 24
            color: Theme.secondary
            onClicked: card.removeRequested()
        }
    }
}
