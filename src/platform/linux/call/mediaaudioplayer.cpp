#include "mediaaudioplayer.h"

#include "callaudioroute.h"

#include <QAudioOutput>
#include <QMediaPlayer>

MediaAudioPlayer::MediaAudioPlayer(const QUrl &url, CallAudioRoute *route, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_route(route)
    , m_player(new QMediaPlayer(this))
    , m_output(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_output);
    // Queued: opening the file may report at once, and no report may reach the delegate from
    // inside play().
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            &MediaAudioPlayer::onMediaStatusChanged, Qt::QueuedConnection);
    connect(m_player, &QMediaPlayer::errorOccurred, this, &MediaAudioPlayer::onError,
            Qt::QueuedConnection);
    if (m_route) {
        connect(m_route, &CallAudioRoute::changed, this, &MediaAudioPlayer::applyVolume);
    }
    applyVolume();
    // The source is set when the call is answered: Qt 6.4's FFmpeg backend opens and probes the
    // file on the calling thread, and nothing may hold up the main thread while the call rings.
}

MediaAudioPlayer::~MediaAudioPlayer()
{
    // No callback may reach a delegate that is letting go of this player.
    m_delegate = nullptr;
    m_player->disconnect(this);
    m_player->stop();
}

void MediaAudioPlayer::setNumberOfLoops(int loops)
{
    m_player->setLoops(loops < 0 ? QMediaPlayer::Infinite : loops + 1);
}

void MediaAudioPlayer::setVolume(float volume)
{
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    applyVolume();
}

void MediaAudioPlayer::applyVolume()
{
    m_output->setVolume(m_volume * (m_route ? m_route->gain() : 1.0f));
}

bool MediaAudioPlayer::prepareToPlay()
{
    // The factory has checked the file; it is opened by play().
    return m_player->error() == QMediaPlayer::NoError;
}

bool MediaAudioPlayer::play()
{
    m_isStopped = false;
    m_wantsPlayback = true;
    if (m_player->source().isEmpty()) {
        m_player->setSource(m_url);
    }
    if (m_player->error() != QMediaPlayer::NoError) {
        // Already known to be undecodable: report it as playback would, on the next turn.
        QMetaObject::invokeMethod(this, &MediaAudioPlayer::onError, Qt::QueuedConnection);
        return false;
    }
    m_hasReportedEnd = false;
    m_player->play();
    return true;
}

void MediaAudioPlayer::stop()
{
    m_isStopped = true;
    m_wantsPlayback = false;
    m_player->stop();
}

bool MediaAudioPlayer::isPlaying() const
{
    return m_player->playbackState() == QMediaPlayer::PlayingState;
}

void MediaAudioPlayer::onMediaStatusChanged()
{
    // FFmpeg may flag unreadable data without an error signal; the status shows it.
    if (m_player->error() != QMediaPlayer::NoError ||
        m_player->mediaStatus() == QMediaPlayer::InvalidMedia) {
        onError();
        return;
    }
    if (m_player->mediaStatus() != QMediaPlayer::EndOfMedia || m_isStopped || m_hasReportedEnd) {
        return;
    }
    m_hasReportedEnd = true;
    if (m_delegate) {
        m_delegate->audioPlayerDidFinishPlaying(this, true);
    }
}

void MediaAudioPlayer::onError()
{
    // Before play the error only waits: a call must not end while it still rings.
    if (!m_wantsPlayback || m_isStopped || m_hasReportedEnd) {
        return;
    }
    m_hasReportedEnd = true;
    if (m_delegate) {
        QString text = m_player->errorString();
        if (text.isEmpty() && m_player->error() != QMediaPlayer::NoError) {
            text = QStringLiteral("The file could not be decoded.");
        }
        m_delegate->audioPlayerDecodeErrorDidOccur(
            this, text.isEmpty() ? std::nullopt : std::optional<QString>(text));
    }
}
