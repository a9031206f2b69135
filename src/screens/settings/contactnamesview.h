#pragma once

#include <QAbstractListModel>
#include <QMap>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class PreferencesStore;

// The contact names editor's state: a working copy of the stored custom names, one row per
// built-in caller, and at most one row in editing. It writes the stored value itself, whole and
// as typed (an empty name included), without the name store's change notice: other screens see
// the names the next time they read them.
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
        ActionNameRole, // "Edit Contact {n}" or "Save Contact {n}"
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

    // Replaces the working copy with the stored names; unreadable stored data changes nothing.
    Q_INVOKABLE void loadNames();
    // A new showing of the editor: no row in editing, the working copy as stored.
    Q_INVOKABLE void begin();
    // The row's pencil or checkmark: saves and closes the row in editing, else opens the row
    // (another row in editing closes without saving; its text stays in the working copy).
    Q_INVOKABLE void rowAction(int row);
    // Every change of the row's text field.
    Q_INVOKABLE void setName(int row, const QString &name);
    // Stores the whole working copy as JSON.
    void saveNames();
    // Forgets every custom name: zero bytes stored, no row in editing.
    Q_INVOKABLE void resetNames();

Q_SIGNALS:
    void editingIndexChanged();

private:
    void setEditingIndex(std::optional<int> row);
    void refreshRows();

    PreferencesStore &m_store;
    QMap<QString, QString> m_customNames;
    std::optional<int> m_editingIndex;
};
