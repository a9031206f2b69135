import QtQuick
import Calvento.Common
Item {
    id: root
    width: 400; height: 800
    property var log: []
    function note(name) { log = log.concat([name]) }

    Column {
        objectName: "front"
        enabled: !sheet.open
        width: parent.width
        PrimaryButton { objectName: "primary"; text: "Go"; onClicked: root.note("primary") }
        CapsuleButton { objectName: "capsule"; text: "Tips"; onClicked: root.note("capsule") }
        SymbolButton { objectName: "symbol"; symbol: "gearshape.fill"; text: "Settings"
                       onClicked: { root.note("symbol"); sheet.open = true } }
        RoundActionButton { objectName: "round"; text: "Answer"; symbol: "phone.fill"
                            onClicked: root.note("round") }
        SectionCard {
            width: parent.width
            header: "Section"; footer: "Footer"
            NavigationRow { objectName: "navigation"; text: "About"; onClicked: root.note("navigation") }
            LinkRow { objectName: "link"; text: "Web site"; onClicked: root.note("link") }
            SwitchRow { objectName: "switch"; text: "Stealth"; onClicked: root.note("switch") }
            ValueRow { objectName: "value"; text: "Version"; value: "1.0" }
        }
        InputField { objectName: "field"; label: "Caller name"; text: "Mom" }
        TextLabel { objectName: "label"; text: "<img src=\"http://127.0.0.1:9/a.png\"><b>Eve</b>" }
    }

    Sheet {
        id: sheet
        objectName: "sheet"
        title: "Settings"
        onDismissRequested: open = false
        SheetStack {
            id: stack
            objectName: "stack"
            anchors.fill: parent
            onCloseRequested: sheet.open = false
            initialItem: SheetPage {
                title: "Settings"
                NavigationRow { objectName: "aboutRow"; text: "About"; onClicked: stack.push(about) }
                SwitchRow { objectName: "sheetSwitch"; text: "Stealth" }
            }
        }
    }
    Component {
        id: about
        SheetPage {
            objectName: "aboutPage"
            title: "About"
            ValueRow { text: "Version"; value: "1.0" }
        }
    }
}
