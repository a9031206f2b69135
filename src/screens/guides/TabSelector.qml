pragma ComponentBehavior: Bound

import QtQuick
import Calvento.Common
import Calvento.Guides

// The row of three page tabs on a frosted rounded background; the selected one is white on an
// indigo-to-purple gradient. A tab is named by its title for assistive technology.
Rectangle {
    id: selector

    required property TipsViewState tips
    readonly property var symbols: ["play.circle.fill", "keyboard", "theatermasks.fill"]

    implicitHeight: 64
    radius: 16
    color: Theme.faded(Theme.secondarySystemBackgroundColor, 0.85)
    border.width: 1
    border.color: Theme.faded("white", Theme.dark ? 0.12 : 0.6)
    Accessible.role: Accessible.PageTabList

    Row {
        anchors.fill: parent
        anchors.margins: 4

        Repeater {
            model: selector.tips.tabs

            GuideButton {
                id: tab

                required property string modelData
                required property int index
                readonly property bool isSelected: selector.tips.selectedTab === index

                objectName: "tab" + index
                width: (selector.width - 8) / 3
                height: parent.height
                text: modelData
                focusRadius: 12
                Accessible.role: Accessible.PageTab
                Accessible.selectable: true
                Accessible.selected: isSelected
                onClicked: selector.tips.selectedTab = index

                background: GradientFill {
                    radius: 12
                    opacity: tab.isSelected ? 1 : 0
                    startColor: Theme.indigo
                    endColor: Theme.purple
                    diagonal: false

                    Behavior on opacity {
                        NumberAnimation { duration: 300; easing.type: Easing.OutBack; easing.overshoot: 0.6 }
                    }
                }
                contentItem: Column {
                    spacing: 2

                    Symbol {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: selector.symbols[tab.index]
                        size: 20
                        color: tab.isSelected ? "white" : Theme.secondary
                    }
                    GuideText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: tab.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        role: "caption"
                        wrapMode: Text.NoWrap
                        font.weight: Font.DemiBold
                        color: tab.isSelected ? "white" : Theme.secondary
                    }
                }
            }
        }
    }
}
