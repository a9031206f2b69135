import QtQuick
import Calvento.Common

// The screen's main action: a full-width rounded bar filled with the accent gradient (indigo to
// purple; grays in stealth mode), an optional symbol and a white label.
//
//   PrimaryButton { text: qsTr("Confirm"); symbol: "checkmark.circle.fill"; onClicked: ... }
//
// `startColor`/`endColor` pick another gradient (green to mint for the audio screen); `lifted`
// adds the soft shadow under it. Its height is at least Theme.buttonHeight and grows with the
// text size.
ButtonBase {
    id: control

    property string symbol
    property bool stealth: false
    property color startColor: stealth ? Theme.gray : Theme.indigo
    property color endColor: stealth ? Theme.faded(Theme.gray, 0.8) : Theme.purple
    property bool lifted: false
    property real radius: Theme.radiusL
    property int fontSize: Theme.fontBody
    readonly property real symbolSize: fontSize + 2

    leftPadding: Theme.spacingM
    rightPadding: Theme.spacingM
    topPadding: Theme.spacingM
    bottomPadding: Theme.spacingM
    implicitHeight: Math.max(Theme.buttonHeight, implicitContentHeight + topPadding + bottomPadding)
    implicitWidth: implicitContentWidth + 2 * Theme.spacingXL
    focusRadius: radius + 3
    opacity: enabled ? 1 : 0.5

    background: GradientFill {
        radius: control.radius
        diagonal: false
        startColor: control.startColor
        endColor: control.endColor
        shadowColor: control.lifted ? Theme.faded(control.startColor, 0.35) : "transparent"
        shadowRadius: control.lifted ? 16 : 0
        shadowY: control.lifted ? 8 : 0

        Rectangle {
            anchors.fill: parent
            radius: control.radius
            color: "black"
            opacity: control.pressed ? 0.15 : 0
        }
    }
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight

        Row {
            anchors.centerIn: parent
            spacing: Theme.spacingS

            Symbol {
                visible: control.symbol.length > 0
                name: control.symbol
                size: control.symbolSize
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
            }
            TextLabel {
                width: Math.min(implicitWidth, control.availableWidth
                                - (control.symbol.length > 0 ? control.symbolSize + Theme.spacingS : 0))
                text: control.text
                font.pixelSize: control.fontSize
                font.weight: Font.DemiBold
                color: "white"
                elide: Text.ElideRight
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true
            }
        }
    }
}
