import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Calvento.Common

// One ringtone of those to choose from, drawn as the kit's rows are (RowBase) and marked at its
// end while it is the one in use. It is a radio button rather than a RowBase because Qt 6.4
// takes a control's accessible role from its C++ type alone: a RowBase is always a button to
// assistive technology. A click, Space, Enter, Return and an accessible "Press" or "Toggle"
// choose it. Bind `checked` to the setting and write the choice in `onClicked`.
T.RadioButton {
    id: control

    property string symbol
    property color symbolColor: Theme.indigo
    property string subtitle
    property color markColor: Theme.indigo

    // What a click does, for keys and assistive technology.
    function activate() {
        if (!control.enabled || !control.visible)
            return;
        if (!control.checked)
            control.toggle();
        control.clicked();
    }

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    leftPadding: Theme.spacingL
    rightPadding: Theme.spacingL
    topPadding: Theme.spacingS
    bottomPadding: Theme.spacingS
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.rowHeight, implicitContentHeight + topPadding + bottomPadding)
    Accessible.name: text
    Accessible.description: subtitle
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: control.activate()
    Accessible.onToggleAction: control.activate()

    Keys.onReturnPressed: event => {
        event.accepted = true;
        control.activate();
    }
    Keys.onEnterPressed: event => {
        event.accepted = true;
        control.activate();
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            color: Theme.primary
            opacity: control.pressed ? 0.08 : (control.hovered ? 0.03 : 0)
        }
        // Divider from the row above, inside a SectionCard.
        Rectangle {
            visible: control.Positioner.index > 0
            x: control.leftPadding
            width: parent.width - x
            height: 1
            color: Theme.separator
        }
    }
    indicator: null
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
        Symbol {
            objectName: "selectionMark"
            name: "checkmark.circle.fill"
            size: Theme.fontTitle3
            color: control.markColor
            opacity: control.checked ? 1 : 0
        }
    }

    FocusRing {
        radius: Theme.radiusS
    }
}
