#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// What ships with the application: recordings, images and information entries.
class Bundle
{
public:
    virtual ~Bundle() = default;
    [[nodiscard]] virtual std::optional<QUrl> urlForResource(const QString &name,
                                                             const QString &extension) const = 0;
    // PNG data of a named image.
    [[nodiscard]] virtual std::optional<QByteArray> imageData(const QString &name) const = 0;
    // An information entry such as "CFBundleShortVersionString".
    [[nodiscard]] virtual std::optional<QString> infoString(const QString &key) const = 0;
};
