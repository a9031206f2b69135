import QtQuick
import Calvento.Common

// One symbol, named by its phone symbol name, drawn from the icon font.
Text {
    property string name
    property real size: 17

    font.family: Symbols.fontFamily
    font.pixelSize: size
    text: name.length > 0 ? Symbols.glyph(name) : ""
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
