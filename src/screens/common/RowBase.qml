import QtQuick
import QtQuick.Layouts
import Calvento.Common

// The base of the list rows (NavigationRow, LinkRow, SwitchRow, ValueRow): an optional symbol in
// a tinted square, a title, an optional subtitle, and a `trailing` item that each row kind sets
// (a chevron, a switch, a value), centred at the row's end. Behaves as a button (see ButtonBase). Put rows in a SectionCard, which stacks them and
// where each row draws the divider from the one above.
ButtonBase {
    id: control

    property string symbol
    property color symbolColor: Theme.indigo
    property string subtitle
    property Item trailing
    property color titleColor: Theme.primary

    leftPadding: Theme.spacingL
    rightPadding: Theme.spacingL
    topPadding: Theme.spacingS
    bottomPadding: Theme.spacingS
    implicitHeight: Math.max(Theme.rowHeight, implicitContentHeight + topPadding + bottomPadding)
    focusRadius: Theme.radiusS
    Accessible.description: subtitle

    background: Item {
        Rectangle {
            anchors.fill: parent
            color: Theme.primary
            opacity: control.pressed ? 0.08 : (control.hovered ? 0.03 : 0)
        }
        // Divider from the row above, inside a SectionCard (or any Column).
        Rectangle {
            visible: control.Positioner.index > 0
            x: control.leftPadding
            width: parent.width - x
            height: 1
            color: Theme.separator
        }
    }
    contentItem: RowLayout {
        spacing: Theme.spacingM

        Rectangle {
            visible: control.symbol.length > 0
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            radius: Theme.radiusS
            color: control.symbolColor

            Symbol {
                anchors.centerIn: parent
                name: control.symbol
                size: 18
                color: "white"
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            TextLabel {
                Layout.fillWidth: true
                text: control.text
                color: control.titleColor
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
            TextLabel {
                Layout.fillWidth: true
                visible: control.subtitle.length > 0
                text: control.subtitle
                font.pixelSize: Theme.fontFootnote
                color: Theme.secondary
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
        // Room for `trailing`, which lies over it.
        Item {
            Layout.preferredWidth: trailingHolder.width
            Layout.preferredHeight: trailingHolder.height
        }
    }

    // Holds `trailing`, which is declared where the row is and moved in here.
    Item {
        id: trailingHolder

        x: control.width - control.rightPadding - width
        y: (control.height - height) / 2
        width: control.trailing ? Math.max(control.trailing.width, control.trailing.implicitWidth) : 0
        height: control.trailing ? Math.max(control.trailing.height, control.trailing.implicitHeight) : 0

        function adopt() {
            if (control.trailing)
                control.trailing.parent = trailingHolder;
        }

        Component.onCompleted: adopt()
        Connections {
            target: control

            function onTrailingChanged() {
                trailingHolder.adopt();
            }
        }
    }
}
