pragma ComponentBehavior: Bound

import QtQuick
import Calvento.Common
import Calvento.Guides

// The four-step walkthrough for a key combination that rings a call. It reads right on any
// desktop: where the settings are is said in words, and "Open Shortcuts" only saves the
// search on GNOME and KDE Plasma (elsewhere it says to open them by hand).
FocusScope {
    id: root

    required property ShortcutSetupState setup

    // Step texts and their accessible names, shared by the view and the tests.
    readonly property var stepTitles: [qsTr("Find your keyboard shortcuts"), qsTr("Open Shortcuts"),
        qsTr("Add the Calvento command"), qsTr("Setup complete!")]

    // The bar: the title and "Close".
    Item {
        id: bar

        width: parent.width
        height: 56

        GuideText {
            anchors.centerIn: parent
            role: "headline"
            wrapMode: Text.NoWrap
            text: qsTr("Shortcut Setup")
            Accessible.role: Accessible.Heading
        }
        GuideButton {
            id: closeButton

            objectName: "setupCloseButton"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            implicitHeight: 44
            horizontalPadding: 4
            focusRadius: 8
            text: qsTr("Close")
            onClicked: root.setup.close()
            contentItem: GuideText {
                text: closeButton.text
                Accessible.ignored: true
                role: "body"
                wrapMode: Text.NoWrap
                color: Theme.blue
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Rectangle {
        id: progressTrack

        objectName: "progressBar"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        anchors.topMargin: 4
        height: 6
        radius: 3
        color: Theme.systemGray5Color
        Accessible.role: Accessible.ProgressBar
        Accessible.name: qsTr("Step %1 of %2").arg(root.setup.currentStep + 1).arg(root.setup.stepCount)

        Rectangle {
            objectName: "progressFill"
            width: parent.width * root.setup.progress
            height: parent.height
            radius: parent.radius
            color: Theme.mint

            Behavior on width {
                NumberAnimation { duration: 250 }
            }
        }
    }

    GuidePage {
        id: stepPage

        anchors.top: progressTrack.bottom
        anchors.bottom: buttons.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 8

        Column {
            objectName: "step" + root.setup.currentStep
            width: parent.width
            spacing: 16

            Symbol {
                anchors.horizontalCenter: parent.horizontalCenter
                name: ["gear.badge.checkmark", "square.stack.3d.up.fill", "plus.app.fill",
                    "checkmark.circle.fill"][root.setup.currentStep]
                size: 60
                color: [Theme.mint, Theme.blue, Theme.green, Theme.green][root.setup.currentStep]
            }
            GuideText {
                objectName: "stepTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                role: "title2"
                strong: true
                text: root.stepTitles[root.setup.currentStep]
                Accessible.role: Accessible.Heading
            }

            // Step 0: where the desktop keeps its shortcuts.
            Column {
                width: parent.width
                spacing: 12
                visible: root.setup.currentStep === 0

                GuideText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    role: "subheadline"
                    color: Theme.secondary
                    text: qsTr("Open your desktop's keyboard settings:")
                }
                GuideText {
                    width: parent.width
                    role: "subheadline"
                    color: Theme.secondary
                    text: qsTr("GNOME: Settings > Keyboard > View and Customize Shortcuts > Custom Shortcuts")
                }
                GuideText {
                    width: parent.width
                    role: "subheadline"
                    color: Theme.secondary
                    text: qsTr("KDE Plasma: System Settings > Shortcuts")
                }
                GuideText {
                    width: parent.width
                    role: "subheadline"
                    color: Theme.secondary
                    text: qsTr("Other desktops: the keyboard shortcuts in their settings")
                }
                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "keyboard"
                    size: 100
                    color: Theme.secondary
                }
            }

            // Step 1: create a shortcut, and a way into the settings.
            Column {
                width: parent.width
                spacing: 16
                visible: root.setup.currentStep === 1

                GuideText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    role: "subheadline"
                    color: Theme.secondary
                    text: qsTr("Create a new custom shortcut")
                }
                GuideButton {
                    id: openButton

                    objectName: "openShortcutsButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    implicitHeight: 50
                    horizontalPadding: 20
                    text: qsTr("Open Shortcuts")
                    onClicked: root.setup.openShortcuts()
                    background: Rectangle {
                        radius: 12
                        color: Theme.blue
                    }
                    contentItem: Row {
                        spacing: 8

                        GuideText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: openButton.text

                            role: "body"

                            wrapMode: Text.NoWrap
                            font.weight: Font.DemiBold
                            color: "white"
                        }
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "arrow.up.forward.app"
                            size: 20
                            color: "white"
                        }
                    }
                }
                GuideText {
                    objectName: "settingsUnavailable"
                    width: parent.width
                    visible: root.setup.settingsUnavailable
                    horizontalAlignment: Text.AlignHCenter
                    role: "subheadline"
                    color: Theme.orange
                    text: qsTr("Calvento cannot open this desktop's keyboard settings. Open them by hand, as the first step says.")
                }
            }

            // Step 2: what the shortcut runs.
            Column {
                width: parent.width
                spacing: 10
                visible: root.setup.currentStep === 2

                Repeater {
                    model: [qsTr("1. Click '+' or 'Add' to add a shortcut"), qsTr("2. Name it 'Calvento'"),
                        qsTr("3. Command: calvento emergency"), qsTr("4. Set the key combination you want")]

                    GuideText {
                        required property string modelData

                        width: parent.width
                        role: "subheadline"
                        color: Theme.secondary
                        text: modelData
                    }
                }
                GuideText {
                    width: parent.width
                    role: "caption"
                    color: Theme.secondary
                    text: qsTr("Another caller or delay: calvento trigger --contact mom --delay thirty")
                }
            }

            // Step 3: done.
            Column {
                width: parent.width
                spacing: 16
                visible: root.setup.currentStep === 3

                GuideText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    role: "subheadline"
                    color: Theme.secondary
                    text: qsTr("You can now trigger a call with your key combination")
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "🎉"
                    font.pixelSize: 80
                    Accessible.ignored: true
                }
            }
        }
    }

    Row {
        id: buttons

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        anchors.bottomMargin: 24
        height: 50
        spacing: 12
        layoutDirection: Qt.LeftToRight

        GuideButton {
            id: previousButton

            objectName: "previousButton"
            visible: root.setup.showsPrevious
            width: (buttons.width - buttons.spacing) / 2
            height: parent.height
            text: qsTr("Previous")
            onClicked: {
                const hadFocus = previousButton.activeFocus;
                root.setup.previous();
                // Hidden now on the first step: the focus moves on rather than being lost.
                if (hadFocus && !root.setup.showsPrevious)
                    mainButton.forceActiveFocus(Qt.TabFocusReason);
            }
            background: Rectangle {
                radius: 12
                color: Theme.systemGray5Color
            }
            contentItem: GuideText {
                text: previousButton.text
                Accessible.ignored: true
                role: "body"
                wrapMode: Text.NoWrap
                color: Theme.secondary
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        GuideButton {
            id: mainButton

            objectName: "mainButton"
            width: previousButton.visible ? (buttons.width - buttons.spacing) / 2 : buttons.width
            height: parent.height
            text: root.setup.mainButtonTitle
            onClicked: root.setup.advance()
            background: Rectangle {
                radius: 12
                color: Theme.blue
            }
            contentItem: GuideText {
                text: mainButton.text
                Accessible.ignored: true
                role: "body"
                wrapMode: Text.NoWrap
                font.weight: Font.DemiBold
                color: "white"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
