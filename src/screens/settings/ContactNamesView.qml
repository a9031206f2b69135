pragma ComponentBehavior: Bound

import QtQuick
import Calvento.Common
import Calvento.Settings

// The contact names editor: one row per built-in caller with its name and number, one row in
// editing at a time; the row's checkmark stores the names and numbers, the reset button forgets
// the names. What the store would refuse is said under the row, which then stays in editing.
SheetPage {
    id: page

    required property ContactNamesViewState names

    objectName: "contactNamesView"
    title: qsTr("Contacts")

    Component.onCompleted: names.begin()

    SectionCard {
        width: parent.width
        header: qsTr("CUSTOMIZE NAMES")
        footer: qsTr("Customize the names that will appear during call simulations.")

        Repeater {
            model: page.names

            Item {
                id: row

                required property int index
                required property string caption
                required property string name
                required property bool isEditing
                required property string actionName
                required property string number
                required property string shownNumber
                required property string defaultNumber
                required property string nameError
                required property string numberError

                objectName: "contactRow" + index
                implicitHeight: Math.max(Theme.rowHeight, column.implicitHeight + 2 * Theme.spacingM)

                onIsEditingChanged: {
                    if (isEditing)
                        field.forceActiveFocus();
                }

                // Divider from the row above.
                Rectangle {
                    visible: row.index > 0
                    x: Theme.spacingL
                    width: parent.width - x
                    height: 1
                    color: Theme.separator
                }
                Column {
                    id: column

                    anchors.left: parent.left
                    anchors.leftMargin: Theme.spacingL
                    anchors.right: action.left
                    anchors.rightMargin: Theme.spacingS
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.spacingXS

                    TextLabel {
                        text: row.caption
                        font.pixelSize: Theme.fontCaption
                        color: Theme.secondary
                    }
                    TextLabel {
                        objectName: "nameText"
                        width: parent.width
                        visible: !row.isEditing
                        text: row.name
                        elide: Text.ElideRight
                    }
                    InputField {
                        id: field

                        objectName: "nameField"
                        width: parent.width
                        visible: row.isEditing
                        label: qsTr("Custom name")
                        placeholderText: qsTr("Custom name")
                        accent: row.nameError !== "" ? Theme.red : Theme.indigo
                        Accessible.description: row.nameError !== "" ? row.nameError : placeholderText
                        text: row.name
                        onTextEdited: page.names.setName(row.index, text)
                    }
                    TextLabel {
                        objectName: "nameError"
                        width: parent.width
                        visible: text !== ""
                        text: row.nameError
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.fontFootnote
                        color: Theme.red
                    }
                    TextLabel {
                        objectName: "numberText"
                        width: parent.width
                        visible: !row.isEditing
                        text: row.shownNumber
                        elide: Text.ElideRight
                        font.pixelSize: Theme.fontFootnote
                        color: Theme.secondary
                    }
                    InputField {
                        objectName: "numberField"
                        width: parent.width
                        visible: row.isEditing
                        label: qsTr("Phone number")
                        placeholderText: row.defaultNumber
                        inputMethodHints: Qt.ImhDialableCharactersOnly | Qt.ImhNoPredictiveText
                        accent: row.numberError !== "" ? Theme.red : Theme.indigo
                        Accessible.description: row.numberError !== "" ? row.numberError
                                                                       : qsTr("Leave empty to show %1.").arg(row.defaultNumber)
                        text: row.number
                        onTextEdited: page.names.setNumber(row.index, text)
                    }
                    TextLabel {
                        objectName: "numberError"
                        width: parent.width
                        visible: text !== ""
                        text: row.numberError
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.fontFootnote
                        color: Theme.red
                    }
                }
                SymbolButton {
                    id: action

                    objectName: "nameAction"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingS
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: row.isEditing ? "checkmark.circle.fill" : "pencil.circle"
                    symbolSize: 26
                    color: Theme.blue
                    text: row.actionName
                    // Refused while the row holds what the store would refuse; this says why.
                    Accessible.description: row.nameError !== "" ? row.nameError : row.numberError
                    onClicked: page.names.rowAction(row.index)
                }
            }
        }
    }

    SectionCard {
        width: parent.width

        RowBase {
            objectName: "resetNamesButton"
            text: qsTr("Reset to default names")
            symbol: "arrow.counterclockwise"
            symbolColor: Theme.red
            titleColor: Theme.red
            onClicked: page.names.resetNames()
        }
    }
}
