#pragma once

#include <QObject>
#include <QUrl>

class QSoundEffect;

// Our own ring tone, looping from the moment a call is reported until it is answered or ends.
// Its level is the system's: the stream plays at full volume and the sound server scales it.
class RingTone : public QObject
{
    Q_OBJECT

public:
    explicit RingTone(QObject *parent = nullptr);
    ~RingTone() override;

    // Loads the sound so that start() only has to play it.
    void prepare();
    void start();
    void stop();
    // True from start to stop, also when there is nothing to play it on.
    [[nodiscard]] bool isRinging() const { return m_isRinging; }
    // Whether it has looked for an output to play on (and loaded the sound if there was one).
    [[nodiscard]] bool isPrepared() const { return m_prepared; }

    static inline const QUrl source = QUrl(QStringLiteral("qrc:/calvento/ringtone/ringtone.wav"));

private:
    // The loaded effect; null when there is nothing to play it on.
    QSoundEffect *effect();

    QSoundEffect *m_effect = nullptr;
    bool m_isRinging = false;
    bool m_prepared = false;
    bool m_reportedSilence = false;
};
