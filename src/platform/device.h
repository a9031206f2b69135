#pragma once

#include <QString>

// Facts about the machine the application runs on.
class Device
{
public:
    virtual ~Device() = default;
    [[nodiscard]] virtual QString systemName() const = 0;
    [[nodiscard]] virtual QString systemVersion() const = 0;
    [[nodiscard]] virtual QString model() const = 0;
};
