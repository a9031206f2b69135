import QtQuick
import QtQuick.Controls
import Calvento.Common
import Calvento.Main

// The count to the scheduled call, its ring, two hints and the only way to cancel.
Item {
    id: view

    required property CountdownBottomSheetState countdown
    property bool stealth: false

    signal cancelRequested

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        y: 28
        spacing: 0

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Call scheduled"
            font.pixelSize: 22
            font.bold: true
            color: Theme.primary
        }
        Item {
            width: 1
            height: 30
        }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            height: 140

            GradientFill {
                id: pulse

                anchors.fill: parent
                radius: 70
                startColor: view.stealth ? Theme.faded(Theme.gray, 0.2) : Theme.faded(Theme.indigo, 0.2)
                endColor: "transparent"
                scale: 1
                opacity: 0.5

                SequentialAnimation {
                    running: view.countdown.pulseAnimation && view.visible
                    loops: Animation.Infinite

                    ParallelAnimation {
                        NumberAnimation { target: pulse; property: "scale"; from: 1; to: 1.1; duration: 1500; easing.type: Easing.InOutQuad }
                        NumberAnimation { target: pulse; property: "opacity"; from: 0.5; to: 0; duration: 1500; easing.type: Easing.InOutQuad }
                    }
                }
            }

            ProgressRing {
                objectName: "progressRing"
                anchors.fill: parent
                progress: view.countdown.countdownProgress
                startColor: view.stealth ? Theme.gray : Theme.indigo
                endColor: view.stealth ? Theme.faded(Theme.gray, 0.8) : Theme.purple
            }

            Column {
                anchors.centerIn: parent
                spacing: 4

                Text {
                    objectName: "countdownTime"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: view.countdown.formattedTime
                    font.pixelSize: 36
                    font.bold: true
                    color: Theme.primary
                    Accessible.name: text + " " + view.countdown.statusText
                }
                Text {
                    objectName: "countdownStatus"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: view.countdown.statusText
                    font.pixelSize: 12
                    color: Theme.secondary
                }
            }
        }

        Item {
            width: 1
            height: 30
        }

        Column {
            x: 30
            width: parent.width - 60
            spacing: 10

            Row {
                spacing: 8

                Symbol {
                    name: "info.circle.fill"
                    size: 14
                    color: Theme.blue
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: "Keep your phone within reach"
                    font.pixelSize: 12
                    color: Theme.secondary
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Row {
                spacing: 8

                Symbol {
                    name: "speaker.wave.2.fill"
                    size: 14
                    color: Theme.green
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: "Audio plays through earpiece like a real call"
                    font.pixelSize: 12
                    color: Theme.secondary
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }

    AbstractButton {
        id: cancelButton

        objectName: "cancelCallButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        height: 50
        text: "Cancel call"
        Accessible.name: text
        onClicked: view.cancelRequested()

        background: Rectangle {
            radius: 16
            color: Theme.red
        }
        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: 8

                Symbol {
                    name: "xmark.circle.fill"
                    size: 18
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: cancelButton.text
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
