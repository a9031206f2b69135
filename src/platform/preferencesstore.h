#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

// The application's key-value preferences: one INI file, read once when the store opens and kept
// in memory. Reads are served from memory; every change is saved atomically by a thread of the
// store's own, so no caller ever waits on the disk or on another process's lock (a value set just
// before a kill may be lost, a file is never half written). Safe to use from any thread;
// `valueChanged` is emitted on the writing thread (queued to receivers living elsewhere).
//
// Opening repairs what an interrupted run can leave behind: a lock file with no live owner, the
// store's own temporary copies, and a file that cannot be read (anything but a regular file, or
// not a preferences file), which is moved aside under a dated name so the app starts from its
// defaults.
class PreferencesStore : public QObject
{
    Q_OBJECT

public:
    // Opens (or will create) the store at `filePath`.
    explicit PreferencesStore(const QString &filePath, QObject *parent = nullptr);
    ~PreferencesStore() override;

    // "$XDG_CONFIG_HOME/calvento/calvento.conf".
    [[nodiscard]] static QString defaultFilePath();

    [[nodiscard]] QString filePath() const;

    // A value of another kind than asked for, or one that cannot be read, is no value.
    [[nodiscard]] std::optional<QString> string(const QString &key) const;
    [[nodiscard]] std::optional<QByteArray> data(const QString &key) const;
    [[nodiscard]] std::optional<bool> boolean(const QString &key) const;
    [[nodiscard]] std::optional<qint64> integer(const QString &key) const;

    [[nodiscard]] QString string(const QString &key, const QString &fallback) const
    {
        return string(key).value_or(fallback);
    }
    [[nodiscard]] QByteArray data(const QString &key, const QByteArray &fallback) const
    {
        return data(key).value_or(fallback);
    }
    [[nodiscard]] bool boolean(const QString &key, bool fallback) const
    {
        return boolean(key).value_or(fallback);
    }
    [[nodiscard]] qint64 integer(const QString &key, qint64 fallback) const
    {
        return integer(key).value_or(fallback);
    }

    [[nodiscard]] bool contains(const QString &key) const;

    void setString(const QString &key, const QString &value);
    void setData(const QString &key, const QByteArray &value);
    void setBoolean(const QString &key, bool value);
    void setInteger(const QString &key, qint64 value);
    void remove(const QString &key);

    // Text of the last failed save ("" when the last save succeeded).
    [[nodiscard]] QString lastError() const;

    // Waits until every change made so far is saved, or has failed to be.
    void flush();

Q_SIGNALS:
    void valueChanged(const QString &key);

private:
    void open();
    void store(const QString &key, const QVariant &value);
    [[nodiscard]] QVariant read(const QString &key) const;
    void writeLoop();

    const QString m_filePath;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QVariantMap m_values;
    // Changes not yet handed to the file, oldest first; an invalid value removes its key.
    std::vector<std::pair<QString, QVariant>> m_pending;
    bool m_writing = false;
    bool m_stopping = false;
    QString m_lastError;
    std::thread m_writer;
};
