import QtQuick
import QtQuick.Templates as T
import Calvento.Common

// The keyboard focus ring: an outline in the theme's focus colour around its parent control,
// shown while the control has focus from the keyboard (Tab, Shift+Tab), never after a click.
//
//   AbstractButton { FocusRing { radius: 12 } }
//
// Every kit control draws one already; add one only to a control you build yourself.
Rectangle {
    id: ring

    property T.Control target: parent as T.Control
    // True for controls that show the ring whenever they have focus (text fields).
    property bool showsOnAnyFocus: false
    property real gap: 3

    x: -gap
    y: -gap
    width: target ? target.width + 2 * gap : 0
    height: target ? target.height + 2 * gap : 0
    z: 1000
    radius: 8
    color: "transparent"
    border.width: Theme.focusRingWidth
    border.color: Theme.focusRing
    visible: target !== null && target.activeFocus && (showsOnAnyFocus || target.visualFocus)
    Accessible.ignored: true
}
