import QtQuick
import QtQuick.Controls
import Calvento.Common
import Calvento.Selection

// The editor of a built-in caller's own name and number: a live header, the name field with
// "Original" and "Clear", the number field, and "Save", which stays off while a field says what
// is wrong with it. Closing the sheet any other way keeps the stored name and number.
Item {
    id: view

    required property CallerEditViewState edit
    property bool isStealthMode: false
    readonly property var look: Theme.relationshipStyle(edit.relationship, isStealthMode, Theme.dark)
    readonly property color accent: isStealthMode ? Theme.gray : Theme.indigo

    Rectangle {
        anchors.fill: parent
        color: Theme.systemGray6Color
    }
    // A tap on the background lowers the keyboard.
    MouseArea {
        anchors.fill: parent
        onClicked: {
            view.edit.textFieldFocused = false;
            numberField.focus = false;
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: bottomBar.height
        contentWidth: width
        contentHeight: content.height + 60
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content

            x: (parent.width - width) / 2
            y: 40
            width: Math.min(view.width - 40, 560)
            spacing: 24

            // Header: follows the typing.
            Column {
                width: parent.width
                spacing: 8

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 80
                    height: 80

                    GradientFill {
                        anchors.fill: parent
                        radius: 40
                        startColor: view.look.avatarStart
                        endColor: view.look.avatarEnd
                    }
                    Text {
                        objectName: "editAvatarInitial"
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: view.edit.avatarInitial
                        textFormat: Text.PlainText
                        font.pixelSize: 34
                        font.bold: true
                        color: "white"
                    }
                }
                Text {
                    objectName: "editHeaderName"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: view.edit.headerName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 22
                    font.bold: true
                    color: Theme.primary
                }
                Text {
                    objectName: "editHeaderOriginal"
                    width: parent.width
                    visible: text.length > 0
                    horizontalAlignment: Text.AlignHCenter
                    text: view.edit.headerOriginal
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 15
                    color: Theme.secondary
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6

                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: view.look.categorySymbol
                        size: 15
                        color: view.look.categorySymbolColor
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: view.edit.relationship
                        textFormat: Text.PlainText
                        font.pixelSize: 15
                        color: Theme.secondary
                    }
                }
            }

            // Name section
            Rectangle {
                width: parent.width
                height: nameColumn.height + 32
                radius: 16
                color: Theme.systemBackgroundColor

                Column {
                    id: nameColumn

                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12

                    Row {
                        spacing: 8

                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "person.text.rectangle.fill"
                            size: 18
                            color: view.accent
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Custom Name"
                            font.pixelSize: 17
                            font.weight: Font.DemiBold
                            color: Theme.primary
                        }
                    }

                    TextField {
                        id: nameField

                        objectName: "customNameField"
                        width: parent.width
                        placeholderText: "Enter a name..."
                        leftPadding: 12
                        rightPadding: 12
                        text: view.edit.customName
                        font.pixelSize: 17
                        color: Theme.primary
                        placeholderTextColor: Theme.secondary
                        EnterKey.type: Qt.EnterKeyDone
                        Accessible.name: "Custom Name"
                        Accessible.description: view.edit.nameError
                        background: Rectangle {
                            implicitHeight: 44
                            radius: 10
                            color: Theme.systemGray6Color
                            border.width: nameField.activeFocus || view.edit.nameError !== "" ? 2 : 1
                            border.color: view.edit.nameError !== "" ? Theme.red
                                          : nameField.activeFocus ? Theme.blue : Theme.systemGray4Color
                        }
                        onTextEdited: view.edit.customName = text
                        onAccepted: view.edit.submit()
                        onActiveFocusChanged: {
                            if (activeFocus !== view.edit.textFieldFocused)
                                view.edit.textFieldFocused = activeFocus;
                        }

                        Connections {
                            target: view.edit

                            function onTextFieldFocusedChanged() {
                                if (view.edit.textFieldFocused)
                                    nameField.forceActiveFocus();
                                else
                                    nameField.focus = false;
                            }
                        }
                    }

                    TextLabel {
                        objectName: "nameError"
                        width: parent.width
                        visible: text !== ""
                        text: view.edit.nameError
                        wrapMode: Text.Wrap
                        font.pixelSize: 13
                        color: Theme.red
                    }

                    Row {
                        spacing: 8
                        visible: view.edit.showsOriginal || view.edit.showsClear

                        ButtonBase {
                            id: originalButton

                            focusRadius: height / 2 + 3

                            objectName: "originalButton"
                            visible: view.edit.showsOriginal
                            implicitWidth: implicitContentWidth + 24
                            implicitHeight: 30
                            text: "Original"
                            onClicked: view.edit.restoreOriginal()
                            background: Rectangle {
                                radius: height / 2
                                color: Theme.systemGray5Color
                            }
                            contentItem: Row {
                                spacing: 4
                                leftPadding: 12

                                Symbol {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "arrow.counterclockwise"
                                    size: 13
                                    color: Theme.primary
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: originalButton.text
                                    font.pixelSize: 13
                                    font.weight: Font.Medium
                                    color: Theme.primary
                                }
                            }
                        }

                        ButtonBase {
                            id: clearButton

                            focusRadius: height / 2 + 3

                            objectName: "clearNameButton"
                            visible: view.edit.showsClear
                            implicitWidth: implicitContentWidth + 24
                            implicitHeight: 30
                            text: "Clear"
                            onClicked: view.edit.clear()
                            background: Rectangle {
                                radius: height / 2
                                color: Theme.faded(Theme.red, 0.1)
                            }
                            contentItem: Row {
                                spacing: 4
                                leftPadding: 12

                                Symbol {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "xmark.circle.fill"
                                    size: 13
                                    color: Theme.red
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: clearButton.text
                                    font.pixelSize: 13
                                    font.weight: Font.Medium
                                    color: Theme.red
                                }
                            }
                        }
                    }
                }
            }

            // Number section: empty stands for the caller's usual number.
            Rectangle {
                width: parent.width
                height: numberColumn.height + 32
                radius: 16
                color: Theme.systemBackgroundColor

                Column {
                    id: numberColumn

                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12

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
                            text: qsTr("Phone Number")
                            font.pixelSize: 17
                            font.weight: Font.DemiBold
                            color: Theme.primary
                        }
                    }

                    TextField {
                        id: numberField

                        objectName: "customNumberField"
                        width: parent.width
                        placeholderText: view.edit.defaultNumber
                        leftPadding: 12
                        rightPadding: 12
                        text: view.edit.customNumber
                        font.pixelSize: 17
                        color: Theme.primary
                        placeholderTextColor: Theme.secondary
                        inputMethodHints: Qt.ImhDialableCharactersOnly | Qt.ImhNoPredictiveText
                        EnterKey.type: Qt.EnterKeyDone
                        Accessible.name: qsTr("Phone Number")
                        Accessible.description: view.edit.numberError !== "" ? view.edit.numberError
                                                                             : numberNote.text
                        background: Rectangle {
                            implicitHeight: 44
                            radius: 10
                            color: Theme.systemGray6Color
                            border.width: numberField.activeFocus || view.edit.numberError !== "" ? 2 : 1
                            border.color: view.edit.numberError !== "" ? Theme.red
                                          : numberField.activeFocus ? Theme.blue : Theme.systemGray4Color
                        }
                        onTextEdited: view.edit.customNumber = text
                        onAccepted: focus = false
                    }

                    TextLabel {
                        objectName: "numberError"
                        width: parent.width
                        visible: text !== ""
                        text: view.edit.numberError
                        wrapMode: Text.Wrap
                        font.pixelSize: 13
                        color: Theme.red
                    }
                    TextLabel {
                        id: numberNote

                        width: parent.width
                        text: qsTr("Leave empty to show %1.").arg(view.edit.defaultNumber)
                        wrapMode: Text.Wrap
                        font.pixelSize: 13
                        color: Theme.secondary
                    }
                }
            }
        }
    }

    // The save button on its bar at the bottom.
    Rectangle {
        id: bottomBar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 56 + 2 * 16
        color: Theme.systemBackgroundColor

        ButtonBase {
            id: saveButton

            focusRadius: 19

            objectName: "saveButton"
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, 560)
            height: 56
            text: "Save"
            enabled: view.edit.canSave
            // A screen reader still reaches it: it says why it is off.
            Accessible.description: view.edit.nameError !== "" ? view.edit.nameError : view.edit.numberError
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
