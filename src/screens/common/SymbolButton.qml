import QtQuick
import QtQuick.Controls
import Calvento.Common

// A button that is only a symbol (a gear, a cross): at least Theme.minimumTarget square. It has
// no visible words, so `text` is required: it becomes the accessible name and the tooltip.
//
//   SymbolButton { symbol: "gearshape.fill"; text: qsTr("Settings"); onClicked: ... }
ButtonBase {
    id: control

    property string symbol
    property real symbolSize: 22
    property color color: Theme.indigo

    implicitWidth: Theme.minimumTarget
    implicitHeight: Theme.minimumTarget
    focusRadius: Math.min(width, height) / 2 + 3
    ToolTip.visible: hovered && text.length > 0
    ToolTip.delay: 800
    ToolTip.text: text

    background: Rectangle {
        radius: Math.min(width, height) / 2
        color: Theme.primary
        opacity: control.pressed ? 0.12 : (control.hovered ? 0.05 : 0)
    }
    contentItem: Symbol {
        name: control.symbol
        size: control.symbolSize
        color: control.color
    }
}
