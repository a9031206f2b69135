import QtQuick
import Calvento.Common

// Text as the screens draw it: the body size in the label colour, and always plain text, so a
// name or file name holding markup ("<img src=...>") is shown as typed and loads nothing. Set
// `textFormat` only for a text the program itself writes.
//
//   TextLabel { text: caller.name; font.pixelSize: Theme.fontFootnote; color: Theme.secondary }
Text {
    textFormat: Text.PlainText
    font.pixelSize: Theme.fontBody
    color: Theme.primary
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
