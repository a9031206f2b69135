#pragma once

#include "platform/bundle.h"

#include <QString>

// What ships inside the program as Qt resources: the callers' recordings, the ring tone and the
// icon. The media backend cannot read Qt resources, so a recording is copied once to the cache
// folder and its file URL is handed out.
class ResourceBundle final : public Bundle
{
public:
    static inline const QString recordingsPrefix = QStringLiteral(":/calvento/recordings/");
    static inline const QString appIconName = QStringLiteral("AppIcon");
    // pixels: a crisp icon on the call screen at any scale
    static constexpr int appIconSize = 256;

    // An empty folder means the application's cache folder.
    explicit ResourceBundle(QString cacheFolder = {});

    [[nodiscard]] std::optional<QUrl> urlForResource(const QString &name,
                                                     const QString &extension) const override;
    [[nodiscard]] std::optional<QByteArray> imageData(const QString &name) const override;
    [[nodiscard]] std::optional<QString> infoString(const QString &key) const override;

private:
    QString m_cacheFolder;
};
