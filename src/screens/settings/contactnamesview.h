#pragma once

#include <QAbstractListModel>
#include <QMap>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class PreferencesStore;

// The contact names editor's state: a working copy of the stored custom names and numbers, one
// row per built-in caller, and at most one row in editing. It writes the stored values itself,
// without the name store's change notice: other screens see them the next time they read them.
// Names are written whole and as typed (an empty name included); a row's emptied number is
// removed, so the catalog's number stands again. A row holding a name or number the store would
// refuse is neither saved nor left, and nothing is saved while any row holds one (a name from
// before the limit, say): the row's messages, shown whether it is in editing or not, say why.
class ContactNamesView : public QAbstractListModel
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ContactNamesViewState)
    QML_UNCREATABLE("made by the settings screen's state")
    Q_PROPERTY(int editingIndex READ editingIndexOrNone NOTIFY editingIndexChanged)

public:
    enum Role {
        CaptionRole = Qt::UserRole + 1, // "Contact {n}"
        NameRole,                       // the row's name
        IsEditingRole,
        ActionNameRole,    // "Edit Contact {n}" or "Save Contact {n}"
        NumberRole,        // the row's number as its field holds it, an emptied one empty
        ShownNumberRole,   // the number the call shows: the row's, else the catalog's
        DefaultNumberRole, // the catalog's number
        NameErrorRole,     // why the row's name cannot be saved; empty when it can
        NumberErrorRole,   // the same for its number
    };
    Q_ENUM(Role)

    explicit ContactNamesView(PreferencesStore &store, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QMap<QString, QString> &customNames() const { return m_customNames; }
    [[nodiscard]] std::optional<int> editingIndex() const { return m_editingIndex; }
    [[nodiscard]] int editingIndexOrNone() const { return m_editingIndex.value_or(-1); }
    // The custom name under the row's key, even an empty one, else the built-in name.
    [[nodiscard]] QString nameAt(int row) const;
    [[nodiscard]] const QMap<QString, QString> &customNumbers() const { return m_customNumbers; }
    // The working copy's number under the row's key, even an empty one, else the catalog's.
    [[nodiscard]] QString numberAt(int row) const;
    // Whether the row's name and number may be stored as they are.
    [[nodiscard]] bool rowIsValid(int row) const;

    // Replaces the working copy with the stored names and numbers; unreadable stored data changes
    // nothing.
    Q_INVOKABLE void loadNames();
    // A new showing of the editor: no row in editing, the working copy as stored.
    Q_INVOKABLE void begin();
    // The row's pencil or checkmark: saves and closes the row in editing, else opens the row
    // (another row in editing closes without saving; its text stays in the working copy). Nothing
    // happens while the row in editing is not valid.
    Q_INVOKABLE void rowAction(int row);
    // Every change of the row's text field.
    Q_INVOKABLE void setName(int row, const QString &name);
    Q_INVOKABLE void setNumber(int row, const QString &number);
    // Stores the whole working copy as JSON; stores nothing (false) while a row is not valid.
    bool saveNames();
    // Forgets every custom name: zero bytes stored, no row in editing. The numbers stay as
    // stored; unsaved changes to them are dropped.
    Q_INVOKABLE void resetNames();

Q_SIGNALS:
    void editingIndexChanged();

private:
    void setEditingIndex(std::optional<int> row);
    void refreshRows();

    PreferencesStore &m_store;
    QMap<QString, QString> m_customNames;
    QMap<QString, QString> m_customNumbers;
    std::optional<int> m_editingIndex;
};
