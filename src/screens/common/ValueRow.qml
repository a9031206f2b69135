import QtQuick
import Calvento.Common

// A row that shows a value (the version, a current choice): title at the start, `value` at the
// end in the secondary colour. Not focusable unless it does something: set `interactive` and
// handle `onClicked` for a row that changes the value.
//
//   ValueRow { text: qsTr("Version"); value: Application.version }
RowBase {
    id: control

    property string value
    property bool interactive: false

    focusPolicy: interactive ? Qt.StrongFocus : Qt.NoFocus
    Accessible.role: interactive ? Accessible.Button : Accessible.StaticText
    Accessible.name: text + ", " + value

    trailing: TextLabel {
        text: control.value
        color: Theme.secondary
        Accessible.ignored: true
    }
}
