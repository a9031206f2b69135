/*
 * Counts down to a scheduled call's due time. show starts a repeating run-loop timer that
 * recomputes the whole seconds left, and the text and arc fraction are derived from that count. At
 * zero, a close of the sheet is posted; hide stops the ticks and voids any pending close.
 */
#include "countdownbottomsheet.h"

#include "contentview.h"

#include "platform/runloop.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

CountdownBottomSheet::CountdownBottomSheet(ContentView &presenter)
    : QObject(&presenter)
    , m_presenter(presenter)
{
}

CountdownBottomSheet::~CountdownBottomSheet()
{
    // The timer's closure holds a raw this, so it must not fire after destruction.
    if (m_timer) {
        m_timer->invalidate();
    }
}

void CountdownBottomSheet::show(const QDateTime &scheduledDate, const QDateTime &activationDate)
{
    // Stops any earlier timer and bumps the showing counter, so a close posted by the previous
    // showing no longer applies.
    hide();
    m_scheduledDate = scheduledDate;
    m_activationDate = activationDate;
    m_timeRemaining = 0;
    m_pulseAnimation = true;
    Q_EMIT pulseAnimationChanged();
    // Fills the count at once instead of waiting half a second for the first tick.
    updateTimeRemaining();
    m_timer =
        m_presenter.runLoop().scheduleTimer(tickInterval, true, [this] { updateTimeRemaining(); });
}

void CountdownBottomSheet::hide()
{
    ++m_showing;
    if (m_timer) {
        m_timer->invalidate();
        m_timer.reset();
    }
    if (m_pulseAnimation) {
        m_pulseAnimation = false;
        Q_EMIT pulseAnimationChanged();
    }
}

QString CountdownBottomSheet::formattedTime(int seconds)
{
    constexpr int plainLimit = 61;
    // Up to 60 the count stays plain (60 gives "60"); 61 gives "1:01" and 125 gives "2:05".
    if (seconds < plainLimit) {
        return QString::number(seconds);
    }
    return QString::asprintf("%d:%02d", seconds / 60, seconds % 60);
}

QString CountdownBottomSheet::statusText() const
{
    return m_timeRemaining < 1 ? tr("Call in progress...") : tr("until call");
}

double CountdownBottomSheet::countdownProgress() const
{
    if (m_timeRemaining < 1) {
        return 1.0;
    }
    // Whole seconds from activation to the due time, rounded up as the count is, so the arc
    // starts empty and grows by one step per second.
    const double total = std::ceil(double(m_activationDate.msecsTo(m_scheduledDate)) / 1000.0);
    // A due time at or before activation would divide by zero, so a full arc is shown instead.
    if (total <= 0) {
        return 1.0;
    }
    // Activated 10 s ahead with 4 left: (10 - 4) / 10 = 0.6.
    return std::clamp((total - m_timeRemaining) / total, 0.0, 1.0);
}

void CountdownBottomSheet::updateTimeRemaining()
{
    const QDateTime now = m_presenter.runLoop().now();
    // Rounded up, so 1500 ms left shows 2; a past due time gives zero or less, which is clamped to
    // 0.
    const double x = std::ceil(double(now.msecsTo(m_scheduledDate)) / 1000.0);
    const int remaining = std::max(0, int(x));
    if (remaining != m_timeRemaining) {
        m_timeRemaining = remaining;
    }
    Q_EMIT countChanged();

    if (m_timeRemaining == 0 && m_presenter.isCallScheduled()) {
        QPointer<CountdownBottomSheet> self(this);
        const std::uint64_t showing = m_showing;
        // The QPointer and the captured showing number make the close do nothing if the sheet was
        // destroyed, or hidden and shown again, meanwhile.
        m_presenter.runLoop().postAfter(closeDelay, [self, showing] {
            if (self && self->m_showing == showing) {
                self->m_presenter.setShowingCountdownSheet(false);
            }
        });
    }
}
