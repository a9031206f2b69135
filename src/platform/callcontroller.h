#pragma once

#include "calltypes.h"

#include <functional>
#include <optional>

// Asks the system to change a presented call; the change then arrives as a provider action.
class CallController
{
public:
    virtual ~CallController() = default;
    virtual void requestTransaction(const CallTransaction &transaction,
                                    std::function<void(std::optional<QString> error)> done) = 0;
};
