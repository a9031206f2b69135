import QtQuick
import QtQuick.Controls
import Calvento.Common
import Calvento.Main
import Calvento.Guides
import Calvento.Selection

// The main screen: choose a delay and a caller, activate, and watch the countdown.
Item {
    id: root

    property ContentViewState contentView: ContentViewState {}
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
    Canvas {
        id: circles

        anchors.fill: parent
        visible: !root.stealth
        property color first: Theme.faded(Theme.indigo, 0.1)
        property color second: Theme.faded(Theme.purple, 0.1)
        onFirstChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            const blob = (cx, cy, r, c) => {
                const g = ctx.createRadialGradient(cx, cy, 0, cx, cy, r);
                g.addColorStop(0, "rgba(" + Math.round(c.r * 255) + "," + Math.round(c.g * 255)
                               + "," + Math.round(c.b * 255) + "," + c.a + ")");
                g.addColorStop(1, "rgba(0,0,0,0)");
                ctx.fillStyle = g;
                ctx.fillRect(cx - r, cy - r, 2 * r, 2 * r);
            };
            blob(width * 0.85, height * 0.15, 150, first);
            blob(width * 0.1, height * 0.55, 125, second);
        }
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        anchors.topMargin: 10 + 44
        contentWidth: width
        contentHeight: column.height + 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: !root.contentView.showingCountdownSheet

        Column {
            id: column

            x: 24
            y: 20
            width: scroller.width - 48
            spacing: 24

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

                Text {
                    objectName: "title"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Calvento"
                    font.pixelSize: 32
                    font.bold: true
                    color: Theme.primary
                }

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Your emergency exit"
                    font.pixelSize: 15
                    color: Theme.secondary
                }

                AbstractButton {
                    id: tipsButton

                    objectName: "tipsButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Usage tips"
                    implicitWidth: implicitContentWidth + 28
                    leftPadding: 14
                    implicitHeight: 30
                    Accessible.name: text
                    onClicked: root.contentView.showingTips = true

                    background: Rectangle {
                        radius: height / 2
                        color: root.stealth ? Theme.systemGray5Color : Theme.faded(Theme.indigo, 0.1)
                    }
                    contentItem: Row {
                            spacing: 6

                            Symbol {
                                name: "lightbulb.fill"
                                size: 12
                                color: root.accent
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Text {
                                text: tipsButton.text
                                font.pixelSize: 13
                                font.weight: Font.Medium
                                color: root.accent
                                anchors.verticalCenter: parent.verticalCenter
                            }
                    }
                }

                Rectangle {
                    objectName: "stealthBadge"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.stealth
                    width: badgeRow.implicitWidth + 20
                    height: 24
                    radius: 12
                    color: Theme.faded(Theme.green, 0.1)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "Ultra Stealth Mode"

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
                        Text {
                            text: "Ultra Stealth Mode"
                            font.pixelSize: 12
                            color: Theme.green
                            anchors.verticalCenter: parent.verticalCenter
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

            Item {
                width: 1
                height: 100
            }
        }
    }

    // Header row
    AbstractButton {
        id: settingsButton

        objectName: "settingsButton"
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 10
        width: 44
        height: 44
        text: "Settings"
        Accessible.name: text
        onClicked: root.contentView.showingSettings = true

        contentItem: Symbol {
            name: "gearshape.fill"
            size: 22
            color: root.accent
        }
        background: null
    }

    // The activate button on its strip at the bottom.
    Item {
        id: bottomBar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 60 + 30 + 20 + 20

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.faded(Theme.systemBackgroundColor, 0) }
                GradientStop { position: 20 / bottomBar.height; color: Theme.systemBackgroundColor }
                GradientStop { position: 1; color: Theme.systemBackgroundColor }
            }
        }

        AbstractButton {
            id: activateButton

            objectName: "activateButton"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30
            height: 60
            text: "Activate emergency call"
            scale: root.contentView.animateButton ? 0.95 : 1
            Accessible.name: text
            onClicked: root.contentView.activateCall()

            Behavior on scale {
                SpringAnimation { spring: 4; damping: 0.35 }
            }

            background: GradientFill {
                radius: 25
                startColor: root.stealth ? Theme.gray : Theme.indigo
                endColor: root.stealth ? Theme.faded(Theme.gray, 0.8) : Theme.purple
                shadowColor: root.stealth ? Theme.faded(Theme.gray, 0.3) : Theme.faded(Theme.indigo, 0.4)
                shadowRadius: 20
                shadowY: 10
            }
            contentItem: Item {
                Row {
                    anchors.centerIn: parent
                    spacing: 12

                    Symbol {
                        name: "phone.fill"
                        size: 22
                        color: "white"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        text: activateButton.text
                        font.pixelSize: 18
                        font.weight: Font.DemiBold
                        color: "white"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
    }

    // Sheets, each shown while its flag is set.
    Sheet {
        objectName: "tipsSheet"
        title: "Usage tips"
        open: root.contentView.showingTips
        onDismissRequested: root.contentView.showingTips = false

        TipsView {
            shown: root.contentView.showingTips
            onCloseRequested: root.contentView.showingTips = false
        }
    }

    Sheet {
        objectName: "settingsSheet"
        title: "Settings"
        open: root.contentView.showingSettings
        showsDragIndicator: false
        onDismissRequested: root.contentView.showingSettings = false

        PlaceholderSheetContent {
            title: "Settings"
            onCloseRequested: root.contentView.showingSettings = false
        }
    }

    CallerSelectionSheet {
        contentView: root.contentView
    }

    Sheet {
        objectName: "audioPickerSheet"
        title: "Custom audio"
        open: root.contentView.showingAudioPicker
        onDismissRequested: root.contentView.audioPicker.close()

        AudioPickerView {
            anchors.fill: parent
            picker: root.contentView.audioPicker
            shown: root.contentView.showingAudioPicker
        }
    }

    Sheet {
        objectName: "customDurationSheet"
        title: "Custom delay"
        open: root.contentView.showingCustomDuration
        fixedHeight: 376
        onDismissRequested: root.contentView.showingCustomDuration = false

        CustomDurationPicker {
            anchors.fill: parent
            picker: root.contentView.durationPicker
            stealth: root.stealth
        }
    }

    Sheet {
        objectName: "countdownSheet"
        title: "Call scheduled"
        open: root.contentView.showingCountdownSheet
        fixedHeight: 400
        dismissable: false

        CountdownBottomSheet {
            anchors.fill: parent
            countdown: root.contentView.countdown
            stealth: root.stealth
            onCancelRequested: root.contentView.cancelCall()
        }
    }
}
