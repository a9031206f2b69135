pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Calvento.Common
import Calvento.Main

// How long after activation the call comes: five presets and a custom slot.
Column {
    id: section

    required property ContentViewState contentView
    readonly property bool stealth: contentView.isStealthModeEnabled

    spacing: 12

    Row {
        spacing: 8

        Symbol {
            name: "timer"
            size: 17
            color: Theme.primary
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            text: "Delay before call"
            font.pixelSize: 17
            font.weight: Font.DemiBold
            color: Theme.primary
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Rectangle {
        objectName: "customDelayRow"
        width: parent.width
        height: customRow.implicitHeight + 16
        radius: 10
        color: Theme.systemGray6Color
        visible: section.contentView.showsCustomDelayRow

        Row {
            id: customRow

            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Symbol {
                name: "clock.badge.checkmark.fill"
                size: 17
                color: Theme.green
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "customDelayText"
                text: "Custom delay: " + section.contentView.customDurationText
                font.pixelSize: 15
                color: Theme.secondary
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        AbstractButton {
            id: changeButton

            objectName: "changeDelayButton"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: "Change"
            Accessible.name: text
            onClicked: section.contentView.showingCustomDuration = true

            contentItem: Text {
                text: changeButton.text
                font.pixelSize: 12
                color: section.stealth ? Theme.gray : Theme.indigo
            }
            background: null
        }
    }

    Grid {
        id: grid

        width: parent.width
        columns: 3
        rowSpacing: 12
        columnSpacing: 12

        Repeater {
            // A count, not the list, so that the buttons live on and animate their changes.
            model: section.contentView.delayButtons.length

            DelayButton {
                required property int index
                readonly property var entry: section.contentView.delayButtons[index]

                width: (grid.width - 2 * grid.columnSpacing) / 3
                label: entry.label
                isSelected: entry.isSelected
                isCustom: entry.isCustom
                hasCustomValue: entry.hasCustomValue
                isStealthMode: section.stealth
                onClicked: section.contentView.selectDelay(index)
            }
        }
    }
}
