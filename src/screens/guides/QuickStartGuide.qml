pragma ComponentBehavior: Bound

import QtQuick
import Calvento.Common
import Calvento.Guides

// Page 0 of the tips: how to stage a believable exit.
GuidePage {
    id: page

    required property TipsViewState tips

    Column {
        width: parent.width
        spacing: 8

        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "lightbulb.circle.fill"
            size: 56
            color: Theme.yellow
        }
        GuideText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: "title"
            strong: true
            text: qsTr("Master Calvento")
            Accessible.role: Accessible.Heading
        }
        GuideText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: "subheadline"
            color: Theme.secondary
            text: qsTr("The essentials for a perfect exit")
        }
    }

    Column {
        width: parent.width
        spacing: 12

        Repeater {
            model: GuideContent.quickTips

            QuickTipCard {
                required property var modelData
                required property int index

                objectName: "tipCard" + index
                width: parent.width
                tip: modelData
                isExpanded: page.tips.expandedCard === index
                onClicked: page.tips.toggleCard(index)
            }
        }
    }

    GlassCard {
        objectName: "proTip"
        width: parent.width
        tint: Theme.faded(Theme.orange, 0.12)
        outline: Theme.faded(Theme.orange, 0.4)
        spacing: 6

        GuideText {
            width: parent.width
            role: "headline"
            text: qsTr("🎯 Pro Tip")
        }
        GuideText {
            width: parent.width
            role: "subheadline"
            text: qsTr("Leave Calvento in the background before the call: it rings in its own call window, on top of your other windows.")
        }
    }

    Column {
        width: parent.width
        spacing: 12

        GuideText {
            width: parent.width
            role: "title3"
            strong: true
            text: qsTr("Perfect Scenarios")
            Accessible.role: Accessible.Heading
        }
        Grid {
            id: scenarioGrid

            width: parent.width
            columns: 2
            spacing: 12

            Repeater {
                model: GuideContent.scenarios

                GlassCard {
                    id: scenario

                    required property var modelData

                    width: (scenarioGrid.width - scenarioGrid.spacing) / 2
                    spacing: 4

                    Text {
                        text: scenario.modelData.emoji
                        font.pixelSize: 28
                        Accessible.ignored: true
                    }
                    GuideText {
                        width: parent.width
                        role: "headline"
                        text: scenario.modelData.title
                    }
                    GuideText {
                        width: parent.width
                        role: "caption"
                        color: Theme.secondary
                        text: scenario.modelData.description
                    }
                }
            }
        }
    }
}
