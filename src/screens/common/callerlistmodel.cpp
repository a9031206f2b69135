/*
 * Presents the default callers as a list model, ordered by m_indexes. m_indexes holds positions in
 * Caller::defaultCallers rather than the callers themselves. Display names come from
 * ContactNameManager, and when its version changes only the name-derived roles refresh. setIndexes
 * and setSelectedIndex emit the narrowest change they can, so views keep their delegates.
 */
#include "callerlistmodel.h"

#include "callers/caller.h"
#include "callers/contactnamemanager.h"
#include "callers/relationshipstyle.h"

namespace {

QList<int> allCallers()
{
    // Positions 0 to n-1, so every default caller shows, in table order.
    QList<int> indexes;
    for (int i = 0; i < Caller::defaultCallers().size(); ++i) {
        indexes.append(i);
    }
    return indexes;
}

} // namespace

CallerListModel::CallerListModel(ContactNameManager &names, QObject *parent)
    : QAbstractListModel(parent)
    , m_names(names)
    , m_indexes(allCallers())
{
    connect(&m_names, &ContactNameManager::versionChanged, this, &CallerListModel::namesChanged);
}

int CallerListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: any valid parent has zero children.
    return parent.isValid() ? 0 : static_cast<int>(m_indexes.size());
}

QVariant CallerListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    // checkIndex keeps the row within m_indexes, and setIndexes keeps each entry within the caller
    // table.
    const int callerIndex = m_indexes.at(index.row());
    const Caller &caller = Caller::defaultCallers().at(callerIndex);
    switch (role) {
    case CallerIndexRole:
        return callerIndex;
    case NameRole:
        return caller.name;
    case DisplayNameRole:
        return m_names.resolveDisplayName(caller, callerIndex);
    case InitialRole:
        return initialOf(m_names.resolveDisplayName(caller, callerIndex));
    case RelationshipRole:
        return caller.relationship;
    case CategorySymbolRole:
        return RelationshipStyle::forRelationship(caller.relationship).categorySymbol;
    case LocationRole:
        return caller.location.value_or(QString());
    case PhoneNumberRole:
        return caller.phoneNumber;
    case AvatarImageNameRole:
        return caller.avatarImageName.value_or(QString());
    case IsSelectedRole:
        return callerIndex == m_selectedIndex;
    case KeyRole:
        // Caller 3 at names version 7 gives "3-7", so the key differs after every names change.
        return QStringLiteral("%1-%2").arg(callerIndex).arg(m_names.version());
    default:
        return {};
    }
}

QHash<int, QByteArray> CallerListModel::roleNames() const
{
    return {
        {CallerIndexRole, "callerIndex"},
        {NameRole, "name"},
        {DisplayNameRole, "displayName"},
        {InitialRole, "initial"},
        {RelationshipRole, "relationship"},
        {CategorySymbolRole, "categorySymbol"},
        {LocationRole, "location"},
        {PhoneNumberRole, "phoneNumber"},
        {AvatarImageNameRole, "avatarImageName"},
        {IsSelectedRole, "isSelected"},
        {KeyRole, "key"},
    };
}

void CallerListModel::setIndexes(const QList<int> &indexes)
{
    QList<int> known;
    for (const int index : indexes) {
        // Out-of-range positions are dropped, and duplicates are kept.
        if (index >= 0 && index < Caller::defaultCallers().size()) {
            known.append(index);
        }
    }
    if (known == m_indexes) {
        return;
    }
    if (known.size() == m_indexes.size()) {
        // Same length: the views keep their delegates and only redraw, so a selection change
        // can animate.
        m_indexes = known;
        Q_EMIT dataChanged(this->index(0), this->index(rowCount() - 1));
        return;
    }
    // A change in length resets the model and reports the new count.
    beginResetModel();
    m_indexes = known;
    endResetModel();
    Q_EMIT countChanged();
}

void CallerListModel::setSelectedIndex(int index)
{
    if (m_selectedIndex == index) {
        return;
    }
    const int previous = m_selectedIndex;
    m_selectedIndex = index;
    for (int row = 0; row < m_indexes.size(); ++row) {
        // Only rows showing the old or the new selection refresh. An index not in the list updates
        // no row.
        if (m_indexes.at(row) == previous || m_indexes.at(row) == index) {
            Q_EMIT dataChanged(this->index(row), this->index(row), {IsSelectedRole});
        }
    }
    Q_EMIT selectedIndexChanged();
}

QString CallerListModel::initialOf(const QString &name)
{
    if (name.isEmpty()) {
        return {};
    }
    // Unlike CallScreen::initial, this neither trims nor upper-cases the name.
    const int length = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(length);
}

void CallerListModel::namesChanged()
{
    // On an empty list the range would end at row -1, so nothing is emitted.
    if (!m_indexes.isEmpty()) {
        Q_EMIT dataChanged(index(0), index(rowCount() - 1),
                           {DisplayNameRole, InitialRole, KeyRole});
    }
}
