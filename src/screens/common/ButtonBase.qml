import QtQuick
import QtQuick.Controls
import Calvento.Common

// The base of every kit button: a mouse or touch click, Enter, Return, Space and an accessible
// "Press" all do the same thing (`clicked`, after `toggle()` when `checkable`); keyboard focus
// draws the focus ring. Give `text` (it is the accessible name, unless `Accessible.name` is set)
// and handle `onClicked`. For a two-state control set `checkable` and bind `checked`; it is then
// exposed as a check button with its state and accepts the accessible "Toggle" too.
//
//   ButtonBase { text: qsTr("Edit"); onClicked: ...; contentItem: ...; background: ... }
//
// Prefer the finished buttons (PrimaryButton, CapsuleButton, RoundActionButton, SymbolButton)
// and rows; derive from this one only for a control of a new shape.
AbstractButton {
    id: control

    // Radius of the focus ring; follow the shape's corners.
    property alias focusRadius: ring.radius

    // What a click does, for keys and assistive technology.
    function activate() {
        if (!control.enabled || !control.visible)
            return;
        if (control.checkable)
            control.toggle();
        control.clicked();
    }

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.onPressAction: control.activate()
    Accessible.onToggleAction: control.activate()

    Keys.onReturnPressed: event => {
        event.accepted = true;
        control.activate();
    }
    Keys.onEnterPressed: event => {
        event.accepted = true;
        control.activate();
    }

    FocusRing {
        id: ring
    }
}
