/*
 * Runs the ring pulse as a chain of one-shot run-loop timers. Each step publishes new ring values
 * and schedules the next step, so `m_task` holds only the timer now pending. Invalidating that one
 * timer stops the whole loop. One round is 0.5 s to ring 2, 1.0 s to the reset and 0.1 s to the
 * next round, which is 1.6 s in all.
 */
#include "soundtriggerguide.h"

#include "platform/runloop.h"

SoundTriggerGuide::SoundTriggerGuide(RunLoop *runLoop, QObject *parent)
    : QObject(parent)
    , m_runLoop(runLoop)
{
}

SoundTriggerGuide::~SoundTriggerGuide()
{
    if (m_task) {
        // The pending callback captures `this`, so it has to be cancelled before the object goes
        // away.
        m_task->invalidate();
    }
}

void SoundTriggerGuide::setPageVisible(bool visible)
{
    if (visible) {
        // `!m_task` keeps a repeated "visible" from starting a second chain. Without a run loop
        // nothing starts and `isAnimating` stays false.
        if (!m_task && m_runLoop) {
            growFirstRing();
            // `isAnimating` reads `m_task`, which `growFirstRing` has just set through `waitThen`.
            Q_EMIT isAnimatingChanged();
        }
        return;
    }
    if (m_task) {
        m_task->invalidate();
        m_task.reset();
        Q_EMIT isAnimatingChanged();
    }
    // Unanimated, so the next showing begins from the resting values with no visible snap back.
    setRings(restingScale1, restingOpacity1, restingScale2, restingOpacity2, false);
}

void SoundTriggerGuide::growFirstRing()
{
    // Ring 1 eases to 1.3 and to full transparency over `pulseDuration` while ring 2 keeps its
    // current values.
    setRings(grownScale1, 0.0, m_scale2, m_opacity2, true);
    waitThen(secondRingDelay, &SoundTriggerGuide::growSecondRing);
}

void SoundTriggerGuide::growSecondRing()
{
    setRings(m_scale1, m_opacity1, grownScale2, 0.0, true);
    waitThen(resetDelay, &SoundTriggerGuide::resetRings);
}

void SoundTriggerGuide::resetRings()
{
    // Published unanimated, so both rings jump back to rest before the next round.
    setRings(restingScale1, restingOpacity1, restingScale2, restingOpacity2, false);
    waitThen(repeatDelay, &SoundTriggerGuide::growFirstRing);
}

void SoundTriggerGuide::waitThen(double seconds, void (SoundTriggerGuide::*next)())
{
    // The timer holds this object weakly in spirit: cancelling (or destroying the page)
    // invalidates it, so `next` never runs on a stopped task.
    m_task = m_runLoop->scheduleTimer(seconds, false, [this, next] { (this->*next)(); });
}

void SoundTriggerGuide::setRings(double scale1, double opacity1, double scale2, double opacity2,
                                 bool animated)
{
    // When nothing changed there is no signal, and `m_animated` keeps its previous value.
    if (scale1 == m_scale1 && opacity1 == m_opacity1 && scale2 == m_scale2 &&
        opacity2 == m_opacity2) {
        return;
    }
    m_scale1 = scale1;
    m_opacity1 = opacity1;
    m_scale2 = scale2;
    m_opacity2 = opacity2;
    m_animated = animated;
    Q_EMIT pulseChanged();
}
