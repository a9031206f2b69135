pragma ComponentBehavior: Bound

import QtQuick
import Calvento.Common

// A text of the help screens in one of a few type roles, wrapped to its width. Outside texts
// are never shown here, but plain text keeps a stray "<" literal.
Text {
    // "largeTitle", "title", "title2", "title3", "headline", "body", "subheadline", "caption"
    property string role: "body"
    // Headlines are semibold, a strong title bold.
    property bool strong: role === "headline"
    // The theme's type sizes, which follow the desktop's text size.
    readonly property var sizes: ({
            "largeTitle": Theme.fontLargeTitle,
            "title": Theme.fontTitle,
            "title2": Theme.fontTitle2,
            "title3": Theme.fontTitle3,
            "headline": Theme.fontBody,
            "body": Theme.fontBody,
            "subheadline": Theme.fontSubheadline,
            "footnote": Theme.fontFootnote,
            "caption": Theme.fontCaption
        })

    textFormat: Text.PlainText
    wrapMode: Text.WordWrap
    color: Theme.primary
    font.pixelSize: sizes[role] ?? Theme.fontBody
    font.weight: !strong ? Font.Normal : role === "headline" ? Font.DemiBold : Font.Bold
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
