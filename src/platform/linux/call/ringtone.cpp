#include "ringtone.h"

#include "pulseaudiosession.h"

#include "platform/log.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

RingTone::RingTone(QObject *parent)
    : QObject(parent)
{
}

RingTone::~RingTone() = default;

void RingTone::prepare()
{
    (void)effect();
}

QSoundEffect *RingTone::effect()
{
    if (m_effect) {
        return m_effect;
    }
    m_prepared = true;
    // Qt's audio output crashes in its render thread without a sound server: do not even try.
    PulseAudioSession::noteConnecting();
    if (QMediaDevices::audioOutputs().isEmpty()) {
        return nullptr;
    }
    m_effect = new QSoundEffect(this);
    m_effect->setSource(source);
    m_effect->setLoopCount(QSoundEffect::Infinite);
    m_effect->setVolume(1.0f);
    return m_effect;
}

void RingTone::start()
{
    m_isRinging = true;
    QSoundEffect *sound = effect();
    if (!sound) {
        if (!m_reportedSilence) {
            m_reportedSilence = true;
            Log::line(QStringLiteral("⚠️ No audio output device: the call rings silently"));
        }
        return;
    }
    sound->play();
}

void RingTone::stop()
{
    m_isRinging = false;
    if (m_effect) {
        m_effect->stop();
    }
}
