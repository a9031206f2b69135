pragma ComponentBehavior: Bound

import QtQuick
import Calvento.Common
import Calvento.Guides

// Page 1 of the tips: ringing a call without opening Calvento, through a key combination of the
// desktop that runs Calvento's command. Its header symbol pulses while the page is visible.
GuidePage {
    id: page

    required property TipsViewState tips
    readonly property SoundTriggerPulse pulse: tips.soundTrigger

    Column {
        width: parent.width
        spacing: 8

        Item {
            objectName: "pulseHeader"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120

            Rectangle {
                objectName: "ring1"
                anchors.centerIn: parent
                width: 100
                height: 100
                radius: 50
                color: "transparent"
                border.width: 3
                border.color: Theme.mint
                scale: page.pulse.pulseScale1
                opacity: page.pulse.pulseOpacity1

                Behavior on scale {
                    enabled: page.pulse.pulseAnimated
                    NumberAnimation { duration: page.pulse.pulseDurationMs; easing.type: Easing.InOutQuad }
                }
                Behavior on opacity {
                    enabled: page.pulse.pulseAnimated
                    NumberAnimation { duration: page.pulse.pulseDurationMs; easing.type: Easing.InOutQuad }
                }
            }
            Rectangle {
                objectName: "ring2"
                anchors.centerIn: parent
                width: 84
                height: 84
                radius: 42
                color: Theme.faded(Theme.mint, 0.15)
                border.width: 2
                border.color: Theme.mint
                scale: page.pulse.pulseScale2
                opacity: page.pulse.pulseOpacity2

                Behavior on scale {
                    enabled: page.pulse.pulseAnimated
                    NumberAnimation { duration: page.pulse.pulseDurationMs; easing.type: Easing.InOutQuad }
                }
                Behavior on opacity {
                    enabled: page.pulse.pulseAnimated
                    NumberAnimation { duration: page.pulse.pulseDurationMs; easing.type: Easing.InOutQuad }
                }
            }
            Symbol {
                anchors.centerIn: parent
                name: "keyboard"
                size: 56
                color: Theme.mint
            }
        }
        GuideText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: "title"
            strong: true
            text: qsTr("Key Trigger")
            Accessible.role: Accessible.Heading
        }
        GuideText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            role: "subheadline"
            color: Theme.secondary
            text: qsTr("Ring a call without opening Calvento")
        }
    }

    Column {
        width: parent.width
        spacing: 12

        GuideText {
            width: parent.width
            role: "title3"
            strong: true
            text: qsTr("Available triggers")
            Accessible.role: Accessible.Heading
        }
        Grid {
            id: triggerGrid

            width: parent.width
            columns: 2
            spacing: 12

            Repeater {
                model: GuideContent.triggers

                GlassCard {
                    id: trigger

                    required property var modelData

                    width: (triggerGrid.width - triggerGrid.spacing) / 2
                    spacing: 4

                    Symbol {
                        name: trigger.modelData.icon
                        size: 28
                        color: Theme.mint
                    }
                    GuideText {
                        width: parent.width
                        role: "headline"
                        text: trigger.modelData.title
                    }
                    GuideText {
                        width: parent.width
                        role: "caption"
                        color: Theme.secondary
                        text: trigger.modelData.description
                    }
                }
            }
        }
    }

    GuideButton {
        id: quickSetup

        objectName: "quickSetupButton"
        width: parent.width
        padding: 16
        text: qsTr("Quick Setup")
        focusRadius: 16
        Accessible.description: qsTr("3 minutes to configure everything")
        onClicked: page.tips.showingShortcutSetup = true

        background: GradientFill {
            radius: 16
            startColor: Theme.mint
            endColor: Theme.blue
        }
        contentItem: Row {
            spacing: 12

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "gear.badge.checkmark"
                size: 32
                color: "white"
            }
            Column {
                width: parent.width - 32 - 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                GuideText {
                    width: parent.width
                    role: "headline"
                    color: "white"
                    text: quickSetup.text
                }
                GuideText {
                    width: parent.width
                    role: "caption"
                    color: "white"
                    text: quickSetup.Accessible.description
                }
                Row {
                    spacing: 4

                    GuideText {
                        anchors.verticalCenter: parent.verticalCenter
                        role: "footnote"
                        font.weight: Font.DemiBold
                        color: "white"
                        wrapMode: Text.NoWrap
                        text: qsTr("Configure now")
                    }
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "arrow.right.circle.fill"
                        size: 18
                        color: "white"
                    }
                }
            }
        }
    }

    GlassCard {
        objectName: "howItWorks"
        width: parent.width

        Row {
            spacing: 8

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "questionmark.circle.fill"
                size: 20
                color: Theme.mint
            }
            GuideText {
                anchors.verticalCenter: parent.verticalCenter
                role: "headline"
                wrapMode: Text.NoWrap
                text: qsTr("How it works")
                Accessible.role: Accessible.Heading
            }
        }
        Repeater {
            model: GuideContent.howItWorks

            Row {
                id: step

                required property var modelData

                width: parent.width
                spacing: 12

                Rectangle {
                    width: 26
                    height: 26
                    radius: 13
                    color: Theme.mint

                    Text {
                        anchors.centerIn: parent
                        text: step.modelData.number
                        font.pixelSize: 13
                        font.bold: true
                        color: "white"
                        Accessible.ignored: true
                    }
                }
                GuideText {
                    width: parent.width - 26 - 12
                    anchors.verticalCenter: parent.verticalCenter
                    role: "subheadline"
                    text: step.modelData.text
                    Accessible.name: step.modelData.number + ". " + text
                }
            }
        }
    }

    GlassCard {
        objectName: "warning"
        width: parent.width
        tint: Theme.faded(Theme.orange, 0.12)
        outline: Theme.faded(Theme.orange, 0.4)

        Row {
            width: parent.width
            spacing: 10

            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "exclamationmark.triangle.fill"
                size: 22
                color: Theme.orange
            }
            GuideText {
                width: parent.width - 32
                anchors.verticalCenter: parent.verticalCenter
                role: "subheadline"
                text: qsTr("Always test in private before real use!")
            }
        }
    }
}
