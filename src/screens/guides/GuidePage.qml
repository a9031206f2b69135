pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Calvento.Common

// A vertical scroll of one help page's sections, centred in at most 560 pixels. It scrolls the
// control that takes the keyboard focus into view.
Flickable {
    id: page

    property real margin: 20
    default property alias sections: column.data

    contentWidth: width
    contentHeight: column.implicitHeight + 2 * margin
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    function reveal(item) {
        if (!item || !column.contains(column.mapFromItem(item, 0, 0)))
            return;
        const top = item.mapToItem(column, 0, 0).y + margin;
        const bottom = top + item.height;
        if (top < contentY)
            contentY = Math.max(0, top - margin);
        else if (bottom > contentY + height)
            contentY = Math.min(contentHeight - height, bottom - height + margin);
    }

    Connections {
        target: page.Window.window
        function onActiveFocusItemChanged() {
            page.reveal(page.Window.activeFocusItem);
        }
    }

    Column {
        id: column

        x: Math.max(page.margin, (page.width - 560) / 2)
        y: page.margin
        width: Math.min(page.width - 2 * page.margin, 560)
        spacing: 24
    }
}
