import QtQuick

// Makes `component` (or the file at `source`) the first time `active` is true and keeps it from
// then on (an item fills this one; a popup is placed over it): a screen nobody has opened yet
// costs nothing at launch.
//
//   Deferred { anchors.fill: parent; active: sheet.everOpened
//              component: Component { SettingsView { settings: root.settingsState } } }
//
// A component names its type, so the type's file and everything it imports are loaded with the
// file that holds the component, at launch. A screen that brings modules of its own (layouts,
// file dialogs) is named by `source` instead, with its properties and signal handlers:
//
//   Deferred { active: sheet.everOpened
//              source: Qt.resolvedUrl("../Settings/SettingsView.qml")
//              initialProperties: ({ settings: root.settingsState,
//                                    shown: Qt.binding(() => root.contentView.showingSettings) })
//              handlers: ({ closeRequested: () => root.contentView.showingSettings = false }) }
//
// Made with Component.createObject, in the context the component was declared in, so that a
// component of a file with `pragma ComponentBehavior: Bound` may be used (Qt 6.4's Loader makes
// its item in a context of its own, which bound components refuse).
FocusScope {
    id: deferred

    property Component component: null
    property url source
    // For `source`: values or Qt.binding()s, set as the object is made.
    property var initialProperties: ({})
    // For `source`: functions by signal name, connected once the object is made.
    property var handlers: ({})
    property bool active: false
    // What was made, once it was.
    property QtObject made: null

    focus: true
    implicitWidth: (made as Item)?.implicitWidth ?? 0
    implicitHeight: (made as Item)?.implicitHeight ?? 0

    onActiveChanged: make()
    Component.onCompleted: make()

    function make() {
        if (!deferred.active || deferred.made)
            return;
        const component = deferred.component ?? Qt.createComponent(deferred.source);
        const made = deferred.component ? component.createObject(deferred) : component.createObject(deferred, deferred.initialProperties);
        if (!made) {
            console.warn("Deferred: the component could not be made:", component.errorString());
            return;
        }
        if (!deferred.component) {
            for (const name in deferred.handlers)
                made[name].connect(deferred.handlers[name]);
        }
        const item = made as Item;
        if (item)
            item.anchors.fill = deferred;
        deferred.made = made;
    }
}
