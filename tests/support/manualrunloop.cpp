/*
 * Posted work and timers share one list of entries, each stamped with its due millisecond and a
 * sequence number. advance repeatedly takes the earliest live entry until none is due by the
 * target time. A timer's handle and its entry share a small state object, the entry holding it
 * through a weak pointer, so dropping or invalidating the handle kills the entry without touching
 * the list. Repeating timers are re-inserted with a new sequence number, so they fall behind work
 * already waiting for the same moment.
 */
#include "manualrunloop.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>

struct ManualRunLoop::TimerState {
    bool valid = true;
};

struct ManualRunLoop::Entry {
    std::int64_t dueMs = 0;
    std::uint64_t sequence = 0;
    std::int64_t intervalMs = 0; // repeating timers only
    bool repeats = false;
    std::function<void()> work;
    // Timers only: the handle's state; the entry is dead once the handle is gone or invalid.
    std::weak_ptr<TimerState> timer;
    bool isTimer = false;

    [[nodiscard]] bool alive() const
    {
        if (!isTimer) {
            return true;
        }
        const auto state = timer.lock();
        return state && state->valid;
    }
};

class ManualRunLoop::Timer final : public RunLoopTimer
{
public:
    explicit Timer(std::shared_ptr<TimerState> state)
        : m_state(std::move(state))
    {
    }
    ~Timer() override { invalidate(); }
    void invalidate() override { m_state->valid = false; }
    [[nodiscard]] bool isValid() const override { return m_state->valid; }

private:
    std::shared_ptr<TimerState> m_state;
};

ManualRunLoop::ManualRunLoop(QDateTime start)
    : m_start(std::move(start))
{
}

ManualRunLoop::~ManualRunLoop() = default;

QDateTime ManualRunLoop::defaultStart()
{
    return QDateTime(QDate(2026, 12, 12), QTime(23, 59, 0), QTimeZone::utc());
}

QDateTime ManualRunLoop::now() const
{
    return m_start.addMSecs(m_nowMs);
}

std::int64_t ManualRunLoop::toMilliseconds(double seconds)
{
    // Zero, negative and NaN delays all become 0. A delay of 0.0015 s rounds to 2 ms and 0.0004 s
    // rounds to 0, so a sub-millisecond delay runs on the next runPending.
    return seconds > 0.0 ? std::llround(seconds * 1000.0) : 0;
}

std::shared_ptr<RunLoopTimer> ManualRunLoop::scheduleTimer(double seconds, bool repeats,
                                                           std::function<void()> work)
{
    auto state = std::make_shared<TimerState>();
    auto entry = std::make_shared<Entry>();
    entry->intervalMs = toMilliseconds(seconds);
    // The due time counts from the virtual now, not from the start: with now at 1500 ms, a 2.5 s
    // timer falls due at 4000 ms.
    entry->dueMs = m_nowMs + entry->intervalMs;
    entry->repeats = repeats;
    entry->work = std::move(work);
    entry->timer = state;
    entry->isTimer = true;
    insert(entry);
    if (onTimerArmed) {
        onTimerArmed(seconds, repeats);
    }
    return std::make_shared<Timer>(state);
}

void ManualRunLoop::postAfter(double seconds, std::function<void()> work)
{
    auto entry = std::make_shared<Entry>();
    entry->dueMs = m_nowMs + toMilliseconds(seconds);
    entry->work = std::move(work);
    insert(entry);
}

void ManualRunLoop::insert(std::shared_ptr<Entry> entry)
{
    entry->sequence = m_sequence++;
    m_entries.push_back(std::move(entry));
}

void ManualRunLoop::advance(double seconds)
{
    const std::int64_t target = m_nowMs + toMilliseconds(seconds);
    for (;;) {
        // Dead entries are purged on every pass because work run on the previous pass may have
        // invalidated timers.
        std::erase_if(m_entries, [](const auto &entry) { return !entry->alive(); });
        const auto next =
            std::min_element(m_entries.begin(), m_entries.end(), [](const auto &a, const auto &b) {
                return a->dueMs != b->dueMs ? a->dueMs < b->dueMs : a->sequence < b->sequence;
            });
        if (next == m_entries.end() || (*next)->dueMs > target) {
            break;
        }
        const std::shared_ptr<Entry> entry = *next;
        m_entries.erase(next);
        // The clock moves to the entry's due time before its work runs, so now() inside the work
        // reports that moment rather than the target.
        m_nowMs = std::max(m_nowMs, entry->dueMs);
        if (entry->repeats) {
            // A zero interval would spin forever on a frozen clock; a millisecond is the grain.
            entry->dueMs += std::max<std::int64_t>(entry->intervalMs, 1);
            insert(entry);
        } else if (entry->isTimer) {
            if (const auto state = entry->timer.lock()) {
                // A one-shot timer is marked invalid before its work runs, so the work already
                // sees isValid() as false.
                state->valid = false;
            }
        }
        // Copied: the work may drop the last handle of its own timer.
        const auto work = entry->work;
        work();
    }
    // Once nothing more is due, the clock lands exactly on the target, even when no entry ran.
    m_nowMs = std::max(m_nowMs, target);
}

int ManualRunLoop::scheduledCount() const
{
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(),
                                          [](const auto &entry) { return entry->alive(); }));
}

double ManualRunLoop::secondsToNext() const
{
    std::int64_t best = -1;
    for (const auto &entry : m_entries) {
        if (entry->alive() && (best < 0 || entry->dueMs < best)) {
            best = entry->dueMs;
        }
    }
    // Only live entries count. An entry due at 3250 ms with now at 1000 ms gives 2.25.
    return best < 0 ? -1.0 : double(best - m_nowMs) / 1000.0;
}
