/*
 * Declares a player whose QMediaPlayer and QAudioOutput are QObject children of it, with output
 * volume set to the requested level times the route's gain. Three flags together let at most one
 * finish or decode-error report reach the delegate per play.
 */
#pragma once

#include "platform/audioplayer.h"

#include <QObject>
#include <QPointer>

class CallAudioRoute;
class QAudioOutput;
class QMediaPlayer;

// AudioPlayer on QMediaPlayer and QAudioOutput (FFmpeg backend). Made only by
// MediaAudioPlayerFactory, which has checked the file and the audio output first.
class MediaAudioPlayer final : public QObject, public AudioPlayer
{
    Q_OBJECT

public:
    MediaAudioPlayer(const QUrl &url, CallAudioRoute *route, QObject *parent = nullptr);
    ~MediaAudioPlayer() override;

    void setDelegate(AudioPlayerDelegate *delegate) override { m_delegate = delegate; }
    // A negative count loops forever; otherwise n plays the file n + 1 times, so 0 plays it once.
    void setNumberOfLoops(int loops) override;
    void setVolume(float volume) override;
    bool prepareToPlay() override;
    bool play() override;
    void stop() override;
    [[nodiscard]] bool isPlaying() const override;
    [[nodiscard]] QUrl url() const override { return m_url; }

private:
    void applyVolume();
    void onMediaStatusChanged();
    void onError();

    QUrl m_url;
    // A QPointer, so a route destroyed first reads as null and the gain falls back to 1.
    QPointer<CallAudioRoute> m_route;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    AudioPlayerDelegate *m_delegate = nullptr;
    float m_volume = 1.0f;
    bool m_isStopped = false;
    // Set by play and cleared by stop; an error arriving while it is false is held back and not
    // reported.
    bool m_wantsPlayback = false;
    // Set once the finish or the error has been reported; play clears it so the next run can
    // report again.
    bool m_hasReportedEnd = false;
};
