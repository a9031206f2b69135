/*
 * Runs timed work on the Qt event loop for the platform run loop. Timers and posted work are
 * parented to m_context, so destroying the run loop drops anything still pending. scheduleTimer
 * hands back a handle, and destroying that handle stops its timer.
 */
#include "qtrunloop.h"

#include <QPointer>
#include <QTimer>

#include <cmath>

namespace {

int toMilliseconds(double seconds)
{
    // Zero, negative and NaN values (every comparison with NaN is false) all mean firing as soon
    // as possible.
    if (!(seconds > 0.0)) {
        return 0;
    }
    // QTimer takes an int of milliseconds: longer waits are clamped (about 24 days).
    const double ms = std::ceil(seconds * 1000.0);
    return ms >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                         : static_cast<int>(ms);
}

class QtTimer final : public RunLoopTimer
{
public:
    QtTimer(QObject *context, double seconds, bool repeats, std::function<void()> work)
        : m_timer(new QTimer(context))
    {
        m_timer->setTimerType(Qt::PreciseTimer);
        m_timer->setSingleShot(!repeats);
        m_timer->setInterval(toMilliseconds(seconds));
        // A single-shot timer queues its own deletion before the work runs. deleteLater waits for
        // the event loop, so the timer stays alive through the call.
        QObject::connect(m_timer, &QTimer::timeout, m_timer, [timer = m_timer, repeats, work] {
            if (!repeats) {
                timer->deleteLater();
            }
            work();
        });
        m_timer->start();
    }
    ~QtTimer() override { invalidate(); }

    void invalidate() override
    {
        if (m_timer) {
            m_timer->stop();
            m_timer->deleteLater();
            m_timer = nullptr;
        }
    }
    // A fired single-shot timer is no longer active, so it reads as invalid even before its
    // deletion; the QPointer becomes null once the QTimer is deleted.
    [[nodiscard]] bool isValid() const override { return m_timer && m_timer->isActive(); }

private:
    QPointer<QTimer> m_timer;
};

} // namespace

QtRunLoop::QtRunLoop() = default;
QtRunLoop::~QtRunLoop() = default;

QDateTime QtRunLoop::now() const
{
    return QDateTime::currentDateTimeUtc();
}

std::shared_ptr<RunLoopTimer> QtRunLoop::scheduleTimer(double seconds, bool repeats,
                                                       std::function<void()> work)
{
    return std::make_shared<QtTimer>(&m_context, seconds, repeats, std::move(work));
}

void QtRunLoop::postAfter(double seconds, std::function<void()> work)
{
    // Returns no handle, so this work cannot be cancelled; it is only dropped along with
    // m_context.
    QTimer::singleShot(toMilliseconds(seconds), Qt::PreciseTimer, &m_context, std::move(work));
}
