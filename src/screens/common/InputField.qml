import QtQuick
import QtQuick.Controls
import Calvento.Common

// A one-line text field on a rounded gray box, with a ring while it has focus. `label` is
// required: it becomes the accessible name (the placeholder alone is not a name). Its text is
// exposed to assistive technology as an editable text.
//
//   InputField { label: qsTr("Caller name"); placeholderText: qsTr("Enter caller name")
//                text: model.name; onTextEdited: model.name = text; onAccepted: ... }
TextField {
    id: field

    property string label
    property color accent: Theme.indigo

    leftPadding: Theme.spacingM
    rightPadding: Theme.spacingM
    font.pixelSize: Theme.fontBody
    color: Theme.primary
    placeholderTextColor: Theme.secondary
    selectByMouse: true
    inputMethodHints: Qt.ImhNoPredictiveText
    EnterKey.type: Qt.EnterKeyDone
    Accessible.name: label
    Accessible.description: placeholderText

    background: Rectangle {
        implicitHeight: Theme.minimumTarget
        radius: 10
        color: Theme.systemGray6Color
        border.width: field.activeFocus ? 1.5 : 0.5
        border.color: field.activeFocus ? field.accent : Theme.systemGray4Color
    }

    FocusRing {
        showsOnAnyFocus: true
        radius: 13
    }
}
