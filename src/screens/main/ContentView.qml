pragma ComponentBehavior: Bound

import QtQuick
import Calvento.Common
import Calvento.Main
import Calvento.Settings

// The main screen: choose a delay and a caller, activate, and watch the countdown.
Item {
    id: root

    required property ContentViewState contentView
    // The settings screen's state, from the application.
    property SettingsViewState settingsState: null
    readonly property bool stealth: contentView.isStealthModeEnabled
    readonly property color accent: stealth ? Theme.gray : Theme.indigo

    anchors.fill: parent

    // Background: a tint with two soft circles; plain grays in stealth mode.
    GradientFill {
        anchors.fill: parent
        startColor: root.stealth ? Theme.systemGray6Color : Theme.faded(Theme.indigo, 0.15)
        endColor: root.stealth ? Theme.systemBackgroundColor : Theme.faded(Theme.purple, 0.05)
    }
    Rectangle {
        anchors.fill: parent
        z: -1
        color: Theme.systemBackgroundColor
    }
    // Two soft circles, each drawn once into a texture of its own size.
    SoftGlow {
        x: root.width * 0.85 - radius
        y: root.height * 0.15 - radius
        visible: !root.stealth
        radius: 150
        color: Theme.faded(Theme.indigo, 0.1)
    }
    SoftGlow {
        x: root.width * 0.1 - radius
        y: root.height * 0.55 - radius
        visible: !root.stealth
        radius: 125
        color: Theme.faded(Theme.purple, 0.1)
    }

    readonly property bool anySheetOpen: tipsSheet.open || settingsSheet.open
                                         || root.contentView.showingCallerSelection || audioPickerSheet.open
                                         || customDurationSheet.open || countdownSheet.open
    // The column the content keeps to on wide windows.
    readonly property real columnWidth: Math.min(width - 2 * Theme.spacingXXL, Theme.maximumContentWidth)

    // Everything behind the sheets; it takes no input, keyboard or assistive press while one is
    // open. Tab follows the reading order: Settings, then the page from the top, then Activate.
    Item {
        id: screenLayer

        objectName: "screenLayer"
        anchors.fill: parent
        enabled: !root.anySheetOpen
        // Still behind a sheet: drawn once into a texture rather than again every frame the
        // sheet animates (the countdown pulses for as long as it is up).
        layer.enabled: root.anySheetOpen

        // Header row
        Item {
            id: header

            width: root.columnWidth
            height: Theme.minimumTarget + Theme.spacingS
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.spacingS
            z: 1

            SymbolButton {
                id: settingsButton

                objectName: "settingsButton"
                anchors.right: parent.right
                anchors.rightMargin: -Theme.spacingS
                anchors.verticalCenter: parent.verticalCenter
                symbol: "gearshape.fill"
                text: qsTr("Settings")
                color: root.accent
                onClicked: root.contentView.showingSettings = true
            }
        }

        ScrollColumn {
            id: scroller

            objectName: "mainScroller"
            anchors.fill: parent
            anchors.topMargin: header.y + header.height
            topInset: 0
            bottomInset: bottomBar.height + Theme.spacingS
            interactive: !root.contentView.showingCountdownSheet

            // Title block
            Column {
                width: parent.width
                spacing: 10

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 80
                    height: 80

                    GradientFill {
                        anchors.fill: parent
                        radius: 40
                        startColor: root.stealth ? Theme.systemGray5Color : Theme.indigo
                        shadowColor: root.stealth ? "transparent" : Theme.faded(Theme.indigo, 0.3)
                        shadowRadius: 15
                        shadowY: 8
                    }
                    Symbol {
                        anchors.centerIn: parent
                        name: "phone.fill"
                        size: 36
                        color: "white"
                    }
                }

                TextLabel {
                    objectName: "title"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Calvento"
                    font.pixelSize: Theme.fontLargeTitle
                    font.bold: true
                    Accessible.role: Accessible.Heading
                }

                TextLabel {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Your emergency exit")
                    font.pixelSize: Theme.fontSubheadline
                    color: Theme.secondary
                }

                CapsuleButton {
                    id: tipsButton

                    objectName: "tipsButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Usage tips")
                    symbol: "lightbulb.fill"
                    tint: root.accent
                    onClicked: root.contentView.showingTips = true
                }

                Rectangle {
                    objectName: "stealthBadge"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.stealth
                    width: badgeRow.implicitWidth + 20
                    height: Math.max(24, badgeRow.implicitHeight + 8)
                    radius: height / 2
                    color: Theme.faded(Theme.green, 0.1)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: badgeText.text

                    Row {
                        id: badgeRow

                        anchors.centerIn: parent
                        spacing: 5

                        Symbol {
                            name: "eye.slash.fill"
                            size: 12
                            color: Theme.green
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        TextLabel {
                            id: badgeText

                            text: qsTr("Ultra Stealth Mode")
                            font.pixelSize: Theme.fontCaption
                            color: Theme.green
                            anchors.verticalCenter: parent.verticalCenter
                            Accessible.ignored: true
                        }
                    }
                }
            }

            DelaySection {
                width: parent.width
                contentView: root.contentView
            }

            CallerSection {
                width: parent.width
                contentView: root.contentView
            }
        }

        // The activate button on its strip at the bottom, always in sight.
        Item {
            id: bottomBar

            objectName: "bottomBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: activateButton.height + Theme.spacingXL + Theme.spacingXL + Math.min(30, root.height * 0.04)

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.faded(Theme.systemBackgroundColor, 0) }
                    GradientStop { position: Theme.spacingXL / bottomBar.height; color: Theme.systemBackgroundColor }
                    GradientStop { position: 1; color: Theme.systemBackgroundColor }
                }
            }

            PrimaryButton {
                id: activateButton

                objectName: "activateButton"
                width: root.columnWidth
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Math.min(30, root.height * 0.04) + Theme.spacingS
                height: Math.max(Theme.buttonHeight + 10, implicitHeight)
                radius: 25
                text: qsTr("Activate emergency call")
                symbol: "phone.fill"
                fontSize: Theme.fontBody + 1
                stealth: root.stealth
                lifted: true
                onClicked: root.contentView.activateCall()

                // A short bounce on each activation, back to full size.
                SequentialAnimation {
                    id: bounce

                    NumberAnimation { target: activateButton; property: "scale"; to: 0.95; duration: 100; easing.type: Easing.OutQuad }
                    SpringAnimation { target: activateButton; property: "scale"; to: 1; spring: 4; damping: 0.35 }
                }
                Connections {
                    target: root.contentView

                    function onAnimateButtonChanged() {
                        bounce.restart();
                    }
                }
            }
        }
    }

    // Sheets, each shown while its flag is set. What a sheet shows is made when it first opens:
    // launch builds only the main screen. The screens of other modules are named by their files,
    // so that neither they nor what they import (layouts, file dialogs) are loaded at launch.
    Sheet {
        id: tipsSheet

        objectName: "tipsSheet"
        title: qsTr("Usage tips")
        open: root.contentView.showingTips
        onDismissRequested: root.contentView.showingTips = false

        Deferred {
            anchors.fill: parent
            active: tipsSheet.everOpened
            source: Qt.resolvedUrl("../Guides/TipsView.qml")
            initialProperties: ({
                    shown: Qt.binding(() => root.contentView.showingTips)
                })
            handlers: ({
                    closeRequested: () => root.contentView.showingTips = false
                })
        }
    }

    Sheet {
        id: settingsSheet

        objectName: "settingsSheet"
        title: qsTr("Settings")
        open: root.contentView.showingSettings
        showsDragIndicator: false
        onDismissRequested: root.contentView.showingSettings = false

        Deferred {
            anchors.fill: parent
            active: settingsSheet.everOpened
            source: Qt.resolvedUrl("../Settings/SettingsView.qml")
            initialProperties: ({
                    settings: root.settingsState
                })
            handlers: ({
                    closeRequested: () => root.contentView.showingSettings = false
                })
        }
    }

    // The selection sheet and its editors, made on the first selection.
    Deferred {
        id: callerSelection

        anchors.fill: parent
        z: 100
        focus: root.contentView.showingCallerSelection
        active: root.contentView.showingCallerSelection
        source: Qt.resolvedUrl("../Selection/CallerSelectionSheet.qml")
        initialProperties: ({
                contentView: root.contentView
            })
    }

    Sheet {
        id: audioPickerSheet

        objectName: "audioPickerSheet"
        title: qsTr("Custom audio")
        open: root.contentView.showingAudioPicker
        onDismissRequested: root.contentView.audioPicker.close()

        // By its file: its file dialog brings Qt Quick Dialogs.
        Deferred {
            anchors.fill: parent
            active: audioPickerSheet.everOpened
            source: Qt.resolvedUrl("AudioPickerView.qml")
            initialProperties: ({
                    picker: root.contentView.audioPicker,
                    shown: Qt.binding(() => root.contentView.showingAudioPicker)
                })
        }
    }

    Sheet {
        id: customDurationSheet

        objectName: "customDurationSheet"
        title: qsTr("Custom delay")
        open: root.contentView.showingCustomDuration
        fixedHeight: Math.max(376, durationPicker.implicitHeight)
        onDismissRequested: root.contentView.showingCustomDuration = false

        Deferred {
            id: durationPicker

            anchors.fill: parent
            active: customDurationSheet.everOpened
            component: Component {
                CustomDurationPicker {
                    picker: root.contentView.durationPicker
                    stealth: root.stealth
                }
            }
        }
    }

    Sheet {
        id: countdownSheet

        objectName: "countdownSheet"
        title: qsTr("Call scheduled")
        open: root.contentView.showingCountdownSheet
        fixedHeight: Math.max(400, countdownView.implicitHeight)
        dismissable: false

        Deferred {
            id: countdownView

            anchors.fill: parent
            active: countdownSheet.everOpened
            component: Component {
                CountdownBottomSheet {
                    countdown: root.contentView.countdown
                    stealth: root.stealth
                    onCancelRequested: root.contentView.cancelCall()
                }
            }
        }
    }
}
