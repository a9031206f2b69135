pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Calvento.Common
import Calvento.Guides

// "Tutorial": how to use Calvento in four steps, and what the stealth mode does. A page to push
// on a StackView; its "Back" pops it (and emits `backRequested`, for a host without a stack):
//
//   import Calvento.Guides
//   Component { id: tutorialPage; TutorialView {} }
//   NavigationRow { text: qsTr("Tutorial"); onClicked: stack.push(tutorialPage) }
FocusScope {
    id: root

    readonly property string title: qsTr("Tutorial")

    signal backRequested

    GuideHeader {
        id: header

        width: parent.width
        title: root.title
        page: root
        onBackRequested: root.backRequested()
    }

    GuidePage {
        anchors.fill: parent
        anchors.topMargin: header.height

        Column {
            width: parent.width
            spacing: 8

            GuideText {
                width: parent.width
                role: "title"
                strong: true
                text: qsTr("How to use Calvento")
                Accessible.role: Accessible.Heading
            }
            GuideText {
                width: parent.width
                color: Theme.secondary
                text: qsTr("Learn how to use the call simulator for your professional and personal needs.")
            }
        }

        Column {
            width: parent.width
            spacing: 20

            Repeater {
                model: GuideContent.tutorialSteps

                Row {
                    id: step

                    required property var modelData

                    objectName: "tutorialStep"
                    width: parent.width
                    spacing: 14

                    Rectangle {
                        width: 32
                        height: 32
                        radius: 16
                        color: Theme.blue

                        Text {
                            anchors.centerIn: parent
                            text: step.modelData.number
                            font.pixelSize: 15
                            font.bold: true
                            color: "white"
                            Accessible.ignored: true
                        }
                    }
                    Column {
                        width: parent.width - 32 - 14 - 28 - 14
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2

                        GuideText {
                            width: parent.width
                            role: "headline"
                            text: step.modelData.title
                            Accessible.name: step.modelData.number + ". " + text
                        }
                        GuideText {
                            width: parent.width
                            role: "subheadline"
                            color: Theme.secondary
                            text: step.modelData.description
                        }
                    }
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28
                        name: step.modelData.icon
                        size: 24
                        color: Theme.blue
                    }
                }
            }
        }

        Rectangle {
            objectName: "stealthBox"
            width: parent.width
            height: stealthColumn.implicitHeight + 32
            radius: 12
            color: Theme.faded(Theme.green, 0.1)

            Column {
                id: stealthColumn

                x: 16
                y: 16
                width: parent.width - 32
                spacing: 10

                Row {
                    spacing: 8

                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "eye.slash.fill"
                        size: 20
                        color: Theme.green
                    }
                    GuideText {
                        anchors.verticalCenter: parent.verticalCenter
                        role: "headline"
                        wrapMode: Text.NoWrap
                        text: qsTr("Ultra Stealth Mode")
                        Accessible.role: Accessible.Heading
                    }
                }
                GuideText {
                    width: parent.width
                    role: "subheadline"
                    color: Theme.secondary
                    text: qsTr("Enable stealth mode in settings for:")
                }
                Repeater {
                    model: GuideContent.stealthBenefits

                    Row {
                        id: benefit

                        required property string modelData

                        width: parent.width
                        spacing: 8

                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "checkmark.circle.fill"
                            size: 18
                            color: Theme.green
                        }
                        GuideText {
                            width: parent.width - 26
                            anchors.verticalCenter: parent.verticalCenter
                            role: "subheadline"
                            text: benefit.modelData
                        }
                    }
                }
            }
        }
    }
}
