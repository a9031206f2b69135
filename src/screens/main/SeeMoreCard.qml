import QtQuick
import Calvento.Common

// Opens the full list of callers; the same in both modes.
ButtonBase {
    id: card

    objectName: "seeMoreCard"
    width: 90
    implicitHeight: implicitContentHeight + 24
    topPadding: 12
    bottomPadding: 12
    focusRadius: 19
    text: qsTr("More")
    Accessible.name: qsTr("More callers")

    background: GradientFill {
        radius: 16
        startColor: Theme.systemBackgroundColor
        strokeStart: Theme.systemGray5Color
        strokeWidth: 1
    }

    contentItem: Column {
            spacing: 0

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 56
                height: 56
                radius: 28
                color: Theme.systemGray5Color

                Symbol {
                    anchors.centerIn: parent
                    name: "ellipsis"
                    size: 24
                    color: Theme.secondary
                }
            }
            Item {
                width: 1
                height: 8
            }
            TextLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: card.text
                font.pixelSize: Theme.fontFootnote
                font.weight: Font.Medium
                Accessible.ignored: true
            }
            Item {
                width: 1
                height: 2
            }
            TextLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("See all")
                font.pixelSize: Theme.fontCaption2
                color: Theme.secondary
                Accessible.ignored: true
            }
    }
}
