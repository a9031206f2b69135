import QtQuick
import QtQuick.Controls
import Calvento.Common

// Opens the full list of callers; the same in both modes.
AbstractButton {
    id: card

    objectName: "seeMoreCard"
    width: 90
    implicitHeight: implicitContentHeight + 24
    topPadding: 12
    bottomPadding: 12
    text: "More"
    Accessible.name: "More callers"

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
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "More"
                font.pixelSize: 13
                font.weight: Font.Medium
                color: Theme.primary
            }
            Item {
                width: 1
                height: 2
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "See all"
                font.pixelSize: 11
                color: Theme.secondary
            }
    }
}
