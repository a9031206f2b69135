#include "mediarecordingcheck.h"

#include <QFileInfo>
#include <QPointer>

extern "C" {
#include <libavformat/avformat.h>
}

MediaRecordingCheck::MediaRecordingCheck(QObject *parent)
    : QObject(parent)
{
    m_pool.setMaxThreadCount(1);
}

MediaRecordingCheck::~MediaRecordingCheck()
{
    m_pool.waitForDone();
}

void MediaRecordingCheck::check(const QUrl &url, Answer answer)
{
    QPointer<MediaRecordingCheck> self(this);
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    m_pool.start([self, path, answer = std::move(answer)]() mutable {
        const auto refusal = refusalFor(path.isEmpty() ? Findings() : examine(path));
        // Destruction waits for this task, so `self` cannot vanish under it.
        QMetaObject::invokeMethod(
            self.data(), [answer = std::move(answer), refusal] { answer(refusal); },
            Qt::QueuedConnection);
    });
}

RecordingCheck::Findings MediaRecordingCheck::examine(const QString &path)
{
    Findings findings;
    const QFileInfo info(path);
    findings.isRegularFile = info.isFile() && info.isReadable();
    findings.bytes = info.size();
    if (!findings.isRegularFile || findings.bytes > maximumBytes) {
        return findings;
    }

    // Only the file itself: no other protocol, whatever the name looks like.
    AVDictionary *options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext *format = nullptr;
    const QByteArray location = "file:" + QFile::encodeName(path);
    const int opened = avformat_open_input(&format, location.constData(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) {
        return findings;
    }
    if (avformat_find_stream_info(format, nullptr) >= 0) {
        const AVCodec *decoder = nullptr;
        const int stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
        findings.isPlayableAudio = stream >= 0 && decoder != nullptr;
        if (findings.isPlayableAudio) {
            if (format->duration != AV_NOPTS_VALUE && format->duration > 0) {
                findings.duration = double(format->duration) / AV_TIME_BASE;
            } else {
                const AVStream *audio = format->streams[stream];
                if (audio->duration != AV_NOPTS_VALUE && audio->duration > 0) {
                    findings.duration = double(audio->duration) * av_q2d(audio->time_base);
                }
            }
        }
    }
    avformat_close_input(&format);
    return findings;
}
