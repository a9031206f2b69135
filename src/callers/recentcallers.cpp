/*
 * Keeps the recent built-in caller indexes as a compact JSON array in the preferences store. Every
 * operation decodes the stored bytes afresh, and addRecentCaller writes the whole array back.
 */
#include "recentcallers.h"

#include "platform/preferencesstore.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <limits>

RecentCallers::RecentCallers(PreferencesStore &store)
    : m_store(store)
{
}

QList<int> RecentCallers::decode(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        return {};
    }
    QList<int> indexes;
    const QJsonArray array = document.array();
    for (const QJsonValue &value : array) {
        // Anything but a whole number in int range makes the whole list unreadable.
        const double number = value.toDouble(std::nan(""));
        if (!value.isDouble() || std::trunc(number) != number ||
            number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return {};
        }
        indexes.append(static_cast<int>(number));
    }
    return indexes;
}

QByteArray RecentCallers::encode(const QList<int> &indexes)
{
    QJsonArray array;
    for (const int index : indexes) {
        array.append(index);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QList<int> RecentCallers::load() const
{
    // A missing value reads as empty bytes, which fail to parse and give an empty list.
    return decode(m_store.data(storageKey, QByteArray()));
}

void RecentCallers::addRecentCaller(int index)
{
    QList<int> indexes = load();
    // Removing first keeps each index at most once. Adding a sixth distinct index drops the
    // oldest. An unreadable stored list is replaced by a list holding only this index.
    indexes.removeAll(index);
    indexes.prepend(index);
    if (indexes.size() > maximumCount) {
        indexes.resize(maximumCount);
    }
    m_store.setData(storageKey, encode(indexes));
}

QList<RecentCallers::Entry> RecentCallers::recentCallerEntries() const
{
    const QList<Caller> &callers = Caller::defaultCallers();
    QList<Entry> entries;
    for (const int index : load()) {
        // Negative or too-large indexes stay stored but are skipped here, so each entry's index is
        // its position in the catalog.
        if (index >= 0 && index < callers.size()) {
            entries.append({callers[index], index});
        }
    }
    return entries;
}
