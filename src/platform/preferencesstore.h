#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

// The application's key-value preferences: one INI file, written atomically after every change,
// so values survive restarts and a crash never leaves half a file. Safe to use from any thread;
// `valueChanged` is emitted on the writing thread (queued to receivers living elsewhere).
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

Q_SIGNALS:
    void valueChanged(const QString &key);

private:
    void store(const QString &key, const QVariant &value);
    [[nodiscard]] QVariant read(const QString &key) const;

    mutable QMutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
    QString m_lastError;
};
