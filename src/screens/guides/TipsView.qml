pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Calvento.Common
import Calvento.Guides

// The usage tips: three swipeable pages under a tab selector, and the shortcut walkthrough as
// a further sheet. The presenter binds `shown` to its sheet's state (each showing starts over
// on the first page) and closes the sheet on `closeRequested`.
//
//   Sheet { open: state.showingTips; ...
//       TipsView { shown: state.showingTips; onCloseRequested: state.showingTips = false } }
FocusScope {
    id: root

    property bool shown: true
    readonly property TipsViewState tips: Guides.makeTipsView(root)

    signal closeRequested

    anchors.fill: parent

    Binding {
        target: root.tips
        property: "shown"
        value: root.shown
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.systemBackgroundColor
    }
    GradientFill {
        anchors.fill: parent
        startColor: Theme.faded(Theme.indigo, 0.1)
        endColor: Theme.faded(Theme.purple, 0.05)
    }

    GuideButton {
        id: closeButton

        objectName: "closeButton"
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 14
        z: 1
        width: 44
        height: 44
        focusRadius: 22
        text: qsTr("Close")
        onClicked: root.closeRequested()
        contentItem: Symbol {
            name: "xmark"
            size: 22
            font.weight: Font.DemiBold
            color: Theme.secondary
        }
    }

    TabSelector {
        id: selector

        objectName: "tabSelector"
        tips: root.tips
        anchors.top: closeButton.bottom
        anchors.topMargin: 4
        x: Math.max(16, (parent.width - 560) / 2)
        width: Math.min(parent.width - 32, 560)
    }

    SwipeView {
        id: pages

        objectName: "pages"
        anchors.top: selector.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        currentIndex: root.tips.selectedTab
        onCurrentIndexChanged: root.tips.selectedTab = currentIndex

        QuickStartGuide {
            objectName: "quickStartPage"
            tips: root.tips
        }
        SoundTriggerGuide {
            objectName: "triggerPage"
            tips: root.tips
        }
        ActingTipsGuide {
            objectName: "actingPage"
            tips: root.tips
        }
    }

    Sheet {
        id: setupSheet

        objectName: "shortcutSetupSheet"
        title: qsTr("Shortcut Setup")
        open: root.tips.showingShortcutSetup
        onDismissRequested: root.tips.showingShortcutSetup = false
        onOpenChanged: {
            if (open)
                setupView.forceActiveFocus();
            else
                root.forceActiveFocus();
        }

        ShortcutSetupView {
            id: setupView

            anchors.fill: parent
            anchors.topMargin: 16
            setup: root.tips.shortcutSetup
        }
    }
}
