#include "mediarecordingcheck.h"

#include <QFileInfo>
#include <QLibrary>
#include <QPointer>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

// FFmpeg's demuxers, loaded the first time a file is looked at, on the checking thread. Linked
// in, FFmpeg's libraries and the hundred codec libraries under them would be loaded at every
// launch, before the first frame, for a check only an import needs.
struct Demuxers {
    decltype(&av_dict_set) dictSet = nullptr;
    decltype(&av_dict_free) dictFree = nullptr;
    decltype(&avformat_open_input) openInput = nullptr;
    decltype(&avformat_find_stream_info) findStreamInfo = nullptr;
    decltype(&av_find_best_stream) findBestStream = nullptr;
    decltype(&avformat_close_input) closeInput = nullptr;

    [[nodiscard]] bool isLoaded() const
    {
        return dictSet && dictFree && openInput && findStreamInfo && findBestStream && closeInput;
    }
};

template<typename Function> void resolve(QLibrary &library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
}

const Demuxers &demuxers()
{
    static const Demuxers loaded = [] {
        Demuxers d;
        // The library the headers describe; it stays loaded for the life of the process.
        QLibrary library(QStringLiteral("avformat"), LIBAVFORMAT_VERSION_MAJOR);
        if (!library.load()) {
            return d;
        }
        // The dictionary functions are libavutil's, found through libavformat's dependencies.
        resolve(library, "av_dict_set", d.dictSet);
        resolve(library, "av_dict_free", d.dictFree);
        resolve(library, "avformat_open_input", d.openInput);
        resolve(library, "avformat_find_stream_info", d.findStreamInfo);
        resolve(library, "av_find_best_stream", d.findBestStream);
        resolve(library, "avformat_close_input", d.closeInput);
        return d;
    }();
    return loaded;
}

} // namespace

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

    const Demuxers &av = demuxers();
    if (!av.isLoaded()) {
        return findings; // nothing can say it plays: refused as not playable
    }
    // Only the file itself: no other protocol, whatever the name looks like.
    AVDictionary *options = nullptr;
    av.dictSet(&options, "protocol_whitelist", "file", 0);
    AVFormatContext *format = nullptr;
    const QByteArray location = "file:" + QFile::encodeName(path);
    const int opened = av.openInput(&format, location.constData(), nullptr, &options);
    av.dictFree(&options);
    if (opened < 0) {
        return findings;
    }
    if (av.findStreamInfo(format, nullptr) >= 0) {
        const AVCodec *decoder = nullptr;
        const int stream = av.findBestStream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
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
    av.closeInput(&format);
    return findings;
}
