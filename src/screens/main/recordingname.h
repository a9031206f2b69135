#pragma once

#include <QString>
#include <QUrl>

// The name a recording is known by: the file's last path component without its extension.
[[nodiscard]] QString recordingNameOf(const QUrl &url);
