import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Calvento.Common
import Calvento.Main

// Imports the user's own recording and names the caller who speaks it.
Item {
    id: view

    required property AudioPickerViewState picker
    property bool shown: false

    // Navigation bar: "Close" at the trailing end.
    AbstractButton {
        id: closeButton

        objectName: "closeButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 16
        z: 1
        implicitWidth: implicitContentWidth
        implicitHeight: 28
        text: "Close"
        Accessible.name: text
        background: null
        contentItem: Text {
            text: closeButton.text
            font.pixelSize: 17
            color: Theme.blue
            verticalAlignment: Text.AlignVCenter
        }
        onClicked: view.picker.close()
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: 56
        contentHeight: content.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content

            x: 20
            width: parent.width - 40
            spacing: 20

            Column {
                width: parent.width
                spacing: 8

                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "waveform.circle.fill"
                    size: 60
                    color: Theme.green
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Custom audio"
                    font.pixelSize: 22
                    font.bold: true
                    color: Theme.primary
                }
                Text {
                    objectName: "audioSubtitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: view.picker.subtitle
                    font.pixelSize: 15
                    color: Theme.secondary
                }
                Text {
                    objectName: "importError"
                    visible: text !== ""
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: view.picker.importError
                    font.pixelSize: 15
                    color: Theme.red
                }
            }

            AbstractButton {
                id: importButton

                objectName: "importButton"
                visible: !view.picker.hasAudio
                width: parent.width
                height: 56
                text: "Import audio file"
                Accessible.name: text
                onClicked: view.picker.isImporting = true

                background: GradientFill {
                    radius: 16
                    diagonal: false
                    startColor: Theme.green
                    endColor: Theme.mint
                    shadowColor: Theme.faded(Theme.green, 0.3)
                    shadowRadius: 10
                    shadowY: 5
                }
                contentItem: Item {
                    Row {
                        anchors.centerIn: parent
                        spacing: 8

                        Symbol {
                            name: "square.and.arrow.down"
                            size: 18
                            color: "white"
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            text: importButton.text
                            font.pixelSize: 17
                            font.weight: Font.DemiBold
                            color: "white"
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }

            Column {
                visible: view.picker.hasAudio
                width: parent.width
                spacing: 16

                Rectangle {
                    objectName: "fileRow"
                    width: parent.width
                    height: 60
                    radius: 12
                    color: Theme.systemGray6Color

                    Row {
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10

                        Symbol {
                            name: "checkmark.circle.fill"
                            size: 22
                            color: Theme.green
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2

                            Text {
                                text: "Audio file"
                                font.pixelSize: 12
                                color: Theme.secondary
                            }
                            Text {
                                objectName: "audioName"
                                width: view.width - 40 - 24 - 32 - 90
                                text: view.picker.audioName
                                elide: Text.ElideRight
                                font.pixelSize: 15
                                font.bold: true
                                color: Theme.primary
                            }
                        }
                    }

                    AbstractButton {
                        id: changeButton

                        objectName: "changeAudioButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        implicitWidth: implicitContentWidth + 20
                        implicitHeight: 26
                        text: "Change"
                        Accessible.name: "Change audio file"
                        onClicked: view.picker.isImporting = true

                        background: Rectangle {
                            radius: height / 2
                            color: Theme.faded(Theme.green, 0.1)
                        }
                        contentItem: Text {
                            text: changeButton.text
                            font.pixelSize: 12
                            font.bold: true
                            color: Theme.green
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }

                Rectangle {
                    width: parent.width
                    height: nameBox.implicitHeight + 32
                    radius: 12
                    color: Theme.secondarySystemBackgroundColor

                    Column {
                        id: nameBox

                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 12

                        Row {
                            spacing: 8

                            Symbol {
                                name: "person.text.rectangle.fill"
                                size: 18
                                color: Theme.green
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Text {
                                text: "Who's calling?"
                                font.pixelSize: 17
                                font.weight: Font.DemiBold
                                color: Theme.primary
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }

                        TextField {
                            id: nameField

                            objectName: "callerNameField"
                            width: parent.width
                            placeholderText: "Enter caller name"
                            leftPadding: 12
                            rightPadding: 12
                            text: view.picker.editedCallerName
                            font.pixelSize: 17
                            font.weight: Font.Medium
                            color: Theme.primary
                            placeholderTextColor: Theme.secondary
                            inputMethodHints: Qt.ImhNoPredictiveText
                            EnterKey.type: Qt.EnterKeyDone
                            Accessible.name: "Caller name"
                            background: Rectangle {
                                implicitHeight: 44
                                radius: 10
                                color: Theme.systemGray6Color
                                border.width: nameField.activeFocus ? 1.5 : 0.5
                                border.color: nameField.activeFocus ? Theme.green : Theme.systemGray4Color
                            }
                            onTextEdited: view.picker.editedCallerName = text
                            onAccepted: view.picker.submitCallerName()
                            onActiveFocusChanged: {
                                if (activeFocus !== view.picker.isCallerNameFocused)
                                    view.picker.isCallerNameFocused = activeFocus;
                            }

                            Connections {
                                target: view.picker

                                function onIsCallerNameFocusedChanged() {
                                    if (view.picker.isCallerNameFocused)
                                        nameField.forceActiveFocus();
                                    else
                                        nameField.focus = false;
                                }
                            }
                        }

                        Text {
                            text: "This name will appear during the call"
                            font.pixelSize: 12
                            color: Theme.secondary
                        }
                    }
                }

                AbstractButton {
                    id: useButton

                    objectName: "useAudioButton"
                    width: parent.width
                    height: 56
                    text: "Use this audio"
                    Accessible.name: text
                    onClicked: view.picker.useSelectedAudio()

                    background: GradientFill {
                        radius: 16
                        diagonal: false
                        startColor: Theme.green
                        endColor: Theme.mint
                        shadowColor: Theme.faded(Theme.green, 0.3)
                        shadowRadius: 10
                        shadowY: 5
                    }
                    contentItem: Item {
                        Row {
                            anchors.centerIn: parent
                            spacing: 8

                            Symbol {
                                name: "checkmark.circle.fill"
                                size: 18
                                color: "white"
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Text {
                                text: useButton.text
                                font.pixelSize: 17
                                font.weight: Font.DemiBold
                                color: "white"
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }
                }
            }
        }
    }

    FileDialog {
        id: fileDialog

        title: "Import audio file"
        fileMode: FileDialog.OpenFile
        nameFilters: view.picker.nameFilters
        onAccepted: view.picker.importFile(selectedFile)
        onRejected: view.picker.isImporting = false
    }

    Connections {
        target: view.picker

        function onIsImportingChanged() {
            if (view.picker.isImporting)
                fileDialog.open();
        }
    }
}
