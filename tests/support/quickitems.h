#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>

class QAccessibleInterface;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class QUrl;

// Qt Quick in the tests: QML loaded offscreen, its items found in the visual tree as a user sees
// them, and used by mouse or by an accessible action.
namespace QuickItems {

// Makes `qml` in `engine`, which then finds the app's QML modules in the resources, with
// `properties` set before it completes. Null, with the errors as a warning, if it cannot.
[[nodiscard]] std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &qml,
                                              const QVariantMap &properties = {});
// The same, its root item shown in `window`; null if the root is no item.
[[nodiscard]] std::unique_ptr<QQuickItem> show(QQmlEngine &engine, QQuickWindow &window,
                                               const QByteArray &qml,
                                               const QVariantMap &properties = {});
// The QML file `file`, its root item shown in `window`.
[[nodiscard]] std::unique_ptr<QQuickItem> show(QQmlEngine &engine, QQuickWindow &window,
                                               const QUrl &file);

// Every item under `from` in the visual tree, depth first: delegates have no object parent,
// so QObject::findChildren misses them.
[[nodiscard]] QList<QQuickItem *> allItems(QQuickItem *from);
// The items under `from` named `objectName`, shown or not, in the order of allItems().
[[nodiscard]] QList<QQuickItem *> findAll(QQuickItem *from, const QString &objectName);
[[nodiscard]] QQuickItem *find(QQuickItem *from, const QString &objectName);

// Visible and not transparent all the way up; no item is not shown.
[[nodiscard]] bool isShown(const QQuickItem *item);
// The shown items under `from` that draw a text matching `text` (Qt::MatchExactly or
// Qt::MatchContains).
[[nodiscard]] QList<QQuickItem *> shownTexts(QQuickItem *from, const QString &text,
                                             Qt::MatchFlag match = Qt::MatchExactly);
// The shown items under `from` that assistive technology reads as `name`.
[[nodiscard]] QList<QQuickItem *> named(QQuickItem *from, const QString &name);

// What assistive technology sees of `item`; null for no item.
[[nodiscard]] QAccessibleInterface *accessible(QQuickItem *item);
// Sends `item` an accessible action, Press unless told, as a screen reader or switch device
// does; false if it takes no action.
bool pressAccessibly(QQuickItem *item, const QString &action = {});
// An accessible Press that fails the test if the item takes no action.
void press(QQuickItem *item);
// A left click at the centre of `item`, in its window.
void click(QQuickItem *item);

// A sheet is up once it is open and its panel has slid into place: within `slack` pixels, or
// exactly (to rounding) without.
[[nodiscard]] bool sheetSettled(const QQuickItem *sheet, double slack = 0.0);

} // namespace QuickItems
