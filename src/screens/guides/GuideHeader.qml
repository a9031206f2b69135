pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Calvento.Common

// The bar of a pushed help page: "Back" at the leading end and the title in the middle.
// "Back" pops the StackView that holds the page, and emits `backRequested` in any case.
Item {
    id: header

    property string title
    property Item page

    signal backRequested

    implicitHeight: 52

    GuideButton {
        id: backButton

        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        implicitHeight: 44
        rightPadding: 8
        text: qsTr("Back")
        onClicked: {
            header.backRequested();
            const stack = header.page ? header.page.StackView.view : null;
            if (stack && stack.depth > 1)
                stack.pop();
        }
        contentItem: Row {
            Symbol {
                name: "chevron.left"
                size: 26
                color: Theme.blue
                anchors.verticalCenter: parent.verticalCenter
            }
            GuideText {
                text: backButton.text
                Accessible.ignored: true
                role: "body"
                wrapMode: Text.NoWrap
                color: Theme.blue
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    GuideText {
        objectName: "pageTitle"
        anchors.centerIn: parent
        role: "headline"
        text: header.title
        wrapMode: Text.NoWrap
        Accessible.role: Accessible.Heading
    }
}
