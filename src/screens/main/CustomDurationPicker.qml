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

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        y: 30
        spacing: 20

        Column {
            width: parent.width
            spacing: 8

            Symbol {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "timer"
                size: 40
                color: view.stealth ? Theme.gray : Theme.indigo
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Custom delay"
                font.pixelSize: 22
                font.bold: true
                color: Theme.primary
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Choose the exact duration before the call"
                font.pixelSize: 15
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
                    Accessible.name: "Number"

                    delegate: Text {
                        required property int index

                        text: index + view.picker.minimumNumber
                        font.pixelSize: 22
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
                    Accessible.name: "Unit"

                    delegate: Text {
                        required property string modelData
                        required property int index

                        text: modelData
                        font.pixelSize: 17
                        color: Theme.primary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        opacity: 1.0 - Math.abs(Tumbler.displacement) / (unitWheel.visibleItemCount / 2)
                    }
                }
            }
        }

        AbstractButton {
            id: confirmButton

            objectName: "confirmButton"
            width: parent.width
            height: 50
            text: "Confirm"
            Accessible.name: text
            onClicked: view.picker.confirmDuration()

            background: GradientFill {
                radius: 16
                diagonal: false
                startColor: view.stealth ? Theme.gray : Theme.indigo
                endColor: view.stealth ? Theme.faded(Theme.gray, 0.8) : Theme.purple
            }
            contentItem: Text {
                text: confirmButton.text
                font.pixelSize: 17
                font.weight: Font.DemiBold
                color: "white"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
