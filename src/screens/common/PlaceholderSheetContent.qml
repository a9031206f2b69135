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

    AbstractButton {
        id: closeButton

        objectName: "closeButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 16
        z: 1
        implicitWidth: implicitContentWidth
        implicitHeight: 28
        text: "Close"
        Accessible.name: text
        background: null
        contentItem: Text {
            text: closeButton.text
            font.pixelSize: 17
            color: Theme.blue
            verticalAlignment: Text.AlignVCenter
        }
        onClicked: placeholder.closeRequested()
    }
}
