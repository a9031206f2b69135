import QtQuick
import Calvento.Common

// A small pill-shaped button: a tinted capsule with an optional symbol and a short label, for
// secondary actions next to content ("Usage tips", "Change").
//
//   CapsuleButton { text: qsTr("Change"); tint: Theme.green; onClicked: ... }
//
// `tint` colours the label and, faded, the capsule; `filled` makes the capsule solid with a
// white label.
ButtonBase {
    id: control

    property string symbol
    property color tint: Theme.indigo
    property bool filled: false
    property int fontSize: Theme.fontFootnote

    leftPadding: Theme.spacingM
    rightPadding: Theme.spacingM
    topPadding: Theme.spacingXS
    bottomPadding: Theme.spacingXS
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(30, implicitContentHeight + topPadding + bottomPadding)
    focusRadius: height / 2 + 3

    background: Rectangle {
        radius: height / 2
        color: control.filled ? control.tint : Theme.faded(control.tint, control.pressed ? 0.2 : 0.1)
    }
    contentItem: Row {
        spacing: Theme.spacingXS + 2

        Symbol {
            visible: control.symbol.length > 0
            name: control.symbol
            size: control.fontSize
            color: control.filled ? "white" : control.tint
            anchors.verticalCenter: parent.verticalCenter
        }
        TextLabel {
            text: control.text
            font.pixelSize: control.fontSize
            font.weight: Font.Medium
            color: control.filled ? "white" : control.tint
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
    }
}
