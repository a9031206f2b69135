import QtQuick
import Calvento.Common

// A row that opens a sub-page: title (and optional symbol, subtitle, value) with a disclosure
// chevron at the end. Push the page in `onClicked`, e.g. `stack.push(aboutPage)` in a
// SheetStack.
//
//   NavigationRow { text: qsTr("About"); symbol: "info.circle.fill"; onClicked: ... }
RowBase {
    id: control

    property string value

    Accessible.description: value.length > 0 ? value : subtitle

    trailing: Row {
        spacing: Theme.spacingS

        TextLabel {
            visible: control.value.length > 0
            text: control.value
            color: Theme.secondary
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
        Symbol {
            name: "chevron.right"
            size: 14
            color: Theme.gray
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
