import QtQuick
import Calvento.Common

// A sheet sliding up from the bottom over the screen: full height (less a strip at the top) or
// a fixed height, with a drag indicator. The screen behind takes no touches while it is up.
// Dragging it down far enough, or Escape, asks to close it unless `dismissable` is false; the
// presenter closes it by setting `open` to false.
Item {
    id: sheet

    property bool open: false
    // 0 means full height.
    property real fixedHeight: 0
    property bool dismissable: true
    property bool showsDragIndicator: true
    property string title
    property real dragOffset: 0
    readonly property real topInset: 12
    readonly property real panelHeight: fixedHeight > 0 ? Math.min(fixedHeight, height - topInset)
                                                        : height - topInset
    default property alias content: container.data

    signal dismissRequested

    anchors.fill: parent
    z: 100
    visible: open || panel.y < height
    focus: open

    Keys.onEscapePressed: {
        if (sheet.dismissable)
            sheet.dismissRequested();
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: sheet.open ? 0.3 : 0

        Behavior on opacity {
            NumberAnimation { duration: 250 }
        }

        // Swallows every touch meant for the screen behind.
        MouseArea {
            anchors.fill: parent
            enabled: sheet.open
            hoverEnabled: true
            preventStealing: true
            onWheel: wheel => wheel.accepted = true
        }
    }

    Rectangle {
        id: panel

        width: parent.width
        // Extends below the bottom edge so that only the top corners are rounded.
        height: sheet.panelHeight + radius
        radius: 12
        y: sheet.open ? sheet.height - sheet.panelHeight + sheet.dragOffset : sheet.height
        color: Theme.systemBackgroundColor
        // A dark sheet on a dimmed dark screen needs an edge to be seen.
        border.width: Theme.dark ? 1 : 0
        border.color: Theme.systemGray5Color
        Accessible.role: Accessible.Dialog
        Accessible.name: sheet.title

        Behavior on y {
            enabled: !dragHandler.active
            NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
        }

        // Keeps touches on the sheet from reaching the screen behind.
        MouseArea {
            anchors.fill: parent
            onWheel: wheel => wheel.accepted = true
        }

        Item {
            id: container

            width: parent.width
            height: sheet.panelHeight
        }

        Item {
            id: grabber

            width: parent.width
            height: 28

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 6
                width: 36
                height: 5
                radius: 2.5
                color: Theme.systemGray4Color
                visible: sheet.showsDragIndicator
            }

            DragHandler {
                id: dragHandler

                target: null
                xAxis.enabled: false
                enabled: sheet.dismissable
                onTranslationChanged: sheet.dragOffset = Math.max(0, translation.y)
                onActiveChanged: {
                    if (!active) {
                        if (sheet.dragOffset > sheet.panelHeight / 4)
                            sheet.dismissRequested();
                        sheet.dragOffset = 0;
                    }
                }
            }
        }
    }
}
