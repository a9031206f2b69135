#include "preferencesstore.h"

#include "log.h"

#include <QMutexLocker>
#include <QStandardPaths>

PreferencesStore::PreferencesStore(const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
    // QSettings already writes through a temporary file renamed over the old one.
    m_settings->setAtomicSyncRequired(true);
    m_settings->setFallbacksEnabled(false);
}

PreferencesStore::~PreferencesStore() = default;

QString PreferencesStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/calvento/calvento.conf");
}

QString PreferencesStore::filePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_settings->fileName();
}

QVariant PreferencesStore::read(const QString &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_settings->value(key);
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
    QMutexLocker lock(&m_mutex);
    return m_settings->contains(key);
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
    QMutexLocker lock(&m_mutex);
    return m_lastError;
}

void PreferencesStore::store(const QString &key, const QVariant &value)
{
    QString failure;
    {
        QMutexLocker lock(&m_mutex);
        if (value.isValid()) {
            m_settings->setValue(key, value);
        } else {
            m_settings->remove(key);
        }
        // Saved at once: a value written is a value kept, whatever happens to the process.
        m_settings->sync();
        switch (m_settings->status()) {
        case QSettings::NoError:
            break;
        case QSettings::AccessError:
            failure = QStringLiteral("cannot write %1").arg(m_settings->fileName());
            break;
        case QSettings::FormatError:
            failure =
                QStringLiteral("%1 is not a valid preferences file").arg(m_settings->fileName());
            break;
        }
        m_lastError = failure;
    }
    if (!failure.isEmpty()) {
        // The value stays readable in memory for this run; only its persistence failed.
        Log::line(QStringLiteral("❌ Failed to save preferences: ") + failure);
    }
    Q_EMIT valueChanged(key);
}
