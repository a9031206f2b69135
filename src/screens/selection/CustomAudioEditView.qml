pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Calvento.Common
import Calvento.Selection

// The half-height editor of the recording's caller name, number and label. "Save Changes" writes
// them back; an empty name or label keeps the former value, an empty number the default one.
// "Save Changes" stays off while a field says what is wrong with it.
Item {
    id: view

    required property CustomAudioEditViewState edit
    property bool isStealthMode: false
    readonly property color accent: isStealthMode ? Theme.gray : Theme.green

    Rectangle {
        anchors.fill: parent
        color: Theme.systemGray6Color
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        anchors.bottomMargin: bottomBar.height
        contentWidth: width
        contentHeight: content.height + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Scrolling lowers the keyboard.
        onMovementStarted: {
            view.edit.callerNameFocused = false;
            view.edit.fileNameFocused = false;
            numberField.focus = false;
        }

        Column {
            id: content

            x: (parent.width - width) / 2
            y: 32
            width: Math.min(view.width - 40, 560)
            spacing: 20

            Column {
                width: parent.width
                spacing: 6

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 80
                    height: 80

                    GradientFill {
                        anchors.fill: parent
                        radius: 40
                        startColor: view.accent
                        endColor: view.isStealthMode ? Theme.faded(Theme.gray, 0.8) : Theme.mint
                    }
                    Symbol {
                        anchors.centerIn: parent
                        name: "waveform.circle.fill"
                        size: 40
                        color: "white"
                    }
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "Custom Audio"
                    font.pixelSize: 22
                    font.bold: true
                    color: Theme.primary
                }
                Text {
                    objectName: "fileLine"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: view.edit.fileLine
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    font.pixelSize: 12
                    color: Theme.secondary
                }
            }

            Repeater {
                model: [
                    { "symbol": "person.text.rectangle.fill", "title": "Caller Name",
                      "placeholder": "Who's calling?", "note": "This name will appear during the call" },
                    { "symbol": "music.note", "title": "Audio Label",
                      "placeholder": "Audio name for display", "note": "Friendly name for your audio file" }
                ]

                Rectangle {
                    id: section

                    required property var modelData
                    required property int index
                    readonly property bool isCallerName: index === 0
                    readonly property string error: isCallerName ? view.edit.callerNameError : ""

                    width: content.width
                    height: sectionColumn.height + 32
                    radius: 16
                    color: Theme.systemBackgroundColor

                    Column {
                        id: sectionColumn

                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 10

                        Row {
                            spacing: 8

                            Symbol {
                                anchors.verticalCenter: parent.verticalCenter
                                name: section.modelData.symbol
                                size: 18
                                color: view.accent
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: section.modelData.title
                                font.pixelSize: 17
                                font.weight: Font.DemiBold
                                color: Theme.primary
                            }
                        }
                        TextField {
                            id: field

                            readonly property bool wanted: section.isCallerName ? view.edit.callerNameFocused
                                                                                : view.edit.fileNameFocused

                            objectName: section.isCallerName ? "customCallerNameField" : "audioLabelField"
                            width: parent.width
                            placeholderText: section.modelData.placeholder
                            leftPadding: 12
                            rightPadding: 12
                            text: section.isCallerName ? view.edit.editedCallerName : view.edit.editedFileName
                            font.pixelSize: 17
                            color: Theme.primary
                            placeholderTextColor: Theme.secondary
                            inputMethodHints: Qt.ImhNoPredictiveText
                                              | (section.isCallerName ? Qt.ImhNone : Qt.ImhNoAutoUppercase)
                            EnterKey.type: section.isCallerName ? Qt.EnterKeyNext : Qt.EnterKeyDone
                            Accessible.name: section.modelData.title
                            Accessible.description: section.error
                            background: Rectangle {
                                implicitHeight: 44
                                radius: 10
                                color: Theme.systemGray6Color
                                border.width: field.activeFocus || section.error !== "" ? 2 : 1
                                border.color: section.error !== "" ? Theme.red
                                              : field.activeFocus ? view.accent : Theme.systemGray4Color
                            }
                            onTextEdited: {
                                if (section.isCallerName)
                                    view.edit.editedCallerName = text;
                                else
                                    view.edit.editedFileName = text;
                            }
                            onAccepted: {
                                if (section.isCallerName)
                                    view.edit.submitCallerName();
                                else
                                    view.edit.submitFileName();
                            }
                            onActiveFocusChanged: {
                                if (activeFocus === wanted)
                                    return;
                                if (section.isCallerName)
                                    view.edit.callerNameFocused = activeFocus;
                                else
                                    view.edit.fileNameFocused = activeFocus;
                            }
                            onWantedChanged: {
                                if (wanted)
                                    forceActiveFocus();
                                else
                                    focus = false;
                            }
                        }
                        TextLabel {
                            objectName: section.isCallerName ? "callerNameError" : ""
                            width: parent.width
                            visible: text !== ""
                            text: section.error
                            wrapMode: Text.Wrap
                            font.pixelSize: 13
                            color: Theme.red
                        }
                        Text {
                            width: parent.width
                            text: section.modelData.note
                            wrapMode: Text.WordWrap
                            font.pixelSize: 12
                            color: Theme.secondary
                        }
                    }
                }
            }

            // The caller's number: empty stands for the default one.
            Rectangle {
                width: content.width
                height: numberColumn.height + 32
                radius: 16
                color: Theme.systemBackgroundColor

                Column {
                    id: numberColumn

                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 10

                    Row {
                        spacing: 8

                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "phone.fill"
                            size: 18
                            color: view.accent
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Caller Number")
                            font.pixelSize: 17
                            font.weight: Font.DemiBold
                            color: Theme.primary
                        }
                    }
                    TextField {
                        id: numberField

                        objectName: "customCallerNumberField"
                        width: parent.width
                        placeholderText: view.edit.defaultCallerNumber
                        leftPadding: 12
                        rightPadding: 12
                        text: view.edit.editedCallerNumber
                        font.pixelSize: 17
                        color: Theme.primary
                        placeholderTextColor: Theme.secondary
                        inputMethodHints: Qt.ImhDialableCharactersOnly | Qt.ImhNoPredictiveText
                        EnterKey.type: Qt.EnterKeyDone
                        Accessible.name: qsTr("Caller Number")
                        Accessible.description: view.edit.callerNumberError !== "" ? view.edit.callerNumberError
                                                                                   : numberNote.text
                        background: Rectangle {
                            implicitHeight: 44
                            radius: 10
                            color: Theme.systemGray6Color
                            border.width: numberField.activeFocus || view.edit.callerNumberError !== "" ? 2 : 1
                            border.color: view.edit.callerNumberError !== "" ? Theme.red
                                          : numberField.activeFocus ? view.accent : Theme.systemGray4Color
                        }
                        onTextEdited: view.edit.editedCallerNumber = text
                        onAccepted: focus = false
                    }
                    TextLabel {
                        objectName: "callerNumberError"
                        width: parent.width
                        visible: text !== ""
                        text: view.edit.callerNumberError
                        wrapMode: Text.Wrap
                        font.pixelSize: 13
                        color: Theme.red
                    }
                    TextLabel {
                        id: numberNote

                        width: parent.width
                        text: qsTr("Leave empty to show %1.").arg(view.edit.defaultCallerNumber)
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        color: Theme.secondary
                    }
                }
            }

            ButtonBase {
                id: resetButton

                focusRadius: height / 2 + 3

                objectName: "resetButton"
                implicitWidth: implicitContentWidth + 24
                implicitHeight: 30
                text: "Reset"
                onClicked: view.edit.reset()
                background: Rectangle {
                    radius: height / 2
                    color: Theme.systemGray5Color
                }
                contentItem: Text {
                    leftPadding: 12
                    text: resetButton.text
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    color: Theme.primary
                }
            }
        }
    }

    Rectangle {
        id: bottomBar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 56 + 2 * 12
        color: Theme.systemBackgroundColor

        ButtonBase {
            id: saveButton

            focusRadius: 19

            objectName: "saveChangesButton"
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, 560)
            height: 56
            text: "Save Changes"
            enabled: view.edit.canSave
            // A screen reader still reaches it: it says why it is off.
            Accessible.description: view.edit.callerNameError !== "" ? view.edit.callerNameError : view.edit.callerNumberError
            onClicked: view.edit.save()
            background: Rectangle {
                radius: 16
                color: view.accent
                opacity: !saveButton.enabled ? 0.4 : saveButton.pressed ? 0.85 : 1

            }
            contentItem: Item {
                Row {
                    anchors.centerIn: parent
                    spacing: 8

                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "checkmark.circle.fill"
                        size: 20
                        color: "white"
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: saveButton.text
                        font.pixelSize: 17
                        font.weight: Font.DemiBold
                        color: "white"
                    }
                }
            }
        }
    }
}
