#pragma once

#include <QDateTime>

#include <functional>
#include <memory>

// A timer armed on a RunLoop. Invalidating it, or dropping the last handle to it, guarantees that
// its work never runs again; invalidating from inside its own work is allowed.
class RunLoopTimer
{
public:
    virtual ~RunLoopTimer() = default;
    virtual void invalidate() = 0;
    [[nodiscard]] virtual bool isValid() const = 0;
};

// The only source of time, timers and deferred work for the logic layers, so that tests can run
// them on a virtual clock. Everything it runs, runs on the main thread.
class RunLoop
{
public:
    virtual ~RunLoop() = default;

    [[nodiscard]] virtual QDateTime now() const = 0;

    // Arms a timer that fires after `seconds`, then every `seconds` when `repeats` is true.
    virtual std::shared_ptr<RunLoopTimer> scheduleTimer(double seconds, bool repeats,
                                                        std::function<void()> work) = 0;

    // Runs `work` on the main queue once `seconds` have passed (0: on the next turn).
    virtual void postAfter(double seconds, std::function<void()> work) = 0;

    void post(std::function<void()> work) { postAfter(0.0, std::move(work)); }
};
