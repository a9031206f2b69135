import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Calvento.Call
import Calvento.Common

// The incoming-call window: ringing, then the call in progress, then a short "Call ended".
Window {
    id: root

    required property CallScreen screen

    readonly property bool ringing: screen.phase === CallScreen.Ringing
    readonly property bool active: screen.phase === CallScreen.Active
    readonly property bool ended: screen.phase === CallScreen.Ended
    // Light or dark as every other screen: the desktop's preference, else the palette.
    readonly property bool dark: Theme.dark

    readonly property color backgroundColor: dark ? "#161618" : "#f6f5f4"
    readonly property color textColor: dark ? "#f6f5f4" : "#1c1c1e"
    readonly property color secondaryColor: dark ? "#a0a0a6" : "#5e5c64"
    readonly property color controlColor: dark ? "#2e2e32" : "#e4e3e2"
    readonly property color controlOnColor: dark ? "#f6f5f4" : "#303033"
    readonly property color declineColor: "#e01b24"
    readonly property color answerColor: "#26a269"

    // Never taller than the screen's free area (less room for the title bar).
    width: 400
    height: Math.max(360, Math.min(800, Screen.desktopAvailableHeight - 48))
    minimumWidth: 300
    minimumHeight: Math.min(360, Screen.desktopAvailableHeight)
    color: backgroundColor
    // Discreet, the caller alone: nothing in the task bar or the window switcher names the app.
    title: screen.callerName.length === 0 ? screen.appName
                                          : screen.isDiscreet ? screen.callerName
                                                              : qsTr("Call — %1").arg(screen.callerName)

    // Closing the window declines or hangs up. The close is never refused: a refusal would
    // also stop the application from quitting.
    onClosing: {
        if (root.ringing || root.active)
            root.screen.dismiss();
    }

    // Sizes for the height there is: a laptop's short window or a scaled screen still shows
    // every control, and the avatar gives way first.
    readonly property real bigButton: Math.max(56, Math.min(76, height * 0.095))
    readonly property real smallButton: Math.max(44, Math.min(52, height * 0.065))
    readonly property real edgeMargin: Math.max(16, Math.min(40, height * 0.05))

    Item {
        id: content

        anchors.fill: parent

        Shortcut {
            sequence: "Escape"
            enabled: root.ringing
            onActivated: {
                if (replies.visible)
                    root.closeReplies();
                else
                    root.screen.decline();
            }
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.spacingXXL
            anchors.rightMargin: Theme.spacingXXL
            anchors.topMargin: Math.max(Theme.spacingL, Math.min(28, root.height * 0.035))
            anchors.bottomMargin: root.edgeMargin
            spacing: 0

            Row {
                id: source

                objectName: "callSource"
                Layout.alignment: Qt.AlignHCenter
                spacing: 8
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Call from %1").arg(root.screen.appName)

                Image {
                    width: 20
                    height: 20
                    source: "image://calvento/" + root.screen.iconName
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.ignored: true
                }

                TextLabel {
                    text: root.screen.appName
                    font.pixelSize: Theme.fontFootnote + 1
                    font.weight: Font.DemiBold
                    color: root.secondaryColor
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.ignored: true
                }
            }

            Item {
                Layout.fillHeight: true
                Layout.minimumHeight: Theme.spacingS
                Layout.maximumHeight: 40
            }

            TextLabel {
                objectName: "statusLine"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.ringing ? qsTr("Incoming call") : root.active ? root.screen.durationText : qsTr("Call ended")
                font.pixelSize: Theme.fontBody - 1
                color: root.secondaryColor
            }

            // A long name takes a smaller size, then two lines, then is cut short; the whole name
            // stays its accessible name, and nothing pushes the answer buttons off the window.
            TextLabel {
                objectName: "callerName"
                // The largest size, down to the body size, at which the name fits two lines.
                readonly property real fullSize: Math.round(Theme.fontLargeTitle * 1.06)
                readonly property real room: 2 * width * 0.75

                Layout.fillWidth: true
                Layout.topMargin: Theme.spacingXS
                horizontalAlignment: Text.AlignHCenter
                text: root.screen.callerName
                font.pixelSize: nameMetrics.advanceWidth <= room || nameMetrics.advanceWidth <= 0
                                ? fullSize
                                : Math.max(Theme.fontBody, Math.floor(fullSize * room / nameMetrics.advanceWidth))
                font.bold: true
                color: root.textColor
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight

                TextMetrics {
                    id: nameMetrics

                    font.pixelSize: Math.round(Theme.fontLargeTitle * 1.06)
                    font.bold: true
                    // Enough to size the font; a longer name is cut short anyway.
                    text: root.screen.callerName.substring(0, 200)
                }
            }

            TextLabel {
                objectName: "callerNumber"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacingXS
                horizontalAlignment: Text.AlignHCenter
                visible: text.length > 0 && text !== root.screen.callerName
                text: root.screen.numberText
                font.pixelSize: Theme.fontBody + 1
                color: root.secondaryColor
                elide: Text.ElideMiddle
            }

            // The avatar takes the room the names and the controls leave, within its usual size.
            Item {
                id: avatarRoom

                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.minimumHeight: 0

                Rectangle {
                    id: avatar

                    objectName: "avatar"
                    readonly property real largest: root.ringing ? Math.min(176, root.width * 0.46) : Math.min(120, root.width * 0.32)
                    property real diameter: Math.max(0, Math.min(largest, avatarRoom.height - 2 * Theme.spacingL))

                    anchors.centerIn: parent
                    width: diameter
                    height: diameter
                    visible: diameter >= 40
                    radius: diameter / 2
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTr("Photo of %1").arg(root.screen.callerName)
                    gradient: Gradient {
                        orientation: Gradient.Vertical
                        GradientStop {
                            position: 0.0
                            color: root.screen.avatarStart
                        }
                        GradientStop {
                            position: 1.0
                            color: root.screen.avatarEnd
                        }
                    }

                    TextLabel {
                        anchors.centerIn: parent
                        text: root.screen.initial
                        font.pixelSize: avatar.diameter * 0.42
                        font.weight: Font.DemiBold
                        color: "white"
                        Accessible.ignored: true
                    }
                }
            }

            // While ringing: the quiet ways out, then decline and answer.
            Column {
                id: ringingControls

                Layout.alignment: Qt.AlignHCenter
                visible: !root.active && !(root.ended && root.screen.wasAnswered) && !replies.visible
                spacing: Math.max(Theme.spacingL, Math.min(28, root.height * 0.035))
                enabled: root.ringing

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Math.min(72, root.width * 0.18)

                    RoundActionButton {
                        labelColor: root.secondaryColor
                        fill: root.controlColor
                        glyphColor: root.textColor
                        objectName: "remindButton"
                        text: qsTr("Remind Me")
                        symbol: "alarm.fill"
                        diameter: root.smallButton
                        onClicked: root.screen.remindMe()
                    }

                    RoundActionButton {
                        labelColor: root.secondaryColor
                        fill: root.controlColor
                        glyphColor: root.textColor
                        objectName: "messageButton"
                        text: qsTr("Message")
                        symbol: "message.fill"
                        diameter: root.smallButton
                        onClicked: root.openReplies()
                    }
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Math.min(96, root.width * 0.24)

                    RoundActionButton {
                        labelColor: root.secondaryColor
                        objectName: "declineButton"
                        text: qsTr("Decline")
                        symbol: "phone.down.fill"
                        diameter: root.bigButton
                        fill: root.declineColor
                        glyphColor: "white"
                        onClicked: root.screen.decline()
                    }

                    RoundActionButton {
                        labelColor: root.secondaryColor
                        id: answerButton

                        objectName: "answerButton"
                        // Enter answers a ringing call.
                        focus: true
                        text: qsTr("Answer")
                        symbol: "phone.fill"
                        diameter: root.bigButton
                        fill: root.answerColor
                        glyphColor: "white"
                        onClicked: root.screen.answer()
                    }
                }
            }

            // "Message": a ready reply to send with the decline, as a phone offers.
            Column {
                id: replies

                objectName: "replies"
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: true
                visible: root.choosingReply && root.ringing
                spacing: Theme.spacingS

                TextLabel {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Reply with a message")
                    font.pixelSize: Theme.fontFootnote + 1
                    color: root.secondaryColor
                }

                CapsuleButton {
                    id: reply0

                    objectName: "reply0"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(replies.width, 320)
                    text: root.screen.replies[0] ?? ""
                    tint: root.textColor
                    fontSize: Theme.fontBody
                    onClicked: root.screen.sendMessage(0)
                }

                CapsuleButton {
                    id: reply1

                    objectName: "reply1"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(replies.width, 320)
                    text: root.screen.replies[1] ?? ""
                    tint: root.textColor
                    fontSize: Theme.fontBody
                    onClicked: root.screen.sendMessage(1)
                }

                CapsuleButton {
                    id: reply2

                    objectName: "reply2"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(replies.width, 320)
                    text: root.screen.replies[2] ?? ""
                    tint: root.textColor
                    fontSize: Theme.fontBody
                    onClicked: root.screen.sendMessage(2)
                }

                CapsuleButton {
                    objectName: "cancelReply"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Cancel")
                    tint: root.secondaryColor
                    onClicked: root.closeReplies()
                }
            }

            // Once answered: the in-call controls and the red end button.
            Column {
                id: callControls

                Layout.alignment: Qt.AlignHCenter
                visible: root.active || (root.ended && root.screen.wasAnswered)
                spacing: Math.max(Theme.spacingL, Math.min(36, root.height * 0.045))
                enabled: root.active

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Math.min(40, root.width * 0.08)

                    RoundActionButton {
                        labelColor: root.secondaryColor
                        id: muteButton

                        objectName: "muteButton"
                        text: qsTr("Mute")
                        symbol: root.screen.isMuted ? "mic.slash.fill" : "mic.fill"
                        diameter: root.smallButton + 12
                        fill: root.screen.isMuted ? root.controlOnColor : root.controlColor
                        glyphColor: root.screen.isMuted ? root.backgroundColor : root.textColor
                        Accessible.checkable: true
                        Accessible.checked: root.screen.isMuted
                        onClicked: root.screen.toggleMute()
                    }

                    RoundActionButton {
                        labelColor: root.secondaryColor
                        objectName: "speakerButton"
                        text: qsTr("Speaker")
                        symbol: "speaker.wave.2.fill"
                        diameter: root.smallButton + 12
                        fill: root.screen.isSpeakerOn ? root.controlOnColor : root.controlColor
                        glyphColor: root.screen.isSpeakerOn ? root.backgroundColor : root.textColor
                        Accessible.checkable: true
                        Accessible.checked: root.screen.isSpeakerOn
                        onClicked: root.screen.toggleSpeaker()
                    }

                    RoundActionButton {
                        labelColor: root.secondaryColor
                        fill: root.controlColor
                        glyphColor: root.textColor
                        objectName: "keypadButton"
                        text: qsTr("Keypad")
                        symbol: "circle.grid.3x3.fill"
                        diameter: root.smallButton + 12
                        // The call carries no tones.
                        enabled: false
                    }
                }

                RoundActionButton {
                    labelColor: root.secondaryColor
                    objectName: "endButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("End")
                    symbol: "phone.down.fill"
                    diameter: root.bigButton
                    fill: root.declineColor
                    glyphColor: "white"
                    onClicked: root.screen.hangUp()
                }
            }
        }
    }

    property bool choosingReply: false

    function openReplies() {
        root.choosingReply = true;
        reply0.forceActiveFocus();
    }
    function closeReplies() {
        root.choosingReply = false;
        answerButton.forceActiveFocus();
    }

    // The keyboard starts on the action that fits the phase: Answer while ringing, Mute once
    // answered (without a ring until the user moves it).
    onRingingChanged: {
        root.choosingReply = false;
        if (root.ringing)
            answerButton.forceActiveFocus();
    }
    onActiveChanged: {
        if (root.active)
            muteButton.forceActiveFocus();
    }
}
