#pragma once

#include "callers/caller.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <optional>

class NotificationBus;
class PreferencesStore;
class RunLoop;

// The user's own names for the built-in callers, kept by caller index. Every read decodes the
// stored value again, so a write by any writer (the settings editor writes the same key) is seen
// at once. `version` grows by one per change, a main-queue turn after the write, and is what
// the screens watch to read the names again.
class ContactNameManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 version READ version NOTIFY versionChanged)

public:
    static inline const QString customNamesKey = QStringLiteral("customContactNames");
    static inline const QString updatedNotification = QStringLiteral("ContactNameUpdated");
    static inline const QString indexKey = QStringLiteral("index");

    ContactNameManager(PreferencesStore &store, NotificationBus &bus, RunLoop &runLoop,
                       QObject *parent = nullptr);
    ~ContactNameManager() override;

    [[nodiscard]] qint64 version() const { return m_version; }

    // None when nothing, or only an empty text, is stored for the index.
    [[nodiscard]] std::optional<QString> customNameForIndex(int index) const;
    // No name or an empty one removes the entry; the change is announced in every case.
    void setCustomName(const std::optional<QString> &name, int index);
    // Index text -> name; empty when nothing readable is stored.
    [[nodiscard]] QMap<QString, QString> loadCustomNames() const;
    [[nodiscard]] QString resolveDisplayName(const Caller &caller, int index) const;

    // Stored bytes of a map, and the map of stored bytes (empty when unreadable).
    [[nodiscard]] static QByteArray encode(const QMap<QString, QString> &names);
    [[nodiscard]] static QMap<QString, QString> decode(const QByteArray &bytes);

Q_SIGNALS:
    void versionChanged();

private:
    void handleUpdate();

    PreferencesStore &m_store;
    NotificationBus &m_bus;
    RunLoop &m_runLoop;
    qint64 m_version = 0;
};
