import QtQuick
import QtQuick.Controls
import Calvento.Common

// A vertically scrolling column: its children are stacked with `spacing`, in a centred column
// no wider than Theme.maximumContentWidth (less the margins), and the view follows the keyboard
// focus so a control reached by Tab is scrolled into sight. Give children `width: parent.width`.
//
//   ScrollColumn { anchors.fill: parent; bottomInset: bar.height
//                  SectionCard { width: parent.width ... } }
Flickable {
    id: view

    default property alias items: column.data
    property alias spacing: column.spacing
    property real margin: Theme.spacingXXL
    property real topInset: Theme.spacingXL
    // Room kept free under the content (for a bar drawn over the view's bottom).
    property real bottomInset: Theme.spacingXL
    readonly property real columnWidth: column.width

    contentWidth: width
    contentHeight: column.height + topInset + bottomInset
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    ScrollIndicator.vertical: ScrollIndicator {}

    // Scrolls `item` (a descendant) into sight, with a little room around it.
    function reveal(item) {
        if (!item || contentHeight <= height)
            return;
        const top = item.mapToItem(view.contentItem, 0, 0).y - Theme.spacingM;
        const bottom = top + item.height + 2 * Theme.spacingM;
        const visibleBottom = view.height - view.bottomInset + view.topInset;
        if (top < contentY)
            contentY = Math.max(0, top);
        else if (bottom > contentY + visibleBottom)
            contentY = Math.min(contentHeight - height, bottom - visibleBottom);
    }

    Connections {
        target: view.Window.window

        function onActiveFocusItemChanged() {
            const item = view.Window.window.activeFocusItem;
            for (let at = item; at; at = at.parent) {
                if (at === view.contentItem) {
                    view.reveal(item);
                    return;
                }
            }
        }
    }

    Column {
        id: column

        x: Math.max(view.margin, (view.width - Theme.maximumContentWidth) / 2)
        y: view.topInset
        width: Math.min(view.width - 2 * view.margin, Theme.maximumContentWidth)
        spacing: Theme.spacingXXL
    }
}
