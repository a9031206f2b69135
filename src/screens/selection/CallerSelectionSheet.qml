pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Calvento.Common
import Calvento.Main
import Calvento.Selection

// The sheet in which the user picks any caller, finds one by search, renames callers and names
// the recording's caller; with its two editors, each a sheet over it.
FocusScope {
    id: root

    required property ContentViewState contentView
    readonly property CallerSelectionSheetState sheetState: CallerSelectionSheetState {
        presenter: root.contentView
    }
    readonly property bool stealth: contentView.isStealthModeEnabled
    // Whether this sheet or one of its editors is up.
    readonly property bool open: selectionSheet.open || editSheet.open || audioEditSheet.open

    anchors.fill: parent
    z: 100
    focus: contentView.showingCallerSelection

    Sheet {
        id: selectionSheet

        objectName: "callerSelectionSheet"
        title: "Choose a contact"
        open: root.contentView.showingCallerSelection
        covered: editSheet.open || audioEditSheet.open
        onDismissRequested: root.sheetState.close()

        Item {
            id: page

            anchors.fill: parent
            readonly property real columnWidth: Math.min(width - 32, 560)
            readonly property real columnX: (width - columnWidth) / 2

            // A tap that no card or button takes lowers the keyboard.
            MouseArea {
                anchors.fill: parent
                onClicked: root.sheetState.isSearchFocused = false
            }

            // Navigation bar
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 22
                text: selectionSheet.title
                textFormat: Text.PlainText
                font.pixelSize: 17
                font.weight: Font.DemiBold
                color: Theme.primary
                Accessible.role: Accessible.Heading
            }
            ButtonBase {
                id: clearButton

                objectName: "clearSearchButton"
                x: 16
                y: 18
                z: 1
                visible: root.sheetState.searchText.length > 0
                implicitWidth: implicitContentWidth + 8
                implicitHeight: 32
                text: "Clear"
                onClicked: root.sheetState.clearSearch()
                background: null
                contentItem: Text {
                    text: clearButton.text
                    font.pixelSize: 15
                    color: Theme.blue
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
            ButtonBase {
                id: closeButton

                objectName: "closeButton"
                anchors.right: parent.right
                anchors.rightMargin: 16
                y: 16
                z: 1
                implicitWidth: implicitContentWidth + 8
                implicitHeight: 36
                text: "Close"
                onClicked: root.sheetState.close()
                background: null
                contentItem: Text {
                    text: closeButton.text
                    font.pixelSize: 17
                    color: Theme.blue
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            // Search, recording and result count stay above the scrolling grid.
            Column {
                id: header

                x: page.columnX
                y: 60
                width: page.columnWidth
                spacing: 12

                Rectangle {
                    objectName: "searchRow"
                    width: parent.width
                    height: 44
                    radius: 12
                    color: Theme.systemGray6Color
                    border.width: searchField.activeFocus ? 2 : 0
                    border.color: Theme.blue

                    // A tap anywhere on the row focuses the field.
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.sheetState.isSearchFocused = true
                    }
                    Symbol {
                        id: magnifier

                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        name: "magnifyingglass"
                        size: 18
                        color: Theme.secondary
                    }
                    TextField {
                        id: searchField

                        objectName: "searchField"
                        anchors.left: magnifier.right
                        anchors.leftMargin: 6
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        placeholderText: "Search a contact"
                        text: root.sheetState.searchText
                        font.pixelSize: 17
                        color: Theme.primary
                        placeholderTextColor: Theme.secondary
                        inputMethodHints: Qt.ImhNoPredictiveText
                        EnterKey.type: Qt.EnterKeySearch
                        Accessible.name: "Search a contact"
                        background: null
                        onTextEdited: root.sheetState.searchText = text
                        onActiveFocusChanged: {
                            if (activeFocus !== root.sheetState.isSearchFocused)
                                root.sheetState.isSearchFocused = activeFocus;
                        }

                        Connections {
                            target: root.sheetState

                            function onIsSearchFocusedChanged() {
                                if (root.sheetState.isSearchFocused)
                                    searchField.forceActiveFocus();
                                else
                                    searchField.focus = false;
                            }
                        }
                    }
                }

                Item {
                    width: parent.width
                    height: banner.implicitHeight

                    CustomAudioBanner {
                        id: banner

                        anchors.left: parent.left
                        anchors.right: gearButton.visible ? gearButton.left : parent.right
                        anchors.rightMargin: gearButton.visible ? 8 : 0
                        useCustomAudio: root.contentView.useCustomAudio
                        customAudioName: root.contentView.customAudioName
                        isStealthMode: root.stealth
                        onClicked: root.sheetState.openAudioPicker()
                    }
                    ButtonBase {
                        id: gearButton

                        focusRadius: 25

                        objectName: "customAudioGear"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 44
                        height: 44
                        visible: root.sheetState.showsCustomAudioGear
                        text: "Edit custom audio"
                        onClicked: root.sheetState.showingCustomAudioEdit = true
                        background: null
                        contentItem: Symbol {
                            name: "gearshape.fill"
                            size: 22
                            color: Theme.secondary
                        }
                    }
                }

                Text {
                    objectName: "resultCount"
                    width: parent.width
                    height: root.sheetState.showsResultCount ? implicitHeight : 0
                    opacity: root.sheetState.showsResultCount ? 1 : 0
                    visible: opacity > 0
                    text: root.sheetState.resultCountText
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: Theme.secondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text

                    Behavior on opacity {
                        NumberAnimation { duration: 200 }
                    }
                    Behavior on height {
                        NumberAnimation { duration: 200 }
                    }
                }
            }

            Flickable {
                id: scroller

                anchors.top: header.bottom
                anchors.topMargin: 12
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                contentWidth: width
                contentHeight: grid.height + 8 + 100
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                MouseArea {
                    width: scroller.width
                    height: Math.max(scroller.height, scroller.contentHeight)
                    onClicked: root.sheetState.isSearchFocused = false
                }

                Grid {
                    id: grid

                    objectName: "callerGrid"
                    x: page.columnX
                    y: 8
                    width: page.columnWidth
                    columns: 2
                    columnSpacing: 12
                    rowSpacing: 16

                    Repeater {
                        model: root.sheetState.callers

                        EnhancedCallerCardWithEdit {
                            required callerIndex
                            required displayName
                            required initial
                            required relationship
                            required location
                            required isSelected

                            width: (grid.width - grid.columnSpacing) / 2
                            isStealthMode: root.stealth
                            onClicked: root.sheetState.selectCaller(callerIndex)
                            onEditRequested: root.sheetState.editCaller(callerIndex)

                            // Cards coming in with a change of the search fade in.
                            opacity: 0
                            Component.onCompleted: opacity = 1
                            Behavior on opacity {
                                NumberAnimation { duration: 200; easing.type: Easing.OutQuad }
                            }
                        }
                    }
                }
            }
        }
    }

    Sheet {
        id: editSheet

        objectName: "callerEditSheet"
        title: "Edit " + root.sheetState.callerEdit.callerName
        open: root.sheetState.callerEdit.showing
        onDismissRequested: root.sheetState.callerEdit.dismiss()

        CallerEditView {
            anchors.fill: parent
            edit: root.sheetState.callerEdit
            isStealthMode: root.stealth
        }
    }

    Sheet {
        id: audioEditSheet

        objectName: "customAudioEditSheet"
        title: "Custom Audio"
        fixedHeight: Math.max(root.height / 2, 360)
        open: root.sheetState.showingCustomAudioEdit
        onDismissRequested: root.sheetState.showingCustomAudioEdit = false

        CustomAudioEditView {
            anchors.fill: parent
            edit: root.sheetState.customAudioEdit
            isStealthMode: root.stealth
        }
    }
}
