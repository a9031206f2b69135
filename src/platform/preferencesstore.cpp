#include "preferencesstore.h"

#include "log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString lockPathOf(const QString &filePath)
{
    // The lock QSettings takes while it saves.
    return filePath + QStringLiteral(".lock");
}

// A lock whose owner is gone, or that names no owner at all (a kill between creating and filling
// it), is removed: nothing else would remove an empty one for half a minute.
void removeAbandonedLock(const QString &filePath)
{
    QLockFile lock(lockPathOf(filePath));
    if (lock.tryLock(0)) {
        return; // unlocked, and so removed, on leaving
    }
    if (lock.error() != QLockFile::LockFailedError) {
        return;
    }
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application)) {
        lock.removeStaleLockFile();
    }
}

// The copies QSettings writes before renaming them over the file ("calvento.conf.AbCdEf"): any
// found while no one holds the lock were left by a process killed mid-save.
void removeLeftoverCopies(const QString &filePath)
{
    QLockFile lock(lockPathOf(filePath));
    if (!lock.tryLock(0)) {
        return;
    }
    const QFileInfo file(filePath);
    const QRegularExpression copyName(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(file.fileName())));
    QDir folder = file.absoluteDir();
    const QStringList candidates =
        folder.entryList({file.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    for (const QString &name : candidates) {
        if (copyName.match(name).hasMatch()) {
            folder.remove(name);
        }
    }
}

// Why the file at `filePath` cannot be read as preferences, if it cannot; never opens anything
// but a regular file (a FIFO would block the reader).
std::optional<QString> unreadableReason(const QString &filePath, QVariantMap *values)
{
    const QFileInfo info(filePath);
    if (!info.exists()) {
        return std::nullopt;
    }
    if (!info.isFile()) {
        return QStringLiteral("not a regular file");
    }
    QSettings settings(filePath, QSettings::IniFormat);
    settings.setFallbacksEnabled(false);
    // Read everything first: QSettings parses each section on first use, and only then knows.
    for (const QString &key : settings.allKeys()) {
        values->insert(key, settings.value(key));
    }
    switch (settings.status()) {
    case QSettings::NoError:
        break;
    case QSettings::AccessError:
        return QStringLiteral("cannot be read");
    case QSettings::FormatError:
        return QStringLiteral("not a preferences file");
    }
    return std::nullopt;
}

// "calvento.conf.unreadable-20261213-040527" beside the file, or null when it cannot be moved.
std::optional<QString> moveAside(const QString &filePath)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = filePath + QStringLiteral(".unreadable-") + stamp;
    for (int n = 2; QFileInfo(target).exists() || QFileInfo(target).isSymLink(); ++n) {
        target = filePath + QStringLiteral(".unreadable-%1-%2").arg(stamp).arg(n);
    }
    if (QFile::rename(filePath, target) || QDir().rename(filePath, target)) {
        return target;
    }
    return std::nullopt;
}

} // namespace

PreferencesStore::PreferencesStore(const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_filePath(filePath)
{
    open();
    m_writer = std::thread([this] { writeLoop(); });
}

PreferencesStore::~PreferencesStore()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_writer.join();
}

void PreferencesStore::open()
{
    removeAbandonedLock(m_filePath);
    removeLeftoverCopies(m_filePath);
    QVariantMap values;
    if (const auto reason = unreadableReason(m_filePath, &values)) {
        values.clear();
        if (const auto movedTo = moveAside(m_filePath)) {
            Log::line(
                QStringLiteral("⚠️ Unreadable preferences file (%1) moved to %2; starting "
                               "from defaults")
                    .arg(*reason, *movedTo));
        } else {
            Log::line(QStringLiteral("⚠️ Unreadable preferences file (%1) at %2; starting from "
                                     "defaults")
                          .arg(*reason, m_filePath));
        }
    }
    m_values = std::move(values);
}

QString PreferencesStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/calvento/calvento.conf");
}

QString PreferencesStore::filePath() const
{
    return m_filePath;
}

QVariant PreferencesStore::read(const QString &key) const
{
    const std::lock_guard lock(m_mutex);
    return m_values.value(key);
}
std::optional<QString> PreferencesStore::string(const QString &key) const
{
    const QVariant value = read(key);
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

std::optional<QByteArray> PreferencesStore::data(const QString &key) const
{
    const QVariant value = read(key);
    if (value.typeId() != QMetaType::QByteArray) {
        return std::nullopt;
    }
    return value.toByteArray();
}

std::optional<bool> PreferencesStore::boolean(const QString &key) const
{
    const QVariant value = read(key);
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    // The INI format gives back every plain value as text.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text == QLatin1String("true")) {
            return true;
        }
        if (text == QLatin1String("false")) {
            return false;
        }
    }
    return std::nullopt;
}

std::optional<qint64> PreferencesStore::integer(const QString &key) const
{
    const QVariant value = read(key);
    bool ok = false;
    qint64 number = 0;
    if (value.typeId() == QMetaType::QString) {
        number = value.toString().toLongLong(&ok);
    } else if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
        number = value.toLongLong(&ok);
    }
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

bool PreferencesStore::contains(const QString &key) const
{
    const std::lock_guard lock(m_mutex);
    return m_values.contains(key);
}

void PreferencesStore::setString(const QString &key, const QString &value)
{
    store(key, value);
}

void PreferencesStore::setData(const QString &key, const QByteArray &value)
{
    store(key, value);
}

void PreferencesStore::setBoolean(const QString &key, bool value)
{
    store(key, value);
}

void PreferencesStore::setInteger(const QString &key, qint64 value)
{
    store(key, value);
}

void PreferencesStore::remove(const QString &key)
{
    store(key, QVariant());
}

QString PreferencesStore::lastError() const
{
    const std::lock_guard lock(m_mutex);
    return m_lastError;
}

void PreferencesStore::flush()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_pending.empty() && !m_writing; });
}

void PreferencesStore::store(const QString &key, const QVariant &value)
{
    {
        const std::lock_guard lock(m_mutex);
        if (value.isValid()) {
            m_values.insert(key, value);
        } else {
            m_values.remove(key);
        }
        m_pending.emplace_back(key, value);
    }
    m_changed.notify_all();
    Q_EMIT valueChanged(key);
}

void PreferencesStore::writeLoop()
{
    // Created here: QSettings is used by one thread at a time, and this is the one.
    QSettings settings(m_filePath, QSettings::IniFormat);
    // QSettings writes through a temporary file renamed over the old one.
    settings.setAtomicSyncRequired(true);
    settings.setFallbacksEnabled(false);
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_pending.empty() || m_stopping; });
        if (m_pending.empty()) {
            break;
        }
        const auto changes = std::exchange(m_pending, {});
        m_writing = true;
        lock.unlock();

        for (const auto &[key, value] : changes) {
            if (value.isValid()) {
                settings.setValue(key, value);
            } else {
                settings.remove(key);
            }
        }
        QString failure;
        const QFileInfo info(m_filePath);
        if (info.exists() && !info.isFile()) {
            // Saving reads the file first, and a FIFO would never answer.
            failure = QStringLiteral("%1 is not a regular file").arg(m_filePath);
        } else {
            removeAbandonedLock(m_filePath);
            settings.sync();
            switch (settings.status()) {
            case QSettings::NoError:
                break;
            case QSettings::AccessError:
                failure = QStringLiteral("cannot write %1").arg(m_filePath);
                break;
            case QSettings::FormatError:
                failure = QStringLiteral("%1 is not a valid preferences file").arg(m_filePath);
                break;
            }
        }
        if (!failure.isEmpty()) {
            // The values stay readable in memory for this run; only their persistence failed.
            Log::line(QStringLiteral("❌ Failed to save preferences: ") + failure);
        }

        lock.lock();
        m_lastError = failure;
        m_writing = false;
        m_changed.notify_all();
    }
}
