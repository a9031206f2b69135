import QtQuick
import Calvento.Common

// A group of rows on a rounded card, with an optional header above and footer below, as
// settings lists show them. Rows (NavigationRow, SwitchRow, ...) or any items go inside; they
// are stacked full width and the rows draw the dividers between them.
//
//   SectionCard {
//       width: parent.width
//       header: qsTr("Appearance")
//       footer: qsTr("Hides names and colours.")
//       SwitchRow { text: qsTr("Ultra Stealth Mode"); ... }
//   }
Column {
    id: card

    property string header
    property string footer
    default property alias rows: stack.data

    spacing: Theme.spacingS

    TextLabel {
        visible: card.header.length > 0
        x: Theme.spacingL
        width: card.width - 2 * Theme.spacingL
        text: card.header
        font.pixelSize: Theme.fontFootnote
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
        color: Theme.secondary
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
    }
    Rectangle {
        width: card.width
        height: stack.height
        radius: Theme.radiusM
        color: Theme.dark ? Theme.secondarySystemBackgroundColor : Theme.systemBackgroundColor
        border.width: Theme.dark ? 0 : 0.5
        border.color: Theme.systemGray5Color
        // Keeps the first and last rows' press shading inside the corners.
        clip: true

        Column {
            id: stack

            width: parent.width
            onChildrenChanged: {
                for (let i = 0; i < children.length; ++i)
                    children[i].width = Qt.binding(() => stack.width);
            }
        }
    }
    TextLabel {
        visible: card.footer.length > 0
        x: Theme.spacingL
        width: card.width - 2 * Theme.spacingL
        text: card.footer
        font.pixelSize: Theme.fontFootnote
        color: Theme.secondary
        wrapMode: Text.Wrap
    }
}
