import QtQuick
import QtQuick.Controls
import Calvento.Common

// One caller of the selection grid: avatar by relationship, name, relationship and place. A tap
// selects the caller; the gear at the top opens the caller's editor.
ButtonBase {
    id: card

    focusRadius: 23

    property int callerIndex
    property string displayName
    property string initial
    property string relationship
    property string location
    property bool isSelected: false
    property bool isStealthMode: false
    readonly property var look: Theme.relationshipStyle(relationship, isStealthMode, Theme.dark)

    signal editRequested

    objectName: "selectionCard"
    implicitHeight: 185
    text: displayName
    Accessible.name: displayName + ", " + relationship
    Accessible.checkable: true
    Accessible.checked: isSelected

    scale: pressed ? 0.95 : 1
    Behavior on scale {
        SpringAnimation { spring: 6; damping: 0.5 }
    }

    background: Item {
        GradientFill {
            anchors.fill: parent
            radius: 20
            startColor: card.isSelected ? Theme.faded(Theme.systemGray6Color, 0.8) : Theme.systemBackgroundColor
            strokeStart: card.isSelected ? (card.isStealthMode ? Theme.gray : Theme.indigo) : Theme.systemGray5Color
            strokeWidth: card.isSelected ? 2 : 1
            shadowColor: card.isSelected && !card.isStealthMode ? Theme.faded(Theme.indigo, 0.2) : Theme.faded("black", 0.05)
            shadowRadius: card.isSelected ? 12 : 8
            shadowY: card.isSelected ? 6 : 4

            Behavior on strokeWidth {
                SpringAnimation { spring: 4; damping: 0.4 }
            }
        }
    }

    // Children, not a content item: the gear refers to itself.
    Item {
        anchors.fill: parent

        ButtonBase {
            id: gear

            focusRadius: 19

            objectName: "editButton"
            anchors.right: parent.right
            anchors.rightMargin: 10
            y: 10
            width: 32
            height: 32
            z: 1
            text: "Edit " + card.displayName
            onClicked: card.editRequested()

            background: GradientFill {
                radius: 16
                startColor: Theme.systemBackgroundColor
                shadowColor: Theme.faded("black", 0.1)
                shadowRadius: 3
                shadowY: 1

            }
            contentItem: Symbol {
                name: "gearshape.fill"
                size: 16
                color: card.isSelected && !card.isStealthMode ? Theme.indigo : Theme.systemGray4Color
            }
        }

        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            y: 30
            spacing: 4

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 64
                height: 64 + 8

                GradientFill {
                    width: 64
                    height: 64
                    radius: 32
                    startColor: card.look.avatarStart
                    endColor: card.look.avatarEnd
                    // The glow keeps the category colour, stealth mode or not.
                    shadowColor: Theme.faded(card.look.categoryColor, 0.3)
                    shadowRadius: 8
                }
                Text {
                    x: 0
                    width: 64
                    height: 64
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: card.initial
                    textFormat: Text.PlainText
                    font.pixelSize: 28
                    font.weight: Font.DemiBold
                    color: "white"
                }
            }
            Text {
                objectName: "cardName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: card.displayName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 17
                font.weight: Font.DemiBold
                color: Theme.primary
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: card.relationship
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 13
                color: Theme.secondary
            }
            Text {
                width: parent.width
                visible: card.location.length > 0
                horizontalAlignment: Text.AlignHCenter
                text: card.location
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 12
                color: Theme.faded(Theme.secondary, 0.7)
            }
        }
    }
}
