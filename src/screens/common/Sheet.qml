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
    // Set on the first opening and kept: a sheet's content can wait until then to be made
    // (`Loader { active: sheet.everOpened }`), so that launch builds only the main screen.
    property bool everOpened: false
    // Follows `open` once the sheet is complete, so that a sheet made already open (by a Loader)
    // still slides in.
    property bool raised: false

    signal dismissRequested

    anchors.fill: parent
    z: 100
    visible: open || closing
    activeFocusOnTab: false

    onOpenChanged: {
        sheet.raised = sheet.open;
        if (open) {
            sheet.everOpened = true;
            sheet.takeFocus();
        } else {
            sheet.closing = true;
            afterClosing.restart();
        }
    }

    Component.onCompleted: {
        if (open) {
            sheet.everOpened = true;
            sheet.takeFocus();
            // Its first frame below the window, so that it slides in.
            raiseNext.start();
        }
    }

    Timer {
        id: raiseNext

        interval: 0
        onTriggered: sheet.raised = sheet.open
    }

    function takeFocus() {
        sheet.previousFocus = sheet.Window.activeFocusItem;
        sheet.forceActiveFocus();
    }

    // On the next turn of the event loop, once the screen behind is enabled again.
    Timer {
        id: afterClosing

        interval: 0
        onTriggered: {
            sheet.endClosingUnlessSliding();
            sheet.restoreFocus();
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
        opacity: sheet.raised ? 0.3 : 0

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
        y: sheet.raised ? sheet.height - sheet.panelHeight + sheet.dragOffset : sheet.height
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

        // The strip at the top drags the sheet down. It lies under the content, so that a
        // control drawn there (a page's Back or Close) takes its own clicks.
        Item {
            id: grabber

            width: parent.width
            height: 28
            visible: sheet.dismissable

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

        Item {
            id: container

            width: parent.width
            height: sheet.panelHeight
        }

        Rectangle {
            objectName: "dragIndicator"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            width: 36
            height: 5
            radius: 2.5
            color: Theme.systemGray4Color
            visible: sheet.showsDragIndicator && sheet.dismissable
        }
    }
}
