/*
 * Helpers load QML into an engine that imports from the resource root, parent the root item under
 * a window's content item and show it, then search the visual tree below that root. Searches walk
 * childItems recursively and filter by object name, drawn text or accessible name, using isShown
 * to skip hidden branches. Interaction goes either through an accessible action or through a
 * synthesized mouse click at an item's centre.
 */
#include "quickitems.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace QuickItems {

namespace {

std::unique_ptr<QQuickItem> showIn(QQuickWindow &window, std::unique_ptr<QObject> made)
{
    // root adopts the pointer before the cast is checked. When the object is not a QQuickItem,
    // root owns nothing, so made still deletes the object on return.
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(made.get()));
    if (!root) {
        return nullptr;
    }
    // Ownership moves to root here; without the release, both pointers would delete the same
    // object.
    made.release();
    root->setParentItem(window.contentItem());
    window.show();
    return root;
}

} // namespace

std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &qml,
                                const QVariantMap &properties)
{
    // The modules are linked in; their qmldir files live in the resources.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    // The URL becomes the component's base, so relative imports and file references in the QML
    // resolve against qrc:/test/.
    component.setData(qml, QUrl(QStringLiteral("qrc:/test/Host.qml")));
    std::unique_ptr<QObject> made(component.createWithInitialProperties(properties));
    if (!made) {
        qWarning() << component.errorString();
    }
    return made;
}

std::unique_ptr<QQuickItem> show(QQmlEngine &engine, QQuickWindow &window, const QByteArray &qml,
                                 const QVariantMap &properties)
{
    return showIn(window, create(engine, qml, properties));
}

std::unique_ptr<QQuickItem> show(QQmlEngine &engine, QQuickWindow &window, const QUrl &file)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine, file);
    std::unique_ptr<QObject> made(component.create());
    if (!made) {
        qWarning() << component.errorString();
    }
    return showIn(window, std::move(made));
}

QList<QQuickItem *> allItems(QQuickItem *from)
{
    QList<QQuickItem *> items;
    if (!from) {
        return items;
    }
    for (auto *child : from->childItems()) {
        items.append(child);
        items.append(allItems(child));
    }
    return items;
}

QList<QQuickItem *> findAll(QQuickItem *from, const QString &objectName)
{
    QList<QQuickItem *> found;
    for (auto *item : allItems(from)) {
        if (item->objectName() == objectName) {
            found.append(item);
        }
    }
    return found;
}

QQuickItem *find(QQuickItem *from, const QString &objectName)
{
    return findAll(from, objectName).value(0);
}

bool isShown(const QQuickItem *item)
{
    if (!item) {
        return false;
    }
    for (const QQuickItem *at = item; at; at = at->parentItem()) {
        if (!at->isVisible() || at->opacity() <= 0.0) {
            return false;
        }
    }
    return true;
}

QList<QQuickItem *> shownTexts(QQuickItem *from, const QString &text, Qt::MatchFlag match)
{
    QList<QQuickItem *> found;
    for (auto *item : allItems(from)) {
        // An item counts as drawing text only if it has a font property, so items that have a text
        // property but no font are skipped.
        if (item->metaObject()->indexOfProperty("font") < 0) {
            continue;
        }
        const QString drawn = item->property("text").toString();
        const bool matches = match == Qt::MatchContains ? drawn.contains(text) : drawn == text;
        if (matches && isShown(item)) {
            found.append(item);
        }
    }
    return found;
}

QList<QQuickItem *> named(QQuickItem *from, const QString &name)
{
    QList<QQuickItem *> found;
    for (auto *item : allItems(from)) {
        if (!isShown(item)) {
            continue;
        }
        // Items with no accessible interface never match. An empty name matches items whose
        // accessible name is empty.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(item);
        if (face && face->text(QAccessible::Name) == name) {
            found.append(item);
        }
    }
    return found;
}

QAccessibleInterface *accessible(QQuickItem *item)
{
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

bool pressAccessibly(QQuickItem *item, const QString &action)
{
    QAccessibleInterface *face = accessible(item);
    if (!face || !face->actionInterface()) {
        return false;
    }
    face->actionInterface()->doAction(action.isEmpty() ? QAccessibleActionInterface::pressAction()
                                                       : action);
    return true;
}

void press(QQuickItem *item)
{
    // On failure QVERIFY returns only from this void helper, so the calling test function keeps
    // running unless it checks QTest::currentTestFailed.
    QVERIFY(pressAccessibly(item));
}

void click(QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

bool sheetSettled(const QQuickItem *sheet, double slack)
{
    if (!sheet || !sheet->isVisible() || !sheet->property("open").toBool()) {
        return false;
    }
    // The panel is taken to be the sheet's second child item, so a sheet with fewer than two
    // children never counts as settled.
    const QQuickItem *panel = sheet->childItems().value(1);
    if (!panel) {
        return false;
    }
    // The settled place is the sheet height minus panelHeight: an 800 px sheet with a 300 px panel
    // expects the panel at y = 500.
    const double place = sheet->height() - sheet->property("panelHeight").toDouble();
    // qFuzzyCompare is relative, so when no slack is given and the place is 0, only a panel
    // exactly at 0 passes.
    return slack > 0.0 ? qAbs(panel->y() - place) < slack : qFuzzyCompare(panel->y(), place);
}

} // namespace QuickItems
