#pragma once

#include "callers/caller.h"

#include <QList>
#include <QString>

class PreferencesStore;

// The built-in callers chosen last, most recent first, kept in the preferences store only: no
// copy lives in memory between two operations.
class RecentCallers
{
public:
    struct Entry {
        Caller caller;
        int index = 0;
    };

    static inline const QString storageKey = QStringLiteral("recentCallersData");
    // the writer keeps at most this many entries
    static constexpr qsizetype maximumCount = 5;

    explicit RecentCallers(PreferencesStore &store);

    // Moves `index` to the front of the stored list.
    void addRecentCaller(int index);
    // The stored list as built-in callers, in stored order; indexes outside the catalog are
    // skipped.
    [[nodiscard]] QList<Entry> recentCallerEntries() const;

    // The stored list; empty when nothing readable is stored.
    [[nodiscard]] QList<int> load() const;
    [[nodiscard]] static QList<int> decode(const QByteArray &bytes);
    [[nodiscard]] static QByteArray encode(const QList<int> &indexes);

private:
    PreferencesStore &m_store;
};
