/*
 * Backs the contact names editor as a list model with one row per built-in caller, each row
 * showing a working copy that overlays the catalog's names and numbers. begin and loadNames fill
 * that copy from the store's JSON, setName and setNumber change it as the user types, and
 * rowAction moves the single editing row, saving through saveNames when the open row is closed.
 * Each change emits dataChanged only for the roles it can affect, so QML rows update in place.
 * Keys in both maps are row numbers written as decimal text.
 */
#include "contactnamesview.h"

#include "callers/caller.h"
#include "callers/contactfields.h"
#include "callers/contactnamemanager.h"
#include "contactfieldmessages.h"
#include "platform/preferencesstore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

// A JSON object whose every member is text; nothing for anything else.
std::optional<QMap<QString, QString>> decodeNames(const QByteArray &bytes)
{
    // A parse error, a top-level array or any member that is not a string rejects the whole
    // document, so callers keep their previous copy rather than a partial one; {"0":"Ann","1":2}
    // gives nothing.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    QMap<QString, QString> names;
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!it.value().isString()) {
            return std::nullopt;
        }
        names.insert(it.key(), it.value().toString());
    }
    return names;
}

} // namespace

ContactNamesView::ContactNamesView(PreferencesStore &store, QObject *parent)
    : QAbstractListModel(parent)
    , m_store(store)
{
}

int ContactNamesView::rowCount(const QModelIndex &parent) const
{
    // The row count comes from the caller catalog, not from the stored maps, so stored keys past
    // its size never show; a child index has no rows, as in any flat list.
    return parent.isValid() ? 0 : int(Caller::defaultCallers().size());
}

QVariant ContactNamesView::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const int row = index.row();
    const bool editing = m_editingIndex == row;
    switch (role) {
    case CaptionRole:
        return QStringLiteral("Contact %1").arg(row + 1);
    case NameRole:
        return nameAt(row);
    case IsEditingRole:
        return editing;
    case ActionNameRole:
        return (editing ? QStringLiteral("Save Contact %1") : QStringLiteral("Edit Contact %1"))
            .arg(row + 1);
    case NumberRole:
        return numberAt(row);
    case ShownNumberRole: {
        // When storedNumber reduces the field to nothing, the catalog's number is shown, which is
        // what stands after saving.
        const QString number = ContactFields::storedNumber(numberAt(row));
        return number.isEmpty() ? Caller::defaultCallers().value(row).phoneNumber : number;
    }
    case DefaultNumberRole:
        return Caller::defaultCallers().value(row).phoneNumber;
    case NameErrorRole:
        return ContactFieldMessages::forName(nameAt(row));
    case NumberErrorRole:
        return ContactFieldMessages::forNumber(numberAt(row));
    default:
        return {};
    }
}

QHash<int, QByteArray> ContactNamesView::roleNames() const
{
    return {{CaptionRole, "caption"},
            {NameRole, "name"},
            {IsEditingRole, "isEditing"},
            {ActionNameRole, "actionName"},
            {NumberRole, "number"},
            {ShownNumberRole, "shownNumber"},
            {DefaultNumberRole, "defaultNumber"},
            {NameErrorRole, "nameError"},
            {NumberErrorRole, "numberError"}};
}

QString ContactNamesView::nameAt(int row) const
{
    const auto it = m_customNames.constFind(QString::number(row));
    if (it != m_customNames.cend()) {
        return it.value();
    }
    return Caller::defaultCallers().value(row).name;
}

QString ContactNamesView::numberAt(int row) const
{
    const auto it = m_customNumbers.constFind(QString::number(row));
    if (it != m_customNumbers.cend()) {
        return it.value();
    }
    return Caller::defaultCallers().value(row).phoneNumber;
}

bool ContactNamesView::rowIsValid(int row) const
{
    return ContactFields::nameFits(nameAt(row)) &&
           ContactFields::checkNumber(numberAt(row)) == ContactFields::NumberProblem::none;
}

void ContactNamesView::begin()
{
    // Clearing before loading means unreadable stored data leaves the built-in values, not the
    // previous showing's unsaved edits; the refresh repaints rows even when loadNames reads
    // nothing.
    setEditingIndex(std::nullopt);
    m_customNames.clear();
    m_customNumbers.clear();
    refreshRows();
    loadNames();
}

void ContactNamesView::loadNames()
{
    const auto names = decodeNames(m_store.data(ContactNameManager::customNamesKey, {}));
    if (names) {
        m_customNames = *names;
    }
    const auto numbers = decodeNames(m_store.data(ContactNameManager::customNumbersKey, {}));
    if (numbers) {
        m_customNumbers = *numbers;
    }
    if (names || numbers) {
        refreshRows();
    }
}

void ContactNamesView::rowAction(int row)
{
    if (row < 0 || row >= rowCount()) {
        return;
    }
    // The row in editing keeps the focus until what it holds may be stored.
    if (m_editingIndex && !rowIsValid(*m_editingIndex)) {
        return;
    }
    // The same row again is the checkmark, and a failed save keeps it open. With row 2 in editing,
    // tapping row 2 saves it, while tapping row 0 only moves the editing mark and leaves row 2's
    // text unsaved.
    if (m_editingIndex == row) {
        if (saveNames()) {
            setEditingIndex(std::nullopt);
        }
        return;
    }
    setEditingIndex(row);
}

void ContactNamesView::setName(int row, const QString &name)
{
    if (row < 0 || row >= rowCount()) {
        return;
    }
    m_customNames.insert(QString::number(row), name);
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at, {NameRole, NameErrorRole});
}

void ContactNamesView::setNumber(int row, const QString &number)
{
    if (row < 0 || row >= rowCount()) {
        return;
    }
    m_customNumbers.insert(QString::number(row), number);
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at, {NumberRole, ShownNumberRole, NumberErrorRole});
}

bool ContactNamesView::saveNames()
{
    // Every row must pass, not just the one in editing, so a stored name over the limit blocks
    // saving until it is shortened.
    for (int row = 0; row < rowCount(); ++row) {
        if (!rowIsValid(row)) {
            return false;
        }
    }
    // The name store's own formats, written here without its change notice.
    m_store.setData(ContactNameManager::customNamesKey, ContactNameManager::encode(m_customNames));

    // Over the numbers as stored now, so the recording caller's number, which this editor does
    // not show, stays as another editor left it.
    const QByteArray before = m_store.data(ContactNameManager::customNumbersKey, {});
    // Unreadable stored numbers count as none and are replaced by this editor's rows.
    QMap<QString, QString> numbers = decodeNames(before).value_or(QMap<QString, QString>());
    for (int row = 0; row < rowCount(); ++row) {
        const QString key = QString::number(row);
        const QString number = ContactFields::storedNumber(m_customNumbers.value(key));
        // When storedNumber reduces row 1's field to nothing, key "1" is dropped from the stored
        // map, so the catalog's number applies again.
        if (number.isEmpty()) {
            numbers.remove(key);
        } else {
            numbers.insert(key, number);
        }
    }
    const QByteArray after = ContactNameManager::encode(numbers);
    // A file from before the numbers gets them only once one is given.
    if (after != before && !(before.isEmpty() && numbers.isEmpty())) {
        m_store.setData(ContactNameManager::customNumbersKey, after);
    }
    // The rows' emptied numbers are gone, and show the catalog's again.
    for (auto it = m_customNumbers.begin(); it != m_customNumbers.end();) {
        // erase returns the following iterator, so the loop advances itself only past entries it
        // keeps.
        it = ContactFields::storedNumber(it.value()).isEmpty() ? m_customNumbers.erase(it) : ++it;
    }
    refreshRows();
    return true;
}

void ContactNamesView::resetNames()
{
    m_customNames.clear();
    // Reread from the store so that typed but unsaved numbers are dropped; unreadable data gives
    // an empty map.
    m_customNumbers = decodeNames(m_store.data(ContactNameManager::customNumbersKey, {}))
                          .value_or(QMap<QString, QString>());
    // Empty bytes rather than an encoded empty map: decodeNames rejects them on the next load, and
    // the cleared names then show the built-in ones.
    m_store.setData(ContactNameManager::customNamesKey, QByteArray());
    setEditingIndex(std::nullopt);
    refreshRows();
}

void ContactNamesView::setEditingIndex(std::optional<int> row)
{
    if (m_editingIndex == row) {
        return;
    }
    const std::optional<int> previous = m_editingIndex;
    m_editingIndex = row;
    // Both the row losing the mark and the row gaining it repaint their editing state and action
    // name; an empty side is skipped.
    for (const auto changed : {previous, row}) {
        if (changed) {
            const QModelIndex at = index(*changed);
            Q_EMIT dataChanged(at, at, {IsEditingRole, ActionNameRole});
        }
    }
    Q_EMIT editingIndexChanged();
}

void ContactNamesView::refreshRows()
{
    // An empty catalog would make the last index -1, so nothing is emitted then.
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0), index(rowCount() - 1),
                           {NameRole, NameErrorRole, NumberRole, ShownNumberRole, NumberErrorRole});
    }
}
