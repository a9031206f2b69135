/*
 * Keeps recent calls as a JSON array of objects and rereads the whole file on every read and every
 * append, so no copy stays in memory. An append adds the entry at the end, drops the oldest beyond
 * the limit and writes through QSaveFile, so a failed write leaves the old file in place.
 */
#include "recentcalls.h"

#include "platform/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString timeKey = QStringLiteral("time");
const QString nameKey = QStringLiteral("name");
const QString numberKey = QStringLiteral("number");
const QString resultKey = QStringLiteral("result");
const QString durationKey = QStringLiteral("duration");
const QString answeredText = QStringLiteral("answered");
const QString missedText = QStringLiteral("missed");

// Reads a missing file as an empty array. A file that exists but cannot be opened, is not JSON or
// has no array at its top gives nullopt.
std::optional<QJsonArray> readArray(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return file.exists() ? std::nullopt : std::optional<QJsonArray>(QJsonArray{});
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        return std::nullopt;
    }
    return document.array();
}

} // namespace

RecentCalls::RecentCalls(QString filePath)
    : m_filePath(std::move(filePath))
{
    if (m_filePath.isEmpty()) {
        m_filePath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                     QStringLiteral("/recent-calls.json");
    }
}

QList<RecentCalls::Entry> RecentCalls::entries() const
{
    QList<Entry> list;
    const auto array = readArray(m_filePath);
    if (!array) {
        return list;
    }
    for (const QJsonValue &value : *array) {
        const QJsonObject object = value.toObject();
        Entry entry;
        // An entry whose time does not parse as ISO 8601 is skipped; other absent fields fall back
        // to empty text, false and zero.
        entry.time = QDateTime::fromString(object.value(timeKey).toString(), Qt::ISODate);
        entry.name = object.value(nameKey).toString();
        entry.number = object.value(numberKey).toString();
        entry.answered = object.value(resultKey).toString() == answeredText;
        entry.durationSeconds = object.value(durationKey).toInteger();
        if (entry.time.isValid()) {
            list.append(entry);
        }
    }
    return list;
}

bool RecentCalls::append(const Entry &entry)
{
    auto array = readArray(m_filePath);
    if (!array) {
        Log::line(
            QStringLiteral("⚠️ Recent calls file was unreadable and is started afresh: %1")
                .arg(m_filePath));
        array = QJsonArray{};
    }
    // Times are stored in UTC, and any result text other than "answered" reads back as missed.
    array->append(QJsonObject{
        {timeKey, entry.time.toUTC().toString(Qt::ISODate)},
        {nameKey, entry.name},
        {numberKey, entry.number},
        {resultKey, entry.answered ? answeredText : missedText},
        {durationKey, entry.durationSeconds},
    });
    // With 100 entries already stored, the append makes 101 and removes the single oldest, leaving
    // 100.
    while (array->size() > maximumEntries) {
        array->removeFirst();
    }

    // The data folder may not exist yet; if mkpath fails, the open below fails and the error is
    // logged.
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(*array).toJson(QJsonDocument::Indented)) < 0 || !file.commit()) {
        Log::line(QStringLiteral("❌ Failed to save recent calls: %1").arg(file.errorString()));
        return false;
    }
    return true;
}
