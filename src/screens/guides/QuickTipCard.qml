pragma ComponentBehavior: Bound

import QtQuick
import Calvento.Common
import Calvento.Guides

// One usage tip: its symbol in its colour, title over subtitle and a chevron that turns while
// the card is open; an open card also shows the tip's detail. Pressing it opens or closes it.
GuideButton {
    id: card

    required property var tip
    property bool isExpanded: false

    text: tip.title
    focusRadius: 16
    padding: 16
    Accessible.description: isExpanded ? tip.detail : tip.subtitle
    Accessible.checkable: true
    Accessible.checked: isExpanded

    background: GlassCard {}

    contentItem: Column {
        spacing: 10

        Row {
            width: parent.width
            spacing: 12

            Rectangle {
                width: 44
                height: 44
                radius: 12
                color: Theme.faded(Theme[card.tip.color], 0.15)

                Symbol {
                    anchors.centerIn: parent
                    name: card.tip.icon
                    size: 22
                    color: Theme[card.tip.color]
                }
            }
            Column {
                width: parent.width - 44 - 12 - 24 - 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                GuideText {
                    width: parent.width
                    role: "headline"
                    text: card.tip.title
                }
                GuideText {
                    width: parent.width
                    role: "subheadline"
                    color: Theme.secondary
                    text: card.tip.subtitle
                }
            }
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                name: "chevron.down"
                size: 22
                color: Theme.secondary
                rotation: card.isExpanded ? 180 : 0

                Behavior on rotation {
                    NumberAnimation { duration: 400; easing.type: Easing.OutBack; easing.overshoot: 0.6 }
                }
            }
        }
        GuideText {
            objectName: "tipDetail"
            width: parent.width
            visible: card.isExpanded
            role: "subheadline"
            color: Theme.secondary
            text: card.tip.detail
        }
    }
}
