#pragma once

#include "platform/fileaccess.h"

// On Linux a file the user picked is readable as it is (a portal hands out a path that works),
// so access needs no grant.
class PlainFileAccess final : public FileAccess
{
public:
    bool startAccessing(const QUrl &url) override { return url.isLocalFile(); }
    void stopAccessing(const QUrl &) override {}
};
