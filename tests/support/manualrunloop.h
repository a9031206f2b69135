#pragma once

#include "platform/runloop.h"

#include <QDateTime>

#include <cstdint>
#include <vector>

// RunLoop on a virtual clock: nothing runs until the test advances time, and then everything
// that falls due runs in time order (ties in the order it was scheduled), including work that
// due work schedules. Time is kept in whole milliseconds, as QDateTime does.
class ManualRunLoop final : public RunLoop
{
public:
    // The clock starts at a fixed moment so that logged dates are predictable.
    explicit ManualRunLoop(QDateTime start = defaultStart());
    ~ManualRunLoop() override;

    [[nodiscard]] static QDateTime defaultStart();

    [[nodiscard]] QDateTime now() const override;
    std::shared_ptr<RunLoopTimer> scheduleTimer(double seconds, bool repeats,
                                                std::function<void()> work) override;
    void postAfter(double seconds, std::function<void()> work) override;

    // Moves the clock forward by `seconds`, running everything due on the way.
    void advance(double seconds);
    // Runs what is due now (posted work included) without moving the clock.
    void runPending() { advance(0.0); }

    // Called as each timer is armed, before `scheduleTimer` returns.
    std::function<void(double seconds, bool repeats)> onTimerArmed;

    // Number of live timers and posted works still waiting.
    [[nodiscard]] int scheduledCount() const;
    // Seconds from now to the next due item, or a negative number when nothing waits.
    [[nodiscard]] double secondsToNext() const;

private:
    struct Entry;
    struct TimerState;
    class Timer;

    void insert(std::shared_ptr<Entry> entry);
    [[nodiscard]] static std::int64_t toMilliseconds(double seconds);

    QDateTime m_start;
    std::int64_t m_nowMs = 0;
    std::uint64_t m_sequence = 0;
    std::vector<std::shared_ptr<Entry>> m_entries;
};
