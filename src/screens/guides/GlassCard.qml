pragma ComponentBehavior: Bound

import QtQuick
import Calvento.Common

// A frosted card around any content: a rounded translucent background, a thin light outline
// and a soft shadow. Children are laid out in a column inside its padding.
Item {
    id: card

    property real padding: 16
    property real spacing: 12
    property color tint: "transparent"
    property color outline: Theme.faded("white", Theme.dark ? 0.12 : 0.6)
    property real outlineWidth: 1
    default property alias content: column.data

    implicitHeight: column.implicitHeight + 2 * padding

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 3
        radius: 16
        color: Theme.faded("black", Theme.dark ? 0.3 : 0.05)
    }
    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Theme.faded(Theme.secondarySystemBackgroundColor, 0.85)
        border.width: card.outlineWidth
        border.color: card.outline
    }
    Rectangle {
        anchors.fill: parent
        radius: 16
        color: card.tint
    }

    Column {
        id: column

        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: card.spacing
    }
}
