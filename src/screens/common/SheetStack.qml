import QtQuick
import QtQuick.Controls

// The navigation stack inside a sheet, for screens that push sub-pages: SheetPages are pushed
// with `push(component or item)` and popped by their "Back"; "Close" on any page emits
// `closeRequested`. It returns to its first page when the sheet is hidden.
//
//   Sheet { id: sheet; title: qsTr("Settings"); open: ...; onDismissRequested: ...
//       SheetStack {
//           anchors.fill: parent
//           initialItem: SettingsPage {}          // a SheetPage
//           onCloseRequested: state.showingSettings = false
//       }
//   }
//
// Inside a page: `NavigationRow { onClicked: stack.push(aboutPage) }` where `stack` is the
// page's own `stack` property.
StackView {
    id: stack

    signal closeRequested

    focus: true

    onVisibleChanged: {
        if (!visible && depth > 1)
            pop(null, StackView.Immediate);
    }
    // The page shown takes the keyboard focus, so Tab starts inside it.
    onCurrentItemChanged: {
        if (currentItem)
            currentItem.focus = true;
    }
}
