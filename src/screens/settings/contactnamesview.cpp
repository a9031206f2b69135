#include "contactnamesview.h"

#include "callers/caller.h"
#include "callers/contactnamemanager.h"
#include "platform/preferencesstore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

// A JSON object whose every member is text; nothing for anything else.
std::optional<QMap<QString, QString>> decodeNames(const QByteArray &bytes)
{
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
    default:
        return {};
    }
}

QHash<int, QByteArray> ContactNamesView::roleNames() const
{
    return {{CaptionRole, "caption"},
            {NameRole, "name"},
            {IsEditingRole, "isEditing"},
            {ActionNameRole, "actionName"}};
}

QString ContactNamesView::nameAt(int row) const
{
    const auto it = m_customNames.constFind(QString::number(row));
    if (it != m_customNames.cend()) {
        return it.value();
    }
    return Caller::defaultCallers().value(row).name;
}

void ContactNamesView::begin()
{
    setEditingIndex(std::nullopt);
    m_customNames.clear();
    refreshRows();
    loadNames();
}

void ContactNamesView::loadNames()
{
    const auto names = decodeNames(m_store.data(ContactNameManager::customNamesKey, {}));
    if (!names) {
        return;
    }
    m_customNames = *names;
    refreshRows();
}

void ContactNamesView::rowAction(int row)
{
    if (row < 0 || row >= rowCount()) {
        return;
    }
    if (m_editingIndex == row) {
        saveNames();
        setEditingIndex(std::nullopt);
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
    Q_EMIT dataChanged(at, at, {NameRole});
}

void ContactNamesView::saveNames()
{
    // The name store's own format, written here without its change notice.
    m_store.setData(ContactNameManager::customNamesKey, ContactNameManager::encode(m_customNames));
}

void ContactNamesView::resetNames()
{
    m_customNames.clear();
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
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {NameRole});
    }
}
