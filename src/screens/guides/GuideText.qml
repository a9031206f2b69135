pragma ComponentBehavior: Bound

import QtQuick
import Calvento.Common

// A text of the help screens in one of a few type roles, wrapped to its width. Outside texts
// are never shown here, but plain text keeps a stray "<" literal.
Text {
    // "largeTitle", "title", "title2", "title3", "headline", "body", "subheadline", "caption"
    property string role: "body"
    readonly property var sizes: ({
            "largeTitle": 34,
            "title": 28,
            "title2": 22,
            "title3": 20,
            "headline": 17,
            "body": 17,
            "subheadline": 15,
            "footnote": 13,
            "caption": 12
        })

    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    color: Theme.primary
    font.pixelSize: sizes[role] ?? 17
    font.weight: role === "headline" ? Font.DemiBold : Font.Normal
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
