import QtQuick
import QtQuick.Controls
import Calvento.Common

// The row for the user's own recording above the caller grid: whether it is in use and under
// which name. A tap leads to the audio picker.
AbstractButton {
    id: banner

    property bool useCustomAudio: false
    property string customAudioName
    property bool isStealthMode: false
    readonly property color accent: isStealthMode ? Theme.gray : Theme.green

    objectName: "customAudioBanner"
    implicitHeight: 44 + 2 * 12
    padding: 12
    text: "Custom Audio"
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: subtitle.text
    Accessible.onPressAction: banner.clicked()
    Keys.onReturnPressed: banner.clicked()
    Keys.onEnterPressed: banner.clicked()

    scale: pressed ? 0.98 : 1
    Behavior on scale {
        SpringAnimation { spring: 5; damping: 0.45 }
    }

    background: Rectangle {
        radius: 14
        color: Theme.secondarySystemBackgroundColor
        border.width: banner.useCustomAudio ? 2 : 1
        border.color: banner.useCustomAudio ? banner.accent : Theme.systemGray4Color

        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: 18
            color: "transparent"
            border.width: 2
            border.color: Theme.blue
            visible: banner.visualFocus
        }
    }

    // Children, not a content item: the parts refer to one another.
    Item {
        anchors.fill: parent
        anchors.margins: 12

        GradientFill {
            id: icon

            width: 44
            height: 44
            anchors.verticalCenter: parent.verticalCenter
            radius: 22
            startColor: banner.accent
            endColor: banner.isStealthMode ? Theme.faded(Theme.gray, 0.8) : Theme.mint
        }
        Symbol {
            anchors.centerIn: icon
            name: "waveform.circle.fill"
            size: 24
            color: "white"
        }
        Column {
            anchors.left: icon.right
            anchors.leftMargin: 12
            anchors.right: status.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Text {
                width: parent.width
                text: banner.text
                textFormat: Text.PlainText
                font.pixelSize: 17
                font.weight: Font.DemiBold
                color: Theme.primary
            }
            Text {
                id: subtitle

                objectName: "bannerSubtitle"
                width: parent.width
                text: banner.useCustomAudio ? banner.customAudioName : "Import your audio"
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 13
                color: Theme.secondary
            }
        }
        Symbol {
            id: status

            objectName: "bannerStatus"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: banner.useCustomAudio ? "checkmark.circle.fill" : "arrow.right.circle.fill"
            size: 22
            color: banner.useCustomAudio ? banner.accent : Theme.secondary
        }
    }
}
