pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Calvento.Common
import Calvento.Guides

// "Accessibility": what Calvento offers people who use assistive technology. A page to push on
// a StackView; its "Back" pops it (and emits `backRequested`, for a host without a stack):
//
//   import Calvento.Guides
//   Component { id: accessibilityPage; AccessibilityInfoView {} }
//   NavigationRow { text: qsTr("Accessibility"); onClicked: stack.push(accessibilityPage) }
FocusScope {
    id: root

    readonly property string title: qsTr("Accessibility")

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

        GuideText {
            width: parent.width
            role: "title"
            strong: true
            text: qsTr("Accessibility features")
            Accessible.role: Accessible.Heading
        }

        Column {
            width: parent.width
            spacing: 20

            Repeater {
                model: GuideContent.accessibilityFeatures

                Row {
                    id: feature

                    required property var modelData

                    objectName: "accessibilityFeature"
                    width: parent.width
                    spacing: 8

                    Symbol {
                        width: 40
                        anchors.verticalCenter: parent.verticalCenter
                        name: feature.modelData.icon
                        size: 26
                        color: Theme.green
                    }
                    Column {
                        width: parent.width - 48
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2

                        GuideText {
                            width: parent.width
                            role: "headline"
                            text: feature.modelData.title
                        }
                        GuideText {
                            width: parent.width
                            role: "subheadline"
                            color: Theme.secondary
                            text: feature.modelData.description
                        }
                    }
                }
            }
        }
    }
}
