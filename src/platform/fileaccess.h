#pragma once

#include <QUrl>

// Access to a file the user picked outside the application's own storage; each start is paired
// with one stop.
class FileAccess
{
public:
    virtual ~FileAccess() = default;
    virtual bool startAccessing(const QUrl &url) = 0;
    virtual void stopAccessing(const QUrl &url) = 0;
};
