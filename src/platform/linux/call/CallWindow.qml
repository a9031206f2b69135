import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Calvento.Call

// The incoming-call window: ringing, then the call in progress, then a short "Call ended".
Window {
    id: root

    required property CallScreen screen

    readonly property bool ringing: screen.phase === CallScreen.Ringing
    readonly property bool active: screen.phase === CallScreen.Active
    readonly property bool ended: screen.phase === CallScreen.Ended
    readonly property bool dark: system.window.hslLightness < 0.5

    readonly property color backgroundColor: dark ? "#161618" : "#f6f5f4"
    readonly property color textColor: dark ? "#f6f5f4" : "#1c1c1e"
    readonly property color secondaryColor: dark ? "#a0a0a6" : "#5e5c64"
    readonly property color controlColor: dark ? "#2e2e32" : "#e4e3e2"
    readonly property color controlOnColor: dark ? "#f6f5f4" : "#303033"
    readonly property color declineColor: "#e01b24"
    readonly property color answerColor: "#26a269"

    width: 400
    height: 800
    minimumWidth: 320
    minimumHeight: 560
    color: backgroundColor
    title: screen.callerName.length > 0 ? qsTr("Call — %1").arg(screen.callerName) : screen.appName

    // Closing the window declines or hangs up. The close is never refused: a refusal would
    // also stop the application from quitting.
    onClosing: {
        if (root.ringing || root.active)
            root.screen.dismiss();
    }

    SystemPalette {
        id: system
    }

    component RoundAction: AbstractButton {
        id: action

        property string glyph
        property color fill
        property color glyphColor
        property color labelColor
        property int diameter: 64
        property bool showLabel: true

        Accessible.name: text
        Accessible.role: Accessible.Button
        implicitWidth: Math.max(diameter, caption.implicitWidth)
        implicitHeight: diameter + (showLabel ? caption.implicitHeight + 8 : 0)
        opacity: enabled ? 1.0 : 0.4

        Rectangle {
            id: disc

            anchors.horizontalCenter: parent.horizontalCenter
            width: action.diameter
            height: action.diameter
            radius: action.diameter / 2
            color: action.fill
            scale: action.pressed ? 0.94 : 1.0

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: "black"
                opacity: action.pressed ? 0.15 : (action.hovered ? 0.06 : 0)
            }

            Text {
                anchors.centerIn: parent
                text: action.glyph
                font.family: "Material Icons"
                font.pixelSize: action.diameter * 0.42
                color: action.glyphColor
            }

            Behavior on scale {
                NumberAnimation {
                    duration: 80
                }
            }
        }

        Text {
            id: caption

            visible: action.showLabel
            anchors.top: disc.bottom
            anchors.topMargin: 8
            anchors.horizontalCenter: parent.horizontalCenter
            text: action.text
            font.pixelSize: 13
            color: action.labelColor
        }
    }

    Item {
        id: content

        anchors.fill: parent

        Shortcut {
            sequences: ["Return", "Enter"]
            enabled: root.ringing
            onActivated: root.screen.answer()
        }

        Shortcut {
            sequence: "Escape"
            enabled: root.ringing
            onActivated: root.screen.decline()
        }

        Row {
            id: source

            objectName: "callSource"
            anchors.top: parent.top
            anchors.topMargin: 28
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Accessible.name: qsTr("Call from %1").arg(root.screen.appName)

            Image {
                width: 20
                height: 20
                source: "image://calvento/" + root.screen.iconName
                anchors.verticalCenter: parent.verticalCenter
            }

            Text {
                text: root.screen.appName
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: root.secondaryColor
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        Column {
            id: identity

            anchors.top: source.bottom
            anchors.topMargin: Math.max(24, root.height * 0.05)
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            spacing: 6

            Text {
                objectName: "statusLine"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.ringing ? qsTr("Incoming call") : root.active ? root.screen.durationText : qsTr("Call ended")
                font.pixelSize: 16
                color: root.secondaryColor
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Text {
                objectName: "callerName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.screen.callerName
                font.pixelSize: 34
                font.bold: true
                color: root.textColor
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Text {
                objectName: "callerNumber"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                visible: text.length > 0 && text !== root.screen.callerName
                text: root.screen.numberText
                font.pixelSize: 18
                color: root.secondaryColor
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Rectangle {
            id: avatar

            objectName: "avatar"
            property real diameter: root.ringing ? Math.min(176, root.width * 0.46) : Math.min(120, root.width * 0.32)

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: identity.bottom
            anchors.topMargin: Math.max(24, root.height * 0.06)
            width: diameter
            height: diameter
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

            Text {
                anchors.centerIn: parent
                text: root.screen.initial
                font.pixelSize: avatar.diameter * 0.42
                font.weight: Font.DemiBold
                color: "white"
            }
        }

        // While ringing: the quiet ways out, then decline and answer.
        Column {
            id: ringingControls

            visible: !root.active && !(root.ended && root.screen.wasAnswered)
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Math.max(40, root.height * 0.07)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Math.max(28, root.height * 0.05)
            enabled: root.ringing

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 72

                RoundAction {
                    labelColor: root.secondaryColor
                    fill: root.controlColor
                    glyphColor: root.textColor
                    objectName: "remindButton"
                    text: qsTr("Remind Me")
                    glyph: "\ue855"
                    diameter: 52
                    onClicked: root.screen.remindMe()
                }

                RoundAction {
                    labelColor: root.secondaryColor
                    fill: root.controlColor
                    glyphColor: root.textColor
                    objectName: "messageButton"
                    text: qsTr("Message")
                    glyph: "\ue0c9"
                    diameter: 52
                    onClicked: root.screen.message()
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 96

                RoundAction {
                    labelColor: root.secondaryColor
                    objectName: "declineButton"
                    text: qsTr("Decline")
                    glyph: "\ue0b1"
                    diameter: 76
                    fill: root.declineColor
                    glyphColor: "white"
                    onClicked: root.screen.decline()
                }

                RoundAction {
                    labelColor: root.secondaryColor
                    objectName: "answerButton"
                    text: qsTr("Answer")
                    glyph: "\ue0b0"
                    diameter: 76
                    fill: root.answerColor
                    glyphColor: "white"
                    onClicked: root.screen.answer()
                }
            }
        }

        // Once answered: the in-call controls and the red end button.
        Column {
            id: callControls

            visible: root.active || (root.ended && root.screen.wasAnswered)
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Math.max(40, root.height * 0.07)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Math.max(36, root.height * 0.06)
            enabled: root.active

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 40

                RoundAction {
                    labelColor: root.secondaryColor
                    objectName: "muteButton"
                    text: qsTr("Mute")
                    checkable: false
                    glyph: root.screen.isMuted ? "\ue02b" : "\ue029"
                    fill: root.screen.isMuted ? root.controlOnColor : root.controlColor
                    glyphColor: root.screen.isMuted ? root.backgroundColor : root.textColor
                    Accessible.checkable: true
                    Accessible.checked: root.screen.isMuted
                    onClicked: root.screen.toggleMute()
                }

                RoundAction {
                    labelColor: root.secondaryColor
                    objectName: "speakerButton"
                    text: qsTr("Speaker")
                    glyph: "\ue050"
                    fill: root.screen.isSpeakerOn ? root.controlOnColor : root.controlColor
                    glyphColor: root.screen.isSpeakerOn ? root.backgroundColor : root.textColor
                    Accessible.checkable: true
                    Accessible.checked: root.screen.isSpeakerOn
                    onClicked: root.screen.toggleSpeaker()
                }

                RoundAction {
                    labelColor: root.secondaryColor
                    fill: root.controlColor
                    glyphColor: root.textColor
                    objectName: "keypadButton"
                    text: qsTr("Keypad")
                    glyph: "\ue0bc"
                    // The call carries no tones.
                    enabled: false
                }
            }

            RoundAction {
                labelColor: root.secondaryColor
                objectName: "endButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("End")
                glyph: "\ue0b1"
                diameter: 76
                fill: root.declineColor
                glyphColor: "white"
                onClicked: root.screen.hangUp()
            }
        }
    }
}
