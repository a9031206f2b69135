import QtQuick
import Calvento.Common

// The help screens' button base: the kit's button (a click, Enter, Return, Space and an
// accessible "Press" all emit `clicked`; keyboard focus draws the ring) with no background of
// its own, so that each card and button draws its shape. `text` is its accessible name.
ButtonBase {
    background: null
}
