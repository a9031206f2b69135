#pragma once

#include <QObject>

// Where call audio goes: the quiet earpiece level or the loudspeaker. Players multiply their own
// volume by `gain()`, so the Speaker button takes effect on a recording already playing.
class CallAudioRoute : public QObject
{
    Q_OBJECT

public:
    // Desktops have no earpiece; a low level stands in for holding the phone to the ear.
    static constexpr float earpieceGain = 0.3f;
    static constexpr float speakerGain = 1.0f;

    explicit CallAudioRoute(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    [[nodiscard]] bool isSpeakerOn() const { return m_isSpeakerOn; }
    [[nodiscard]] float gain() const { return m_isSpeakerOn ? speakerGain : earpieceGain; }
    void setSpeakerOn(bool on)
    {
        if (m_isSpeakerOn != on) {
            m_isSpeakerOn = on;
            Q_EMIT changed();
        }
    }

Q_SIGNALS:
    void changed();

private:
    bool m_isSpeakerOn = true;
};
