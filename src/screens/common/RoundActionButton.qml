import QtQuick
import Calvento.Common

// A round action with its caption underneath, as the call screen shows them (Answer, Decline,
// Mute): a disc of `diameter` filled with `fill`, a symbol inside and `text` below.
//
//   RoundActionButton { text: qsTr("Answer"); symbol: "phone.fill"; fill: Theme.green;
//                       glyphColor: "white"; onClicked: ... }
//
// For an on/off action set `checkable` and bind `checked` (the state is exposed to assistive
// technology), or leave it a plain button and set `Accessible.checkable`/`Accessible.checked`.
// `showLabel: false` hides the caption but keeps the accessible name.
ButtonBase {
    id: control

    property string symbol
    property color fill: Theme.systemGray5Color
    property color glyphColor: Theme.primary
    property color labelColor: Theme.secondary
    property real diameter: 64
    property bool showLabel: true

    implicitWidth: Math.max(diameter, implicitContentWidth)
    implicitHeight: implicitContentHeight
    focusRadius: Theme.radiusM
    opacity: enabled ? 1 : 0.4

    background: null
    contentItem: Column {
        spacing: Theme.spacingS

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: control.diameter
            height: control.diameter
            radius: control.diameter / 2
            color: control.fill
            scale: control.pressed ? 0.94 : 1

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: "black"
                opacity: control.pressed ? 0.15 : (control.hovered ? 0.06 : 0)
            }
            Symbol {
                anchors.centerIn: parent
                name: control.symbol
                size: control.diameter * 0.42
                color: control.glyphColor
            }

            Behavior on scale {
                NumberAnimation { duration: 80 }
            }
        }
        TextLabel {
            visible: control.showLabel
            anchors.horizontalCenter: parent.horizontalCenter
            text: control.text
            font.pixelSize: Theme.fontFootnote
            color: control.labelColor
            Accessible.ignored: true
        }
    }
}
