pragma ComponentBehavior: Bound

import QtQuick
import Calvento.Common
import Calvento.Guides
import Calvento.Settings

// The settings screen: a navigation stack inside the settings sheet, starting at the form of
// five sections; the names editor, the icon selector and the help screens are pushed on it.
SheetStack {
    id: root

    required property SettingsViewState settings
    readonly property bool stealth: settings.isStealthModeEnabled

    // A row symbol's colour: its own, gray in stealth mode.
    function tint(color) {
        return root.stealth ? Theme.gray : color;
    }

    initialItem: settingsPage

    Component {
        id: settingsPage

        SheetPage {
            id: page

            objectName: "settingsPage"
            title: qsTr("Settings")

            // DISCRETION
            Column {
                width: parent.width
                spacing: Theme.spacingS

                Row {
                    x: Theme.spacingL
                    spacing: Theme.spacingXS
                    Accessible.role: Accessible.Heading
                    Accessible.name: discretionLabel.text

                    Symbol {
                        objectName: "discretionSymbol"
                        name: "lock.shield.fill"
                        size: Theme.fontFootnote + 2
                        color: root.stealth ? Theme.green : Theme.secondary
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    TextLabel {
                        id: discretionLabel

                        text: qsTr("DISCRETION")
                        font.pixelSize: Theme.fontFootnote
                        font.weight: Font.DemiBold
                        color: root.stealth ? Theme.green : Theme.secondary
                        Accessible.ignored: true
                    }
                }

                SectionCard {
                    width: parent.width
                    footer: root.stealth
                            ? qsTr("✓ Ultra stealth mode is enabled. The interface is now neutral and professional for discreet use in public.")
                            : qsTr("Enable this mode to make the app more discreet with neutral colors and generic names.")

                    SwitchRow {
                        objectName: "stealthSwitch"
                        text: qsTr("Ultra Stealth Mode")
                        subtitle: root.stealth ? qsTr("Enabled - Discreet interface")
                                               : qsTr("Disabled - Standard interface")
                        symbol: root.stealth ? "eye.slash.fill" : "eye.fill"
                        symbolColor: root.stealth ? Theme.green : Theme.gray
                        titleColor: root.stealth ? Theme.green : Theme.primary
                        checked: root.settings.isStealthModeEnabled
                        onClicked: root.settings.isStealthModeEnabled = checked
                    }

                    Item {
                        objectName: "stealthBenefits"
                        visible: root.stealth
                        height: visible ? benefits.height + 2 * Theme.spacingM : 0

                        Rectangle {
                            x: Theme.spacingL
                            y: Theme.spacingM
                            width: parent.width - 2 * Theme.spacingL
                            height: benefits.height
                            radius: Theme.radiusS
                            color: Theme.faded(Theme.green, 0.1)

                            Column {
                                id: benefits

                                width: parent.width
                                padding: Theme.spacingM
                                spacing: Theme.spacingS

                                Repeater {
                                    model: [qsTr("Neutral and professional interface"),
                                        qsTr("Gray colors for maximum discretion"),
                                        qsTr("Calls that never name the app")]

                                    Row {
                                        required property string modelData

                                        spacing: Theme.spacingS

                                        Symbol {
                                            name: "checkmark.circle.fill"
                                            size: Theme.fontSubheadline
                                            color: Theme.green
                                            anchors.verticalCenter: parent.verticalCenter
                                        }
                                        TextLabel {
                                            text: parent.modelData
                                            font.pixelSize: Theme.fontSubheadline
                                            anchors.verticalCenter: parent.verticalCenter
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            SectionCard {
                width: parent.width
                header: qsTr("CUSTOMIZATION")
                footer: qsTr("Customize names and appearance for your simulations.")

                NavigationRow {
                    objectName: "customizeContactsRow"
                    text: qsTr("Customize contacts")
                    symbol: "person.2.fill"
                    symbolColor: root.tint(Theme.teal)
                    onClicked: root.push(contactNamesPage)
                }
                NavigationRow {
                    objectName: "appIconRow"
                    text: qsTr("App icon")
                    symbol: "app.fill"
                    symbolColor: root.tint(Theme.purple)
                    value: root.settings.currentIconName
                    onClicked: root.push(iconSelectorPage)
                }
            }

            // What a call rings with: one of two, the mark on the one in use.
            SectionCard {
                width: parent.width
                header: qsTr("RINGTONE")
                footer: qsTr("The system ringtone sounds like any other call on this device.")

                RingtoneRow {
                    objectName: "systemRingtoneRow"
                    text: qsTr("System ringtone")
                    subtitle: root.settings.isSystemRingtoneInstalled
                              ? qsTr("The ringtone of the sound theme")
                              : qsTr("Not installed here: the classic tone rings")
                    symbol: "speaker.wave.2.fill"
                    symbolColor: root.tint(Theme.pink)
                    markColor: root.tint(Theme.indigo)
                    checked: root.settings.ringtoneChoice === SettingsViewState.SystemRingtone
                    onClicked: root.settings.ringtoneChoice = SettingsViewState.SystemRingtone
                }
                RingtoneRow {
                    objectName: "classicToneRow"
                    text: qsTr("Classic tone")
                    symbol: "music.note"
                    symbolColor: root.tint(Theme.orange)
                    markColor: root.tint(Theme.indigo)
                    checked: root.settings.ringtoneChoice === SettingsViewState.ClassicTone
                    onClicked: root.settings.ringtoneChoice = SettingsViewState.ClassicTone
                }
            }

            SectionCard {
                width: parent.width
                header: qsTr("HELP & SUPPORT")

                NavigationRow {
                    objectName: "tutorialRow"
                    text: qsTr("Tutorial")
                    symbol: "questionmark.circle.fill"
                    symbolColor: root.tint(Theme.blue)
                    onClicked: root.push(tutorialPage)
                }
                NavigationRow {
                    objectName: "useCasesRow"
                    text: qsTr("Use cases")
                    symbol: "lightbulb.fill"
                    symbolColor: root.tint(Theme.yellow)
                    onClicked: root.push(useCasesPage)
                }
                NavigationRow {
                    objectName: "accessibilityRow"
                    text: qsTr("Accessibility")
                    symbol: "accessibility"
                    symbolColor: root.tint(Theme.green)
                    onClicked: root.push(accessibilityPage)
                }
                LinkRow {
                    objectName: "helpCenterRow"
                    text: qsTr("Help Center")
                    symbol: "lifepreserver.fill"
                    symbolColor: root.tint(Theme.blue)
                    onClicked: root.settings.open(SettingsViewState.HelpCenter)
                }
                LinkRow {
                    objectName: "contactSupportRow"
                    text: qsTr("Contact support")
                    symbol: "envelope.fill"
                    symbolColor: root.tint(Theme.orange)
                    onClicked: root.settings.open(SettingsViewState.ContactSupport)
                }
            }

            SectionCard {
                width: parent.width
                header: qsTr("LEGAL")
                footer: qsTr("All legal documents are available on our website.")

                LinkRow {
                    objectName: "privacyPolicyRow"
                    text: qsTr("Privacy Policy")
                    symbol: "hand.raised.fill"
                    symbolColor: root.tint(Theme.green)
                    onClicked: root.settings.open(SettingsViewState.PrivacyPolicy)
                }
                LinkRow {
                    objectName: "yourRightsRow"
                    text: qsTr("Your Rights")
                    symbol: "checkmark.shield.fill"
                    symbolColor: root.tint(Theme.blue)
                    onClicked: root.settings.open(SettingsViewState.YourRights)
                }
                LinkRow {
                    objectName: "termsRow"
                    text: qsTr("Terms & Conditions")
                    symbol: "doc.text.fill"
                    symbolColor: root.tint(Theme.indigo)
                    onClicked: root.settings.open(SettingsViewState.Terms)
                }
            }

            Column {
                width: parent.width
                spacing: Theme.spacingXL

                SectionCard {
                    width: parent.width
                    header: qsTr("ABOUT")

                    ValueRow {
                        objectName: "versionRow"
                        text: qsTr("Version")
                        value: root.settings.version
                    }
                }
                TextLabel {
                    objectName: "aboutFooter"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Calvento - Professional call simulator")
                    font.pixelSize: Theme.fontCaption
                    color: Theme.secondary
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    Component {
        id: contactNamesPage

        ContactNamesView {
            names: root.settings.contactNames
        }
    }

    Component {
        id: iconSelectorPage

        AppIconSelector {
            selector: root.settings.iconSelector
        }
    }

    // The help screens of the guides.
    Component {
        id: tutorialPage

        TutorialView {}
    }
    Component {
        id: useCasesPage

        UseCasesView {}
    }
    Component {
        id: accessibilityPage

        AccessibilityInfoView {}
    }
}
