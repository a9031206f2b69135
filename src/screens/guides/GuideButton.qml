pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Calvento.Common

// The help screens' button base: a click, Enter, Return, Space and an accessible "Press" all
// emit `clicked`; keyboard focus draws a ring around it. `text` is its accessible name.
AbstractButton {
    id: control

    property real focusRadius: 12

    // What a click does, for keys and assistive technology.
    function activate() {
        if (!control.enabled || !control.visible)
            return;
        control.clicked();
    }

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    background: null
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: control.activate()

    Keys.onReturnPressed: event => {
        event.accepted = true;
        control.activate();
    }
    Keys.onEnterPressed: event => {
        event.accepted = true;
        control.activate();
    }

    Rectangle {
        x: -3
        y: -3
        width: control.width + 6
        height: control.height + 6
        z: 1000
        radius: control.focusRadius + 3
        color: "transparent"
        border.width: 2
        border.color: Theme.blue
        visible: control.visualFocus
        Accessible.ignored: true
    }
}
