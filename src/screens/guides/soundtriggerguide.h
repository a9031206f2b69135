#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class RunLoop;
class RunLoopTimer;

// The trigger page's two pulsing rings. While the page is visible one task loops on the run
// loop: ring 1 grows and fades, then ring 2, then both snap back. Leaving the page cancels the
// task at once and puts the rings back to rest.
class SoundTriggerGuide : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SoundTriggerPulse)
    QML_UNCREATABLE("Made by the tips screen")
    Q_PROPERTY(double pulseScale1 READ pulseScale1 NOTIFY pulseChanged)
    Q_PROPERTY(double pulseOpacity1 READ pulseOpacity1 NOTIFY pulseChanged)
    Q_PROPERTY(double pulseScale2 READ pulseScale2 NOTIFY pulseChanged)
    Q_PROPERTY(double pulseOpacity2 READ pulseOpacity2 NOTIFY pulseChanged)
    // Whether the change just published is to be eased over `pulseDuration` or shown at once.
    Q_PROPERTY(bool pulseAnimated READ pulseAnimated NOTIFY pulseChanged)
    Q_PROPERTY(int pulseDurationMs READ pulseDurationMs CONSTANT)
    Q_PROPERTY(bool isAnimating READ isAnimating NOTIFY isAnimatingChanged)

public:
    static constexpr double restingScale1 = 1.0;
    static constexpr double restingOpacity1 = 0.5;
    static constexpr double restingScale2 = 1.0;
    static constexpr double restingOpacity2 = 0.6;
    static constexpr double grownScale1 = 1.3;
    static constexpr double grownScale2 = 1.25;
    // seconds each ring takes to grow and fade
    static constexpr double pulseDuration = 1.5;
    // seconds between ring 1 and ring 2, between ring 2 and the reset, and before the next round
    static constexpr double secondRingDelay = 0.5;
    static constexpr double resetDelay = 1.0;
    static constexpr double repeatDelay = 0.1;

    // `runLoop` may be null: the rings then stay at rest.
    explicit SoundTriggerGuide(RunLoop *runLoop, QObject *parent = nullptr);
    ~SoundTriggerGuide() override;

    [[nodiscard]] double pulseScale1() const { return m_scale1; }
    [[nodiscard]] double pulseOpacity1() const { return m_opacity1; }
    [[nodiscard]] double pulseScale2() const { return m_scale2; }
    [[nodiscard]] double pulseOpacity2() const { return m_opacity2; }
    [[nodiscard]] bool pulseAnimated() const { return m_animated; }
    [[nodiscard]] static int pulseDurationMs() { return int(pulseDuration * 1000); }
    [[nodiscard]] bool isAnimating() const { return m_task != nullptr; }

    // The page became visible (starts the loop unless it runs) or stopped being visible
    // (cancels it and restores the resting values).
    void setPageVisible(bool visible);

Q_SIGNALS:
    void pulseChanged();
    void isAnimatingChanged();

private:
    void growFirstRing();
    void growSecondRing();
    void resetRings();
    void waitThen(double seconds, void (SoundTriggerGuide::*next)());
    void setRings(double scale1, double opacity1, double scale2, double opacity2, bool animated);

    RunLoop *m_runLoop;
    // The pending wait of the running task; null while no task runs.
    std::shared_ptr<RunLoopTimer> m_task;
    double m_scale1 = restingScale1;
    double m_opacity1 = restingOpacity1;
    double m_scale2 = restingScale2;
    double m_opacity2 = restingOpacity2;
    bool m_animated = false;
};
