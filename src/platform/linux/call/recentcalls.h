#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// The list of presented calls the user can look back on, kept as a small JSON file in the XDG
// data folder. An unreadable file is started afresh rather than stopping a call.
class RecentCalls
{
public:
    struct Entry {
        QDateTime time;
        QString name;
        QString number;
        bool answered = false;
        qint64 durationSeconds = 0;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    // Older entries beyond this are dropped so the file stays small.
    static constexpr qsizetype maximumEntries = 100;

    // An empty path means "recent-calls.json" in the application's data folder.
    explicit RecentCalls(QString filePath = {});

    [[nodiscard]] QString filePath() const { return m_filePath; }
    // Oldest first; empty when the file is missing or unreadable.
    [[nodiscard]] QList<Entry> entries() const;
    // Returns false when the file could not be written (the reason is logged).
    bool append(const Entry &entry);

private:
    QString m_filePath;
};
