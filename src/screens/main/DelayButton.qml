import QtQuick
import Calvento.Common

// One delay choice; the custom slot shows a slider until a custom delay is confirmed.
ButtonBase {
    id: button

    property string label
    property bool isSelected: false
    property bool isStealthMode: false
    property bool isCustom: false
    property bool hasCustomValue: false
    readonly property bool showsSymbol: isCustom && !hasCustomValue
    readonly property color contentColor: isSelected ? "white" : Theme.primary

    objectName: "delayButton"
    implicitHeight: Math.max(Theme.minimumTarget, implicitContentHeight + Theme.spacingM)
    focusRadius: Theme.radiusM + 3
    text: showsSymbol ? qsTr("Custom delay") : label
    Accessible.checkable: true
    Accessible.checked: isSelected

    background: Rectangle {
        radius: Theme.radiusM
        color: button.isSelected ? (button.isStealthMode ? Theme.gray : Theme.indigo)
                                 : Theme.systemGray6Color
        border.width: button.isSelected ? 0 : 0.5
        border.color: Theme.systemGray4Color

        Behavior on color {
            ColorAnimation { duration: 200 }
        }
    }

    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            visible: button.showsSymbol
            name: "slider.horizontal.3"
            size: 16
            color: button.contentColor
        }
        implicitHeight: children[1].implicitHeight

        TextLabel {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            visible: !button.showsSymbol
            text: button.label
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSubheadline - 1
            font.weight: button.isSelected ? Font.DemiBold : Font.Normal
            color: button.contentColor
            Accessible.ignored: true
        }
    }
}
