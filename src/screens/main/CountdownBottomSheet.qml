import QtQuick
import Calvento.Common
import Calvento.Main

// The count to the scheduled call, its ring, two hints and the only way to cancel.
Item {
    id: view

    required property CountdownBottomSheetState countdown
    property bool stealth: false

    signal cancelRequested

    // What the sheet needs to show everything above and including the cancel button.
    implicitHeight: column.y + column.implicitHeight + Theme.spacingXL + cancelButton.height + Theme.spacingXL

    Column {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        y: 28
        spacing: 0

        TextLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Call scheduled")
            font.pixelSize: Theme.fontTitle2
            font.bold: true
            Accessible.role: Accessible.Heading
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
                trackColor: Theme.systemGray5Color
                startColor: view.stealth ? Theme.gray : Theme.indigo
                endColor: view.stealth ? Theme.faded(Theme.gray, 0.8) : Theme.purple

                // The arc eases to each new value.
                Behavior on progress {
                    NumberAnimation { duration: 500; easing.type: Easing.Linear }
                }
            }

            Column {
                anchors.centerIn: parent
                spacing: 4

                TextLabel {
                    objectName: "countdownTime"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: view.countdown.formattedTime
                    font.pixelSize: 36
                    font.bold: true
                    Accessible.name: text + " " + view.countdown.statusText
                }
                TextLabel {
                    objectName: "countdownStatus"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: view.countdown.statusText
                    font.pixelSize: Theme.fontCaption
                    color: Theme.secondary
                    Accessible.ignored: true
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
                TextLabel {
                    width: parent.parent.width - 22
                    wrapMode: Text.Wrap
                    text: qsTr("Keep your phone within reach")
                    font.pixelSize: Theme.fontCaption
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
                TextLabel {
                    width: parent.parent.width - 22
                    wrapMode: Text.Wrap
                    text: qsTr("Audio plays through earpiece like a real call")
                    font.pixelSize: Theme.fontCaption
                    color: Theme.secondary
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }

    ButtonBase {
        id: cancelButton

        objectName: "cancelCallButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingXL
        height: Math.max(Theme.buttonHeight, implicitContentHeight + Theme.spacingL)
        focusRadius: Theme.radiusL + 3
        text: qsTr("Cancel call")
        onClicked: view.cancelRequested()

        background: Rectangle {
            radius: Theme.radiusL
            color: Theme.red

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: "black"
                opacity: cancelButton.pressed ? 0.15 : 0
            }
        }
        contentItem: Item {
            implicitHeight: children[0].implicitHeight

            Row {
                anchors.centerIn: parent
                spacing: Theme.spacingS

                Symbol {
                    name: "xmark.circle.fill"
                    size: 18
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                }
                TextLabel {
                    text: cancelButton.text
                    font.weight: Font.DemiBold
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.ignored: true
                }
            }
        }
    }
}
