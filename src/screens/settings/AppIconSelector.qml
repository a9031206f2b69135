pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Calvento.Common
import Calvento.Settings

// The icon selector: one row per icon, the mark on the one in use, input blocked under a
// spinner while a change is on its way, and an alert with the outcome.
SheetPage {
    id: page

    required property AppIconSelectorState selector

    objectName: "appIconSelector"
    title: qsTr("App Icon")

    // A row's preview, name and caption, and the mark on the icon in use.
    component OptionContent: Item {
        id: content

        required property string name
        required property string caption
        required property url preview
        required property bool isSelected

        Image {
            id: image

            anchors.verticalCenter: parent.verticalCenter
            width: 60
            height: 60
            sourceSize.width: 120
            sourceSize.height: 120
            source: content.preview
            smooth: true
        }
        // The thin outline of the preview's rounded square.
        Rectangle {
            anchors.fill: image
            radius: 13
            color: "transparent"
            border.width: 0.5
            border.color: Theme.faded(Theme.gray, 0.3)
        }
        Column {
            anchors.left: image.right
            anchors.leftMargin: Theme.spacingL
            anchors.right: mark.left
            anchors.rightMargin: Theme.spacingS
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            TextLabel {
                width: parent.width
                text: content.name
                font.weight: Font.DemiBold
                Accessible.ignored: true
            }
            TextLabel {
                width: parent.width
                text: content.caption
                font.pixelSize: Theme.fontCaption
                color: Theme.secondary
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
        Symbol {
            id: mark

            objectName: "selectionMark"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "checkmark.circle.fill"
            size: Theme.fontTitle
            color: Theme.indigo
            visible: content.isSelected
        }
    }

    SectionCard {
        width: parent.width
        header: qsTr("AVAILABLE ICONS")
        footer: qsTr("Choose an icon that matches your preference. The stealth icon is more discreet for public use.")
        enabled: !page.selector.isChanging

        Repeater {
            model: page.selector.options

            RowBase {
                id: row

                required property var modelData
                readonly property bool isSelected: modelData.id === page.selector.selectedIcon

                objectName: "iconOption_" + modelData.id
                implicitHeight: 60 + 2 * Theme.spacingM
                text: modelData.name
                subtitle: modelData.caption
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: isSelected
                onClicked: page.selector.selectIcon(modelData.id)

                contentItem: OptionContent {
                    name: row.modelData.name
                    caption: row.modelData.caption
                    preview: row.modelData.preview
                    isSelected: row.isSelected
                }
            }
        }
    }

    // While a change runs: the whole page ignores input under a spinner.
    Rectangle {
        objectName: "changingOverlay"
        parent: page
        anchors.fill: parent
        z: 10
        visible: page.selector.isChanging
        color: Qt.rgba(0, 0, 0, 0.2)

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            onWheel: wheel => wheel.accepted = true
        }
        BusyIndicator {
            anchors.centerIn: parent
            scale: 1.5
            running: parent.visible
        }
    }

    Dialog {
        id: alert

        objectName: "iconAlert"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 2 * Theme.spacingXXL : 300, 300)
        modal: true
        visible: page.selector.showingAlert
        closePolicy: Popup.CloseOnEscape
        title: qsTr("Icon Changed")
        onClosed: page.selector.showingAlert = false

        background: Rectangle {
            radius: 14
            color: Theme.dark ? Theme.secondarySystemBackgroundColor : Theme.systemBackgroundColor
        }
        header: TextLabel {
            topPadding: Theme.spacingXL
            leftPadding: Theme.spacingL
            rightPadding: Theme.spacingL
            horizontalAlignment: Text.AlignHCenter
            text: alert.title
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }
        contentItem: TextLabel {
            objectName: "alertMessage"
            horizontalAlignment: Text.AlignHCenter
            text: page.selector.alertMessage
            font.pixelSize: Theme.fontFootnote
            wrapMode: Text.Wrap
        }
        footer: Item {
            implicitHeight: okButton.implicitHeight

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.separator
            }
            ButtonBase {
                id: okButton

                objectName: "alertOkButton"
                width: parent.width
                implicitHeight: Theme.minimumTarget
                text: qsTr("OK")
                focus: true
                onClicked: alert.close()
                background: null
                contentItem: TextLabel {
                    text: okButton.text
                    color: Theme.blue
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }
            }
        }
    }
}
