import QtQuick
import QtQuick.Dialogs
import Calvento.Common
import Calvento.Main

// Imports the user's own recording and names the caller who speaks it.
Item {
    id: view

    required property AudioPickerViewState picker
    property bool shown: false

    SheetPage {
        id: page

        anchors.fill: parent
        onCloseRequested: view.picker.close()
        scroller.spacing: Theme.spacingXL

        Column {
            id: content

            width: parent.width
            spacing: Theme.spacingXL

            Column {
                width: parent.width
                spacing: 8

                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "waveform.circle.fill"
                    size: 60
                    color: Theme.green
                }
                TextLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Custom audio")
                    font.pixelSize: Theme.fontTitle2
                    font.bold: true
                    Accessible.role: Accessible.Heading
                }
                TextLabel {
                    objectName: "audioSubtitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: view.picker.subtitle
                    font.pixelSize: Theme.fontSubheadline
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

            PrimaryButton {
                id: importButton

                objectName: "importButton"
                visible: !view.picker.hasAudio
                width: parent.width
                height: Math.max(56, implicitHeight)
                text: qsTr("Import audio file")
                symbol: "square.and.arrow.down"
                startColor: Theme.green
                endColor: Theme.mint
                lifted: true
                onClicked: view.picker.isImporting = true
            }

            Column {
                visible: view.picker.hasAudio
                width: parent.width
                spacing: 16

                Rectangle {
                    objectName: "fileRow"
                    width: parent.width
                    height: Math.max(60, fileLabels.implicitHeight + Theme.spacingL)
                    radius: 12
                    color: Theme.systemGray6Color

                    Row {
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        anchors.right: changeButton.left
                        anchors.rightMargin: Theme.spacingS
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10

                        Symbol {
                            name: "checkmark.circle.fill"
                            size: 22
                            color: Theme.green
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Column {
                            id: fileLabels

                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - x
                            spacing: 2

                            TextLabel {
                                text: qsTr("Audio file")
                                font.pixelSize: Theme.fontCaption
                                color: Theme.secondary
                            }
                            TextLabel {
                                objectName: "audioName"
                                width: parent.width
                                text: view.picker.audioName
                                elide: Text.ElideRight
                                font.pixelSize: Theme.fontSubheadline
                                font.bold: true
                            }
                        }
                    }

                    CapsuleButton {
                        id: changeButton

                        objectName: "changeAudioButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Change")
                        Accessible.name: qsTr("Change audio file")
                        fontSize: Theme.fontCaption
                        tint: Theme.green
                        onClicked: view.picker.isImporting = true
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
                            TextLabel {
                                text: qsTr("Who's calling?")
                                font.weight: Font.DemiBold
                                anchors.verticalCenter: parent.verticalCenter
                                Accessible.role: Accessible.Heading
                            }
                        }

                        InputField {
                            id: nameField

                            objectName: "callerNameField"
                            width: parent.width
                            label: qsTr("Caller name")
                            placeholderText: qsTr("Enter caller name")
                            text: view.picker.editedCallerName
                            font.weight: Font.Medium
                            accent: Theme.green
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

                        TextLabel {
                            width: parent.width
                            wrapMode: Text.Wrap
                            text: qsTr("This name will appear during the call")
                            font.pixelSize: Theme.fontCaption
                            color: Theme.secondary
                        }
                    }
                }

                PrimaryButton {
                    id: useButton

                    objectName: "useAudioButton"
                    width: parent.width
                    height: Math.max(56, implicitHeight)
                    text: qsTr("Use this audio")
                    symbol: "checkmark.circle.fill"
                    startColor: Theme.green
                    endColor: Theme.mint
                    lifted: true
                    onClicked: view.picker.useSelectedAudio()
                }
            }
        }
    }

    FileDialog {
        id: fileDialog

        title: qsTr("Import audio file")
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
