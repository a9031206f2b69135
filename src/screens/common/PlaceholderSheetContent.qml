import QtQuick
import QtQuick.Controls
import Calvento.Common

// What a sheet whose screen is not built yet shows: its title and a way to close it.
Item {
    id: placeholder

    property string title

    signal closeRequested

    anchors.fill: parent

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 22
        text: placeholder.title
        font.pixelSize: 17
        font.weight: Font.DemiBold
        color: Theme.primary
    }

    Button {
        objectName: "closeButton"
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 12
        text: "Close"
        flat: true
        Accessible.name: text
        onClicked: placeholder.closeRequested()
    }
}
