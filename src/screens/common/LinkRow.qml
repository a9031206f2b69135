import QtQuick
import Calvento.Common

// A row that leaves the app (a web page, a mail): title with the outward arrow at the end.
// Open the address in `onClicked` (Qt.openUrlExternally or the app's own opener).
//
//   LinkRow { text: qsTr("Privacy policy"); symbol: "hand.raised.fill"; onClicked: ... }
RowBase {
    id: control

    Accessible.role: Accessible.Link

    trailing: Symbol {
        name: "arrow.up.right"
        size: 14
        color: Theme.gray
    }
}
