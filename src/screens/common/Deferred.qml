import QtQuick

// Makes `component` the first time `active` is true and keeps it from then on (an item fills
// this one; a popup is placed over it): a screen nobody has opened yet costs nothing at launch.
//
//   Deferred { anchors.fill: parent; active: sheet.everOpened
//              component: Component { SettingsView { settings: root.settingsState } } }
//
// Made with Component.createObject, in the context the component was declared in, so that a
// component of a file with `pragma ComponentBehavior: Bound` may be used (Qt 6.4's Loader makes
// its item in a context of its own, which bound components refuse).
FocusScope {
    id: deferred

    property Component component: null
    property bool active: false
    // What was made, once it was.
    property QtObject made: null

    focus: true
    implicitWidth: (made as Item)?.implicitWidth ?? 0
    implicitHeight: (made as Item)?.implicitHeight ?? 0

    onActiveChanged: make()
    Component.onCompleted: make()

    function make() {
        if (!deferred.active || deferred.made || !deferred.component)
            return;
        const made = deferred.component.createObject(deferred);
        if (!made) {
            console.warn("Deferred: the component could not be made:", deferred.component.errorString());
            return;
        }
        const item = made as Item;
        if (item)
            item.anchors.fill = deferred;
        deferred.made = made;
    }
}
