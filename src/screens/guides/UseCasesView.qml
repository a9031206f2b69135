pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Calvento.Common
import Calvento.Guides

// "Use Cases": the legitimate uses of Calvento, in one grouped section. A page to push on a
// StackView; its "Back" pops it (and emits `backRequested`, for a host without a stack):
//
//   import Calvento.Guides
//   Component { id: useCasesPage; UseCasesView {} }
//   NavigationRow { text: qsTr("Use cases"); onClicked: stack.push(useCasesPage) }
FocusScope {
    id: root

    readonly property string title: qsTr("Use Cases")

    signal backRequested

    // A grouped list: light rows on a gray page, or lifted dark rows on black.
    Rectangle {
        anchors.fill: parent
        color: Theme.dark ? Theme.systemBackgroundColor : Theme.systemGray6Color
    }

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
            spacing: 6

            GuideText {
                x: 16
                role: "footnote"
                color: Theme.secondary
                text: qsTr("LEGITIMATE USES")
                Accessible.role: Accessible.Heading
            }
            Rectangle {
                width: parent.width
                height: useCaseColumn.implicitHeight
                radius: 12
                color: Theme.dark ? Theme.secondarySystemBackgroundColor : Theme.systemBackgroundColor

                Column {
                    id: useCaseColumn

                    width: parent.width

                    Repeater {
                        model: GuideContent.useCases

                        Item {
                            id: useCase

                            required property var modelData
                            required property int index

                            objectName: "useCase"
                            width: useCaseColumn.width
                            height: Math.max(60, texts.implicitHeight + 20)

                            Symbol {
                                x: 16
                                width: 40
                                anchors.verticalCenter: parent.verticalCenter
                                name: useCase.modelData.icon
                                size: 24
                                color: Theme.blue
                            }
                            Column {
                                id: texts

                                x: 16 + 40 + 8
                                width: parent.width - x - 16
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 2

                                GuideText {
                                    width: parent.width
                                    text: useCase.modelData.title
                                }
                                GuideText {
                                    width: parent.width
                                    role: "caption"
                                    color: Theme.secondary
                                    text: useCase.modelData.description
                                }
                            }
                            Rectangle {
                                visible: useCase.index > 0
                                x: texts.x
                                width: parent.width - x
                                height: 1
                                color: Theme.systemGray5Color
                            }
                        }
                    }
                }
            }
        }
    }
}
