pragma ComponentBehavior: Bound

import QtQuick
import Calvento.Common
import Calvento.Guides

// One acting technique: its symbol, title and description; the selected card also lists its
// steps and has a pink-to-purple outline. Pressing it selects it.
GuideButton {
    id: card

    required property var technique
    property bool isSelected: false

    text: technique.title
    focusRadius: 16
    padding: 16
    Accessible.description: technique.description
    Accessible.selectable: true
    Accessible.selected: isSelected

    background: Item {
        GlassCard {
            anchors.fill: parent
        }
        GradientFill {
            anchors.fill: parent
            visible: card.isSelected
            radius: 16
            strokeStart: Theme.pink
            strokeEnd: Theme.purple
            strokeWidth: 2
        }
    }

    contentItem: Column {
        spacing: 10

        Row {
            width: parent.width
            spacing: 12

            GradientFill {
                width: 44
                height: 44
                radius: 22
                startColor: Theme.faded(Theme.pink, 0.2)
                endColor: Theme.faded(Theme.purple, 0.2)

                Symbol {
                    anchors.centerIn: parent
                    name: card.technique.icon
                    size: 22
                    color: Theme.pink
                }
            }
            Column {
                width: parent.width - 44 - 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                GuideText {
                    width: parent.width
                    role: "headline"
                    text: card.technique.title
                }
                GuideText {
                    width: parent.width
                    role: "subheadline"
                    color: Theme.secondary
                    text: card.technique.description
                }
            }
        }
        Column {
            objectName: "techniqueSteps"
            width: parent.width
            visible: card.isSelected
            spacing: 6

            Repeater {
                model: card.technique.steps

                GuideText {
                    required property string modelData

                    width: parent.width
                    role: "subheadline"
                    text: "• " + modelData
                }
            }
        }
    }
}
