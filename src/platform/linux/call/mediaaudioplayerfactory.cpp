#include "mediaaudioplayerfactory.h"

#include "mediaaudioplayer.h"
#include "pulseaudiosession.h"

#include "platform/recordingcheck.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>

MediaAudioPlayerFactory::MediaAudioPlayerFactory(CallAudioRoute *route)
    : m_route(route)
{
}

void MediaAudioPlayerFactory::preparePlayer(const QUrl &url)
{
    if (m_prepared && m_prepared->url() == url) {
        return;
    }
    m_prepared.reset();
    if (check(url, nullptr)) {
        m_prepared = std::make_unique<MediaAudioPlayer>(url, m_route);
    }
}

std::unique_ptr<AudioPlayer> MediaAudioPlayerFactory::createPlayer(const QUrl &url, QString *error)
{
    // The prepared player is handed out once, after the same checks: the file may have gone.
    std::unique_ptr<AudioPlayer> prepared = std::move(m_prepared);
    if (!check(url, error)) {
        return nullptr;
    }
    if (prepared && prepared->url() == url) {
        return prepared;
    }
    return std::make_unique<MediaAudioPlayer>(url, m_route);
}

bool MediaAudioPlayerFactory::check(const QUrl &url, QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error) {
            *error = reason;
        }
        return false;
    };
    if (!url.isLocalFile()) {
        return fail(QStringLiteral("Not a local file: %1").arg(url.toDisplayString()));
    }
    const QFileInfo file(url.toLocalFile());
    if (!file.exists()) {
        return fail(QStringLiteral("The file “%1” doesn’t exist.").arg(file.fileName()));
    }
    if (!file.isFile() || !file.isReadable()) {
        return fail(QStringLiteral("The file “%1” couldn’t be opened.").arg(file.fileName()));
    }
    // Checked when it was imported, but it may have changed since; its size costs no read.
    if (file.size() > RecordingCheck::maximumBytes) {
        return fail(QStringLiteral("The file “%1” is too large to play.").arg(file.fileName()));
    }
    // Debian's Qt 6.4 crashes in its audio render thread when no sound server answers.
    PulseAudioSession::noteConnecting();
    if (QMediaDevices::audioOutputs().isEmpty()) {
        return fail(QStringLiteral("No audio output device is available."));
    }
    return true;
}
