#pragma once

#include <functional>

// The user's answer to whether usage may be tracked.
class TrackingAuthorization
{
public:
    enum class Status { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

    virtual ~TrackingAuthorization() = default;
    [[nodiscard]] virtual Status status() const = 0;
    // Asks the user once; the answer arrives later on the main thread.
    virtual void requestAuthorization(std::function<void(Status)> answer) = 0;
};
