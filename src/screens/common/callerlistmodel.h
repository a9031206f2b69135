#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

class ContactNameManager;

// The built-in callers as a list model, for every view that lists callers: the main screen's
// caller row (two entries, chosen by the main screen) and the caller selection grid (all of
// them, the default). Names follow the contact name store: every change of its `version`
// refreshes the name roles of every row, and `key` ("{index}-{version}") changes with it.
//
// Roles, by the names QML reads:
//   callerIndex     the caller's position in the built-in list; key into the name store (not
//                   "index", which a view's delegate already has: the row)
//   name            the built-in name ("Mom")
//   displayName     the user's name for the caller, else the built-in name
//   initial         first character of displayName (a surrogate pair counts as one)
//   relationship    "Family", "Doctor", "Work", "Emergency"; styles come from
//                   Theme.relationshipStyle(relationship, stealth)
//   categorySymbol  the relationship's symbol name ("house.fill")
//   location        empty when the caller has none
//   phoneNumber     as stored ("+33612345678")
//   avatarImageName empty when the caller has none
//   isSelected      index equals `selectedIndex`
//   key             "{index}-{version}", the identity of a card that must be rebuilt on rename
class CallerListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the screen that lists the callers")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(
        int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)

public:
    enum Role {
        CallerIndexRole = Qt::UserRole + 1,
        NameRole,
        DisplayNameRole,
        InitialRole,
        RelationshipRole,
        CategorySymbolRole,
        LocationRole,
        PhoneNumberRole,
        AvatarImageNameRole,
        IsSelectedRole,
        KeyRole,
    };
    Q_ENUM(Role)

    // Lists every built-in caller, in catalog order, until `setIndexes` says otherwise.
    explicit CallerListModel(ContactNameManager &names, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // The callers listed, by built-in index, in the order shown; unknown indexes are skipped.
    [[nodiscard]] QList<int> indexes() const { return m_indexes; }
    void setIndexes(const QList<int> &indexes);

    // -1 when no caller is selected.
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);

    // The first character of a name, as the avatar shows it.
    [[nodiscard]] static QString initialOf(const QString &name);

    // Re-reads the names, for a writer that stores them without the name store's notice.
    void namesChanged();

Q_SIGNALS:
    void countChanged();
    void selectedIndexChanged();

private:
    ContactNameManager &m_names;
    QList<int> m_indexes;
    int m_selectedIndex = -1;
};
