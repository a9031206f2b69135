pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Calvento.Common
import Calvento.Main

// A number wheel and a unit wheel for a custom delay of 1 second to 99 hours.
Item {
    id: view

    required property CustomDurationPickerState picker
    property bool stealth: false

    implicitHeight: column.y + column.implicitHeight + Theme.spacingXL

    Column {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        y: Theme.spacingXL
        spacing: Theme.spacingL

        Column {
            width: parent.width
            spacing: 8

            Symbol {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "timer"
                size: 40
                color: view.stealth ? Theme.gray : Theme.indigo
            }
            TextLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Custom delay")
                font.pixelSize: Theme.fontTitle2
                font.bold: true
                Accessible.role: Accessible.Heading
            }
            TextLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Choose the exact duration before the call")
                font.pixelSize: Theme.fontSubheadline
                color: Theme.secondary
            }
        }

        Item {
            width: parent.width
            height: 150

            // The band that marks the chosen row, as wheel pickers show it.
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 34
                radius: 8
                color: Theme.systemGray5Color
            }

            Row {
                anchors.fill: parent

                Tumbler {
                    id: numberWheel

                    objectName: "numberWheel"
                    width: parent.width / 2
                    height: parent.height
                    visibleItemCount: 5
                    wrap: false
                    model: view.picker.maximumNumber - view.picker.minimumNumber + 1
                    currentIndex: view.picker.selectedNumber - view.picker.minimumNumber
                    onCurrentIndexChanged: view.picker.selectedNumber = currentIndex + view.picker.minimumNumber
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: qsTr("Number")
                    Accessible.description: String(numberWheel.currentIndex + view.picker.minimumNumber)
                    Accessible.onIncreaseAction: numberWheel.currentIndex = Math.min(numberWheel.count - 1, numberWheel.currentIndex + 1)
                    Accessible.onDecreaseAction: numberWheel.currentIndex = Math.max(0, numberWheel.currentIndex - 1)

                    FocusRing {
                        radius: Theme.radiusS
                    }

                    delegate: TextLabel {
                        required property int index

                        text: index + view.picker.minimumNumber
                        Accessible.ignored: true
                        font.pixelSize: Theme.fontTitle2
                        color: Theme.primary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        opacity: 1.0 - Math.abs(Tumbler.displacement) / (numberWheel.visibleItemCount / 2)
                    }
                }

                Tumbler {
                    id: unitWheel

                    objectName: "unitWheel"
                    width: parent.width / 2
                    height: parent.height
                    visibleItemCount: 5
                    wrap: false
                    model: view.picker.unitNames
                    currentIndex: view.picker.selectedUnit
                    onCurrentIndexChanged: view.picker.selectedUnit = currentIndex
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: qsTr("Unit")
                    Accessible.description: view.picker.unitNames[unitWheel.currentIndex] ?? ""
                    Accessible.onIncreaseAction: unitWheel.currentIndex = Math.min(unitWheel.count - 1, unitWheel.currentIndex + 1)
                    Accessible.onDecreaseAction: unitWheel.currentIndex = Math.max(0, unitWheel.currentIndex - 1)

                    FocusRing {
                        radius: Theme.radiusS
                    }

                    delegate: TextLabel {
                        required property string modelData
                        required property int index

                        text: modelData
                        Accessible.ignored: true
                        font.pixelSize: Theme.fontBody
                        color: Theme.primary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        opacity: 1.0 - Math.abs(Tumbler.displacement) / (unitWheel.visibleItemCount / 2)
                    }
                }
            }
        }

        PrimaryButton {
            id: confirmButton

            objectName: "confirmButton"
            width: parent.width
            text: qsTr("Confirm")
            stealth: view.stealth
            onClicked: view.picker.confirmDuration()
        }
    }
}
