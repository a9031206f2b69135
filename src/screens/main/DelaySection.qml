pragma ComponentBehavior: Bound

import QtQuick
import Calvento.Common
import Calvento.Main

// How long after activation the call comes: five presets and a custom slot.
Column {
    id: section

    required property ContentViewState contentView
    readonly property bool stealth: contentView.isStealthModeEnabled

    spacing: Theme.spacingM

    Row {
        spacing: Theme.spacingS

        Symbol {
            name: "timer"
            size: Theme.fontBody
            color: Theme.primary
            anchors.verticalCenter: parent.verticalCenter
        }
        TextLabel {
            text: qsTr("Delay before call")
            font.weight: Font.DemiBold
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.Heading
        }
    }

    Rectangle {
        objectName: "customDelayRow"
        width: parent.width
        height: Math.max(customRow.implicitHeight, changeButton.implicitHeight) + Theme.spacingS
        radius: 10
        color: Theme.systemGray6Color
        visible: section.contentView.showsCustomDelayRow

        Row {
            id: customRow

            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingM
            anchors.right: changeButton.left
            anchors.rightMargin: Theme.spacingS
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingS

            Symbol {
                name: "clock.badge.checkmark.fill"
                size: 17
                color: Theme.green
                anchors.verticalCenter: parent.verticalCenter
            }
            TextLabel {
                objectName: "customDelayText"
                width: parent.width - x
                text: qsTr("Custom delay: %1").arg(section.contentView.customDurationText)
                elide: Text.ElideRight
                font.pixelSize: Theme.fontSubheadline
                color: Theme.secondary
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        CapsuleButton {
            id: changeButton

            objectName: "changeDelayButton"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingS
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Change")
            Accessible.name: qsTr("Change custom delay")
            fontSize: Theme.fontCaption
            tint: section.stealth ? Theme.gray : Theme.indigo
            onClicked: section.contentView.showingCustomDuration = true
        }
    }

    Grid {
        id: grid

        width: parent.width
        columns: 3
        rowSpacing: Theme.spacingM
        columnSpacing: Theme.spacingM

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
