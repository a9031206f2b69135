import QtQuick
import QtQuick.Controls
import Calvento.Common

// One page of a sheet: a bar with "Back" (when it was pushed on a SheetStack), the `title` and
// "Close", over a ScrollColumn holding the page's items.
//
//   SheetPage {
//       title: qsTr("Settings")
//       onCloseRequested: state.showingSettings = false   // or handle SheetStack.closeRequested
//       SectionCard { width: parent.width; ... }
//   }
//
// In a SheetStack "Back" pops the page and "Close" also emits the stack's `closeRequested`.
// `showsClose: false` hides "Close" (a sheet that must be answered).
FocusScope {
    id: page

    property string title
    property bool showsClose: true
    readonly property SheetStack stack: StackView.view as SheetStack
    readonly property bool canGoBack: stack !== null && StackView.index > 0
    default property alias items: scroller.items
    property alias scroller: scroller

    signal closeRequested
    signal backRequested

    function close() {
        page.closeRequested();
        if (page.stack)
            page.stack.closeRequested();
    }

    function goBack() {
        page.backRequested();
        if (page.stack && page.stack.depth > 1)
            page.stack.pop();
    }

    // The bar.
    Item {
        id: bar

        width: parent.width
        height: Math.max(56, titleLabel.implicitHeight + 2 * Theme.spacingL)
        z: 1

        ButtonBase {
            id: backButton

            objectName: "backButton"
            visible: page.canGoBack
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingS
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: implicitContentWidth + Theme.spacingS
            implicitHeight: Theme.minimumTarget
            text: qsTr("Back")
            onClicked: page.goBack()
            background: null
            contentItem: Row {
                spacing: 0

                Symbol {
                    name: "chevron.left"
                    size: 24
                    color: Theme.blue
                    anchors.verticalCenter: parent.verticalCenter
                }
                TextLabel {
                    text: backButton.text
                    color: Theme.blue
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.ignored: true
                }
            }
        }

        TextLabel {
            id: titleLabel

            objectName: "pageTitle"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * Math.max(backButton.width, closeButton.width) - 4 * Theme.spacingS)
            horizontalAlignment: Text.AlignHCenter
            text: page.title
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
        }

        ButtonBase {
            id: closeButton

            objectName: "closeButton"
            visible: page.showsClose
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingL
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: implicitContentWidth + Theme.spacingS
            implicitHeight: Theme.minimumTarget
            text: qsTr("Close")
            onClicked: page.close()
            background: null
            contentItem: TextLabel {
                text: closeButton.text
                color: Theme.blue
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.ignored: true
            }
        }
    }

    ScrollColumn {
        id: scroller

        anchors.fill: parent
        anchors.topMargin: bar.height
        margin: Theme.spacingXL
        topInset: Theme.spacingS
        spacing: Theme.spacingXXL
    }
}
