// The audio half of the engine: the caller's recording, played once the call is answered.
#include "fakecallmanager.h"

#include "platform/audiosession.h"
#include "platform/bundle.h"
#include "platform/fileaccess.h"
#include "platform/log.h"
#include "platform/runloop.h"

#include <QPointer>

// Failure is only logged and nothing is returned, so the caller carries on with the session in
// whatever state it was left.
void FakeCallManager::configureAudioSession()
{
    const auto error = m_services.audioSession.setCategory(AudioSession::Category::PlayAndRecord,
                                                           AudioSession::Mode::VoiceChat, 0);
    if (error) {
        Log::line(QStringLiteral("❌ Failed to configure audio session: %1").arg(*error));
    } else {
        Log::line(QStringLiteral("✅ Audio session configured for CallKit"));
    }
}

// Uses the custom URL when one is set, otherwise the bundled mp3 named by the caller's
// audioFileName; on any failure it returns without touching m_audioPlayer, and startAudio then has
// nothing to play if the player was already cleared.
void FakeCallManager::prepareAudio()
{
    if (!m_currentCaller) {
        Log::line(QStringLiteral("❌ No caller info for audio"));
        return;
    }
    QUrl url;
    if (!m_currentCustomAudioURL) {
        const QString resource = m_currentCaller->audioFileName;
        const auto bundled = m_services.bundle.urlForResource(resource, QStringLiteral("mp3"));
        if (!bundled) {
            Log::line(QStringLiteral("❌ Audio file not found: %1").arg(resource));
            return;
        }
        Log::line(QStringLiteral("📦 Using bundle audio: %1.mp3").arg(resource));
        url = *bundled;
    } else {
        url = *m_currentCustomAudioURL;
        Log::line(QStringLiteral("📁 Using custom audio: %1").arg(url.fileName()));
        // Balanced by stopAccessing in stopAudio, which looks at the same m_currentCustomAudioURL,
        // so that URL has to stay set until stopAudio runs; if player creation fails below, access
        // stays open until then.
        m_services.fileAccess.startAccessing(url);
    }

    QString error;
    auto player = m_services.audioPlayerFactory.createPlayer(url, &error);
    if (!player) {
        Log::line(QStringLiteral("❌ Audio preparation error: %1").arg(error));
        return;
    }
    m_audioPlayer = std::move(player);
    // Routes the finish and decode-error callbacks below to this manager, both of which end the
    // call.
    m_audioPlayer->setDelegate(this);
    // Zero loops plays the recording once, so the finish callback fires and the call ends after a
    // single pass.
    m_audioPlayer->setNumberOfLoops(0);
    m_audioPlayer->setVolume(1.0f);
    m_audioPlayer->prepareToPlay();
    Log::line(
        QStringLiteral("✅ Audio prepared: %1 (will auto-end after playback)").arg(url.fileName()));
}

// Reached from didActivateAudioSession through the run loop; if prepareAudio failed, this only
// logs.
void FakeCallManager::startAudio()
{
    if (!m_audioPlayer) {
        Log::line(QStringLiteral("❌ Audio player not prepared"));
        return;
    }
    m_audioPlayer->play();
    Log::line(QStringLiteral("🔊 Audio playback started (will auto-end when finished)"));
}

// Works with or without a player; resetting it means a later startAudio logs instead of replaying
// the old recording.
void FakeCallManager::stopAudio()
{
    if (m_audioPlayer) {
        m_audioPlayer->stop();
    }
    if (m_currentCustomAudioURL) {
        m_services.fileAccess.stopAccessing(*m_currentCustomAudioURL);
    }
    m_audioPlayer.reset();
    Log::line(QStringLiteral("🔇 Audio playback stopped"));
}

// Both outcomes take the same route, so a failed playback also ends the call.
void FakeCallManager::audioPlayerDidFinishPlaying(AudioPlayer *player, bool successfully)
{
    Q_UNUSED(player)
    Q_UNUSED(successfully) // a recording cut short ends the call all the same
    Log::line(QStringLiteral("🎵 Audio finished playing naturally - auto-ending call"));
    autoEndAfterPlayback();
}

void FakeCallManager::audioPlayerDecodeErrorDidOccur(AudioPlayer *player,
                                                     const std::optional<QString> &error)
{
    Q_UNUSED(player)
    if (error) {
        Log::line(QStringLiteral("❌ Audio decode error: %1").arg(*error));
    }
    autoEndAfterPlayback();
}

// Deferred to the run loop; the QPointer skips a destroyed manager, and the active-call check
// makes a callback arriving after the call already ended do nothing. endCall only requests the
// end, and the cleanup comes back through performEndCallAction.
void FakeCallManager::autoEndAfterPlayback()
{
    m_services.runLoop.post([self = QPointer(this)] {
        if (self && self->m_activeCallUUID) {
            self->endCall();
        }
    });
}
