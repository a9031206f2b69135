#pragma once

#include "platform/device.h"

// Facts about this machine from QSysInfo. The host name is left out on purpose: it often
// carries the owner's name.
class LinuxDevice final : public Device
{
public:
    // "Debian GNU/Linux 12 (bookworm)".
    [[nodiscard]] QString systemName() const override;
    // "12"; the kernel's version where the distribution names none.
    [[nodiscard]] QString systemVersion() const override;
    // The processor architecture, such as "x86_64" or "arm64": what tells a desktop from a
    // phone build without identifying the machine.
    [[nodiscard]] QString model() const override;
};
