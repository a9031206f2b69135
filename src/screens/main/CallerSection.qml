pragma ComponentBehavior: Bound

import QtQuick
import Calvento.Common
import Calvento.Main

// Who will be calling: the two most recent callers and "More", or the imported recording.
Column {
    id: section

    required property ContentViewState contentView
    readonly property bool stealth: contentView.isStealthModeEnabled

    spacing: Theme.spacingM

    Item {
        width: parent.width
        height: Math.max(headerLabel.implicitHeight, audioButton.implicitHeight)

        Row {
            id: headerLabel

            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingS

            Symbol {
                name: "person.crop.circle"
                size: Theme.fontBody
                color: Theme.primary
                anchors.verticalCenter: parent.verticalCenter
            }
            TextLabel {
                text: qsTr("Who's calling you?")
                font.weight: Font.DemiBold
                anchors.verticalCenter: parent.verticalCenter
                Accessible.role: Accessible.Heading
            }
        }

        ButtonBase {
            id: audioButton

            objectName: "audioButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: Math.max(Theme.minimumTarget, implicitContentWidth)
            implicitHeight: Math.max(Theme.minimumTarget, implicitContentHeight)
            text: section.contentView.useCustomAudio ? qsTr("Custom audio: %1").arg(section.contentView.customAudioName)
                                                     : qsTr("Custom audio")
            focusRadius: height / 2
            onClicked: section.contentView.showingAudioPicker = true

            background: null
            contentItem: Row {
                    spacing: 6

                    Symbol {
                        name: section.contentView.useCustomAudio ? "waveform.circle.fill" : "waveform.circle"
                        size: 22
                        color: section.contentView.useCustomAudio ? Theme.green : Theme.secondary
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    TextLabel {
                        objectName: "audioButtonName"
                        visible: section.contentView.useCustomAudio
                        text: section.contentView.customAudioName
                        width: Math.min(implicitWidth, 100)
                        elide: Text.ElideRight
                        font.pixelSize: Theme.fontCaption
                        color: Theme.secondary
                        anchors.verticalCenter: parent.verticalCenter
                        Accessible.ignored: true
                    }
            }
        }
    }

    Flickable {
        objectName: "callerRow"
        visible: !section.contentView.useCustomAudio
        x: -4
        width: parent.width + 8
        height: cardsRow.height + 16
        contentWidth: cardsRow.width + 8
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds

        Row {
            id: cardsRow

            x: 4
            y: 8
            spacing: 6

            Repeater {
                model: section.contentView.callerRow

                SimpleCallerCard {
                    required callerIndex
                    required displayName
                    required initial
                    required relationship
                    required isSelected
                    isStealthMode: section.stealth
                    onClicked: section.contentView.selectCaller(callerIndex)
                }
            }

            SeeMoreCard {
                onClicked: section.contentView.showingCallerSelection = true
            }
        }
    }

    CustomAudioCard {
        width: parent.width
        visible: section.contentView.useCustomAudio
        title: section.contentView.customCardTitle
        audioName: section.contentView.customAudioName
        onEditRequested: section.contentView.showingAudioPicker = true
        onRemoveRequested: section.contentView.removeCustomAudio()
    }
}
