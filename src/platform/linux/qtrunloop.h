#pragma once

#include "platform/runloop.h"

#include <QObject>

// RunLoop on the Qt event loop of the thread that creates it (the GUI thread), with precise
// timers: a call must ring on time, not within the 5 % slack of coarse timers.
class QtRunLoop final : public RunLoop
{
public:
    QtRunLoop();
    ~QtRunLoop() override;

    [[nodiscard]] QDateTime now() const override;
    std::shared_ptr<RunLoopTimer> scheduleTimer(double seconds, bool repeats,
                                                std::function<void()> work) override;
    void postAfter(double seconds, std::function<void()> work) override;

private:
    // Owns every QTimer and posted call, so they die with the loop.
    QObject m_context;
};
