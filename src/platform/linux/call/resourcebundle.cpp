/*
 * Serves recordings kept as Qt resources by copying each into a cache folder and returning the
 * copy's file URL. It also serves the app icon as PNG bytes, rendered once, and one info string,
 * the version.
 */
#include "resourcebundle.h"

#include "appicon.h"

#include "platform/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

ResourceBundle::ResourceBundle(QString cacheFolder)
    : m_cacheFolder(std::move(cacheFolder))
{
    if (m_cacheFolder.isEmpty()) {
        m_cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                        QStringLiteral("/recordings");
    }
}

std::optional<QUrl> ResourceBundle::urlForResource(const QString &name,
                                                   const QString &extension) const
{
    // For name "ring" and extension "ogg" the file is "ring.ogg"; an empty extension uses the name
    // alone.
    const QString fileName = extension.isEmpty() ? name : name + QLatin1Char('.') + extension;
    // Resource names are ours; a name that could climb out of the folder is not one of them.
    if (name.isEmpty() || fileName.contains(QLatin1Char('/')) ||
        fileName.startsWith(QLatin1Char('.'))) {
        return std::nullopt;
    }
    QFile resource(recordingsPrefix + fileName);
    if (!resource.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray contents = resource.readAll();
    const QString target = m_cacheFolder + QLatin1Char('/') + fileName;
    QFile unpacked(target);
    // Unpacked again whenever a new build brings a different recording.
    if (!unpacked.open(QIODevice::ReadOnly) || unpacked.readAll() != contents) {
        // The copy is rewritten when it is missing, unreadable or different; an identical copy is
        // kept and its URL returned.
        unpacked.close();
        QDir().mkpath(m_cacheFolder);
        QSaveFile copy(target);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(contents) < 0 || !copy.commit()) {
            Log::line(QStringLiteral("❌ Cannot unpack %1: %2").arg(fileName, copy.errorString()));
            return std::nullopt;
        }
    }
    return QUrl::fromLocalFile(target);
}

std::optional<QByteArray> ResourceBundle::imageData(const QString &name) const
{
    if (name != appIconName) {
        return std::nullopt;
    }
    // Rendered on the first request and kept for the life of the process; any other name gives
    // nullopt.
    static const QByteArray icon = AppIcon::png(appIconSize);
    return icon;
}

std::optional<QString> ResourceBundle::infoString(const QString &key) const
{
    // Only this key has a value, the version fixed at build time; every other key gives nullopt.
    if (key == QStringLiteral("CFBundleShortVersionString")) {
        return QStringLiteral(CALVENTO_VERSION);
    }
    return std::nullopt;
}
