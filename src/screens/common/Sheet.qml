import QtQuick
import Calvento.Common

// A sheet sliding up from the bottom over the screen: full height (less a strip at the top) or
// a fixed height, centred and at most a column wide on wide windows. Put it last in the screen
// and bind `open`; the presenter closes it by setting `open` back to false.
//
//   Sheet { title: qsTr("Settings"); open: state.showingSettings
//           onDismissRequested: state.showingSettings = false
//           SheetStack { anchors.fill: parent; initialItem: SettingsPage {} ... } }
//
// While open it is a dialog named by `title` and a focus scope: it takes the keyboard focus
// (and gives it back on closing), and nothing behind it can be clicked. The screen disables its
// other content while any sheet is open (`enabled: !anySheetOpen`, as ContentView does) and
// sets `covered` on a sheet another one opens above, so Tab cycles inside the top sheet and
// nothing behind it can be tabbed to or pressed through assistive technology. Escape
// anywhere inside, or dragging the handle down, asks to close it (`dismissRequested`) unless
// `dismissable` is false; only a dismissable sheet shows the handle.
FocusScope {
    id: sheet

    property bool open: false
    // 0 means full height.
    property real fixedHeight: 0
    property bool dismissable: true
    property bool showsDragIndicator: true
    property string title
    property real dragOffset: 0
    // A sheet above this one: this one stays drawn but takes no input.
    property bool covered: false
    readonly property real topInset: 12
    readonly property real panelHeight: fixedHeight > 0 ? Math.min(fixedHeight, height - topInset)
                                                        : height - topInset
    default property alias content: container.data

    property Item previousFocus: null
    // Still sliding out after `open` went false.
    property bool closing: false

    signal dismissRequested

    anchors.fill: parent
    z: 100
    visible: open || closing
    activeFocusOnTab: false

    onOpenChanged: {
        if (open) {
            const window = sheet.Window.window;
            sheet.previousFocus = window ? window.activeFocusItem : null;
            sheet.forceActiveFocus();
        } else {
            sheet.closing = true;
            Qt.callLater(sheet.endClosingUnlessSliding);
            // Once the screen behind is enabled again.
            Qt.callLater(sheet.restoreFocus);
        }
    }

    function endClosingUnlessSliding() {
        if (panel.y >= sheet.height)
            sheet.closing = false;
    }

    function restoreFocus() {
        const item = sheet.previousFocus;
        sheet.previousFocus = null;
        if (!sheet.open && item && item.visible && item.enabled)
            item.forceActiveFocus();
    }

    Keys.onEscapePressed: event => {
        event.accepted = true;
        if (sheet.dismissable && sheet.open && !sheet.covered)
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

        objectName: "sheetPanel"
        width: Math.min(parent.width, Theme.maximumContentWidth + 2 * Theme.spacingXXL)
        anchors.horizontalCenter: parent.horizontalCenter
        // Extends below the bottom edge so that only the top corners are rounded.
        height: sheet.panelHeight + radius
        radius: Theme.radiusM
        y: sheet.open ? sheet.height - sheet.panelHeight + sheet.dragOffset : sheet.height
        color: Theme.systemBackgroundColor
        // A dark sheet on a dimmed dark screen needs an edge to be seen.
        border.width: Theme.dark ? 1 : 0
        border.color: Theme.systemGray5Color
        enabled: sheet.open && !sheet.covered
        Accessible.role: Accessible.Dialog
        Accessible.name: sheet.title

        onYChanged: {
            if (sheet.closing && y >= sheet.height)
                sheet.closing = false;
        }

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
            visible: sheet.dismissable

            Rectangle {
                objectName: "dragIndicator"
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
