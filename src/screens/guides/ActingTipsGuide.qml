pragma ComponentBehavior: Bound

import QtQuick
import Calvento.Common
import Calvento.Guides

// Page 2 of the tips: acting advice.
GuidePage {
    id: page

    required property TipsViewState tips

    Column {
        width: parent.width
        spacing: 8

        GradientFill {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80
            height: 80
            radius: 40
            startColor: Theme.pink
            endColor: Theme.purple

            Symbol {
                anchors.centerIn: parent
                name: "theatermasks.fill"
                size: 40
                color: "white"
            }
        }
        GuideText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: "title"
            strong: true
            text: qsTr("Pro Acting Techniques")
            Accessible.role: Accessible.Heading
        }
        GuideText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: "subheadline"
            color: Theme.secondary
            text: qsTr("Hollywood secrets to never get caught")
        }
    }

    Column {
        width: parent.width
        spacing: 12

        Repeater {
            model: GuideContent.actingTechniques

            ActingTechniqueCard {
                required property var modelData
                required property int index

                objectName: "techniqueCard" + index
                width: parent.width
                technique: modelData
                isSelected: page.tips.selectedTechnique === index
                onClicked: page.tips.selectTechnique(index)
            }
        }
    }

    GlassCard {
        objectName: "bodyLanguage"
        width: parent.width

        Row {
            spacing: 8

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "figure.walk"
                size: 22
                color: Theme.purple
            }
            GuideText {
                anchors.verticalCenter: parent.verticalCenter
                role: "headline"
                wrapMode: Text.NoWrap
                text: qsTr("Body Language")
                Accessible.role: Accessible.Heading
            }
        }
        Repeater {
            model: GuideContent.bodyLanguageTips

            Row {
                id: bodyTip

                required property var modelData

                width: parent.width
                spacing: 12

                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 26
                    name: bodyTip.modelData.icon
                    size: 20
                    color: Theme.purple
                }
                GuideText {
                    width: parent.width - 26 - 12
                    anchors.verticalCenter: parent.verticalCenter
                    role: "subheadline"
                    text: bodyTip.modelData.text
                }
            }
        }
    }

    GlassCard {
        objectName: "emergencyPhrases"
        width: parent.width

        Row {
            spacing: 8

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "text.bubble.fill"
                size: 22
                color: Theme.red
            }
            GuideText {
                anchors.verticalCenter: parent.verticalCenter
                role: "headline"
                wrapMode: Text.NoWrap
                text: qsTr("Emergency Phrases")
                Accessible.role: Accessible.Heading
            }
        }
        Repeater {
            model: GuideContent.emergencyLines

            GuideText {
                required property string modelData

                width: parent.width
                role: "subheadline"
                font.family: "serif"
                font.italic: true
                text: "« " + modelData + " »"
            }
        }
    }

    GlassCard {
        objectName: "masterClass"
        width: parent.width
        tint: Theme.faded(Theme.yellow, 0.12)
        outline: Theme.faded(Theme.orange, 0.4)

        Row {
            width: parent.width
            spacing: 12

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "star.circle.fill"
                size: 40
                color: Theme.orange
            }
            Column {
                width: parent.width - 52
                anchors.verticalCenter: parent.verticalCenter

                GuideText {
                    width: parent.width
                    role: "headline"
                    text: qsTr("Ultimate Technique")
                    Accessible.role: Accessible.Heading
                }
                GuideText {
                    width: parent.width
                    role: "caption"
                    color: Theme.secondary
                    text: qsTr("The Stanislavski method")
                }
            }
        }
        GuideText {
            width: parent.width
            role: "subheadline"
            text: qsTr("Create a real mental emergency. REALLY imagine that your cat is stuck, your oven is left on, or your child is calling you. Authentic emotion cannot be faked - it must be felt.")
        }
    }
}
