#pragma once

#include "callers/caller.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <optional>

class NotificationBus;
class PreferencesStore;
class RunLoop;

// The user's own names and numbers for the built-in callers, kept by caller index, and the
// number of the caller of the user's own recording. Every read decodes the stored value again,
// so a write by any writer (the settings editor writes the same keys) is seen at once. `version`
// grows by one per change of a built-in caller, a main-queue turn after the write, and is what
// the screens watch to read the names again.
//
// Names and numbers are two JSON objects of the same shape, under two keys, so that files from
// before the numbers keep their meaning: members named by the caller's index ("0" to "3"), whose
// values are texts. The numbers' object also holds the recording caller's number, under the
// member "custom". An absent, empty or unreadable member means the default: the built-in name,
// the catalog's number, `defaultCustomCallerNumber`.
class ContactNameManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 version READ version NOTIFY versionChanged)

public:
    static inline const QString customNamesKey = QStringLiteral("customContactNames");
    static inline const QString customNumbersKey = QStringLiteral("customContactNumbers");
    static inline const QString customCallerMember = QStringLiteral("custom");
    // A plausible French mobile number, shown for the recording's caller until the user gives
    // one: an obviously made-up number would give the call away.
    static inline const QString defaultCustomCallerNumber = QStringLiteral("+33647281953");
    static inline const QString updatedNotification = QStringLiteral("ContactNameUpdated");
    static inline const QString indexKey = QStringLiteral("index");

    ContactNameManager(PreferencesStore &store, NotificationBus &bus, RunLoop &runLoop,
                       QObject *parent = nullptr);
    ~ContactNameManager() override;

    [[nodiscard]] qint64 version() const { return m_version; }

    // None when nothing, or only an empty text, is stored for the index.
    [[nodiscard]] std::optional<QString> customNameForIndex(int index) const;
    // No name or an empty one removes the entry; the change is announced in every case. A name
    // longer than ContactFields::maxNameLength is refused: false, nothing stored or announced.
    bool setCustomName(const std::optional<QString> &name, int index);
    // Index text -> name; empty when nothing readable is stored.
    [[nodiscard]] QMap<QString, QString> loadCustomNames() const;
    [[nodiscard]] QString resolveDisplayName(const Caller &caller, int index) const;

    // None when nothing, or nothing ContactFields accepts, is stored for the index.
    [[nodiscard]] std::optional<QString> customNumberForIndex(int index) const;
    // Kept as ContactFields::storedNumber makes it; no number, or blanks, remove the entry (the
    // catalog's number again). A number ContactFields refuses is not stored: false, nothing
    // announced. A stored change is announced as a name change is.
    bool setCustomNumber(const std::optional<QString> &number, int index);
    // Member -> number, as stored; empty when nothing readable is stored.
    [[nodiscard]] QMap<QString, QString> loadCustomNumbers() const;
    // The number the call shows for the built-in caller at `index`.
    [[nodiscard]] QString resolvePhoneNumber(const Caller &caller, int index) const;

    // The same for the recording's caller, which has no index and whose changes are not
    // announced: nothing lists it.
    [[nodiscard]] std::optional<QString> customCallerNumber() const;
    bool setCustomCallerNumber(const std::optional<QString> &number);
    [[nodiscard]] QString resolveCustomCallerNumber() const;

    // Stored bytes of a map, and the map of stored bytes (empty when unreadable).
    [[nodiscard]] static QByteArray encode(const QMap<QString, QString> &names);
    [[nodiscard]] static QMap<QString, QString> decode(const QByteArray &bytes);

Q_SIGNALS:
    void versionChanged();

private:
    void handleUpdate();
    [[nodiscard]] std::optional<QString> numberOf(const QString &member) const;
    [[nodiscard]] bool storeNumber(const std::optional<QString> &number, const QString &member);

    PreferencesStore &m_store;
    NotificationBus &m_bus;
    RunLoop &m_runLoop;
    qint64 m_version = 0;
};
