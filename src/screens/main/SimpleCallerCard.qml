import QtQuick
import Calvento.Common

// One built-in caller: avatar by relationship, name and relationship; selected cards glow.
ButtonBase {
    id: card

    property int callerIndex
    property string displayName
    property string initial
    property string relationship
    property bool isSelected: false
    property bool isStealthMode: false
    readonly property var avatarColors: Theme.avatarGradient(relationship, isStealthMode)

    objectName: "callerCard"
    width: 90
    implicitHeight: implicitContentHeight + 24
    topPadding: 12
    bottomPadding: 12
    leftPadding: 6
    rightPadding: 6
    focusRadius: 19
    text: displayName
    Accessible.name: qsTr("%1, %2").arg(displayName).arg(relationship)
    Accessible.checkable: true
    Accessible.checked: isSelected

    Behavior on scale {
        SpringAnimation { spring: 5; damping: 0.4 }
    }

    scale: pressed ? 0.96 : 1

    background: Item {
        GradientFill {
            anchors.fill: parent
            radius: 16
            startColor: card.isSelected ? Theme.systemGray6Color : Theme.systemBackgroundColor
            strokeStart: card.isSelected ? (card.isStealthMode ? Theme.gray : Theme.indigo) : Theme.systemGray5Color
            strokeEnd: card.isSelected && !card.isStealthMode ? Theme.purple : strokeStart
            strokeWidth: card.isSelected ? 2 : 1
            strokeBlur: card.isSelected && !card.isStealthMode ? 2 : 0
            shadowColor: card.isSelected && !card.isStealthMode ? Theme.faded(Theme.indigo, 0.3) : "transparent"
            shadowRadius: 10
        }
    }

    contentItem: Column {
            spacing: 0

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 56
                height: 56

                GradientFill {
                    anchors.fill: parent
                    radius: 28
                    startColor: card.avatarColors[0]
                    endColor: card.avatarColors[1]
                }
                TextLabel {
                    anchors.centerIn: parent
                    text: card.initial
                    Accessible.ignored: true
                    font.pixelSize: 24
                    font.weight: Font.DemiBold
                    color: "white"
                }
            }
            Item {
                width: 1
                height: 8
            }
            TextLabel {
                objectName: "cardName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: card.displayName
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
                font.pixelSize: Theme.fontFootnote
                font.weight: Font.Medium
                Accessible.ignored: true
            }
            Item {
                width: 1
                height: 2
            }
            TextLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: card.relationship
                elide: Text.ElideRight
                font.pixelSize: Theme.fontCaption2
                color: Theme.secondary
                Accessible.ignored: true
            }
    }
}
