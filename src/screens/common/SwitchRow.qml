import QtQuick
import Calvento.Common

// A row with an on/off switch at the end; the whole row toggles it. Bind `checked` to the
// setting and write the new state back in `onClicked` (the row has flipped `checked` by then;
// the flip does not remove your binding).
//
//   SwitchRow { text: qsTr("Ultra Stealth Mode"); checked: settings.stealth
//               onClicked: settings.stealth = checked }
//
// Exposed as a check box with its state; Space, Enter and an accessible "Toggle" or "Press"
// flip it.
RowBase {
    id: control

    checkable: true
    Accessible.role: Accessible.CheckBox

    trailing: Rectangle {
        id: track

        width: 51
        height: 31
        radius: height / 2
        color: control.checked ? Theme.green : Theme.systemGray4Color

        Behavior on color {
            ColorAnimation { duration: 150 }
        }

        Rectangle {
            x: control.checked ? track.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            width: 27
            height: 27
            radius: height / 2
            color: "white"
            border.width: 0.5
            border.color: Theme.faded(Theme.gray, 0.4)

            Behavior on x {
                NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
            }
        }
    }
}
