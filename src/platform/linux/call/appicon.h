#pragma once

#include <QByteArray>
#include <QImage>

// The application's icon, drawn rather than shipped as a file: a phone handset on an indigo
// tile. The call window and the bundle's "AppIcon" image use it.
class AppIcon
{
public:
    [[nodiscard]] static QImage render(int size);
    [[nodiscard]] static QByteArray png(int size);
};
