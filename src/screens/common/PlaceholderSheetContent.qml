import QtQuick
import Calvento.Common

// What a sheet whose screen is not built yet shows: its title and a way to close it.
SheetPage {
    id: placeholder

    anchors.fill: parent
}
