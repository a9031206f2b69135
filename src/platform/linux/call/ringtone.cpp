#include "ringtone.h"

#include "pulseaudiosession.h"

#include "platform/log.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// A theme names its parents; a longer chain than this is a loop or a mistake.
constexpr qsizetype maximumThemes = 16;
// The settings and theme files are a few lines; anything larger is not one of them.
constexpr qint64 maximumSettingsFileBytes = 256 * 1024;
// A theme may ring with a whole song: its first half minute loops.
constexpr qint64 maximumRingMicroseconds = 30'000'000;
// Qt 6.4's decoder goes quiet, without an error, on a file it cannot read: a decoder that has
// delivered nothing for this long is done.
constexpr int decoderSilenceMs = 2000;
// Room for the main thread to be busy (the call window appearing) without the ring stuttering.
constexpr qint64 sinkBufferMicroseconds = 400'000;

// The decoded sound, read round and round: its end runs straight into its start.
class LoopedSound final : public QIODevice
{
public:
    using QIODevice::QIODevice;

    void append(const char *bytes, qint64 size) { m_data.append(bytes, size); }
    [[nodiscard]] qint64 size() const override { return m_data.size(); }
    [[nodiscard]] bool isSequential() const override { return true; }
    [[nodiscard]] qint64 bytesAvailable() const override
    {
        return m_data.isEmpty() ? 0 : std::numeric_limits<qint32>::max();
    }

protected:
    qint64 readData(char *out, qint64 wanted) override
    {
        qint64 done = 0;
        while (done < wanted && !m_data.isEmpty()) {
            const qint64 count = std::min(wanted - done, qint64(m_data.size()) - m_at);
            std::memcpy(out + done, m_data.constData() + m_at, size_t(count));
            done += count;
            m_at = (m_at + count) % m_data.size();
        }
        return done;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_at = 0;
};

// A file or folder name of a theme: nothing that could lead out of the sounds folder.
bool isThemeName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

// The value of `key` in the `[group]` of a small INI-style file (index.theme, settings.ini,
// kdeglobals), trimmed; nothing when the file, the group or the key is missing.
std::optional<QString> iniValue(const QString &path, const QString &group, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maximumSettingsFileBytes) {
        return std::nullopt;
    }
    const QString wantedGroup = QLatin1Char('[') + group + QLatin1Char(']');
    bool inGroup = false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == wantedGroup;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inGroup && equals > 0 && line.left(equals).trimmed() == key) {
            return line.mid(equals + 1).trimmed();
        }
    }
    return std::nullopt;
}

// `theme` and then, depth first, the themes its index.theme inherits: the first index.theme
// found in the data folders is the theme's.
void addWithParents(const QString &theme, const QStringList &dataDirs, QStringList &chain)
{
    if (!isThemeName(theme) || chain.contains(theme) || chain.size() >= maximumThemes) {
        return;
    }
    chain.append(theme);
    for (const QString &dir : dataDirs) {
        const QString index =
            dir + QStringLiteral("/sounds/") + theme + QStringLiteral("/index.theme");
        if (!QFileInfo(index).isFile()) {
            continue;
        }
        const QString inherits =
            iniValue(index, QStringLiteral("Sound Theme"), QStringLiteral("Inherits"))
                .value_or(QString());
        for (const QString &parent : inherits.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            addWithParents(parent.trimmed(), dataDirs, chain);
        }
        return;
    }
}

// The first of the desktop's settings files named `file` (user's, then system's) that names a
// theme under `group`/`key`.
std::optional<QString> namedTheme(const QString &file, const QString &group, const QString &key)
{
    for (const QString &path :
         QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, file)) {
        if (const auto name = iniValue(path, group, key); name && isThemeName(*name)) {
            return name;
        }
    }
    return std::nullopt;
}

} // namespace

QString SoundTheme::desktopTheme()
{
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (desktops.contains(QLatin1String("KDE"), Qt::CaseInsensitive)) {
        return namedTheme(QStringLiteral("kdeglobals"), QStringLiteral("Sounds"),
                          QStringLiteral("Theme"))
            .value_or(QStringLiteral("ocean"));
    }
    return namedTheme(QStringLiteral("gtk-3.0/settings.ini"), QStringLiteral("Settings"),
                      QStringLiteral("gtk-sound-theme-name"))
        .value_or(fallbackTheme);
}

std::optional<QString> SoundTheme::find(const QString &sound, const QString &theme)
{
    // $XDG_DATA_HOME, then each of $XDG_DATA_DIRS.
    const QStringList dataDirs =
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    QStringList chain;
    addWithParents(theme, dataDirs, chain);
    addWithParents(fallbackTheme, dataDirs, chain);
    for (const QString &name : std::as_const(chain)) {
        for (const QString &dir : dataDirs) {
            for (const char *subfolder : {"/stereo/", "/"}) {
                for (const char *extension : {".oga", ".ogg", ".wav"}) {
                    const QString path = dir + QStringLiteral("/sounds/") + name +
                                         QLatin1String(subfolder) + sound +
                                         QLatin1String(extension);
                    if (QFileInfo(path).isFile()) {
                        return path;
                    }
                }
            }
        }
    }
    return std::nullopt;
}

RingTone::RingTone(QObject *parent)
    : QObject(parent)
{
}

RingTone::~RingTone()
{
    release();
}

void RingTone::setChoice(Choice choice)
{
    if (choice == m_choice) {
        return;
    }
    m_choice = choice;
    if (!m_isRinging) {
        release(); // the next prepare or start loads the chosen sound
    }
}

void RingTone::prepare()
{
    (void)load();
}

bool RingTone::load()
{
    if (!m_prepared) {
        m_prepared = true;
        const auto file = m_choice == Choice::System ? SoundTheme::ringtone() : std::nullopt;
        m_sound = file ? QUrl::fromLocalFile(*file) : classicSound;
        // Qt's audio output crashes in its render thread without a sound server: do not even try.
        PulseAudioSession::noteConnecting();
        if (QMediaDevices::audioOutputs().isEmpty()) {
            return false;
        }
        if (file) {
            decode();
        } else {
            loadClassic();
        }
    }
    return m_effect || m_decoder || m_sink;
}

void RingTone::loadClassic()
{
    m_sound = classicSound;
    m_effect = new QSoundEffect(this);
    m_effect->setSource(classicSound);
    m_effect->setLoopCount(QSoundEffect::Infinite);
    m_effect->setVolume(1.0f);
}

// QMediaPlayer in Qt 6.4 ignores its loop count on the FFmpeg backend, and restarting it at the
// end leaves a gap: the theme's sound is decoded once, off the main thread, and its samples are
// looped by hand into an audio sink.
void RingTone::decode()
{
    auto *sound = new LoopedSound(this);
    sound->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_samples = sound;
    m_decoder = new QAudioDecoder(this);
    // Decoded straight into what the output prefers, so the sink takes it as it is.
    const QAudioFormat preferred = QMediaDevices::defaultAudioOutput().preferredFormat();
    if (preferred.isValid()) {
        m_decoder->setAudioFormat(preferred);
    }
    auto *watchdog = new QTimer(m_decoder);
    watchdog->setSingleShot(true);
    watchdog->setInterval(decoderSilenceMs);
    connect(watchdog, &QTimer::timeout, this, [this, sound, decoder = m_decoder] {
        if (m_decoder != decoder) {
            return; // let go of already, and deleted with it soon
        }
        if (sound->size() > 0) {
            onDecoded(); // what came so far loops
        } else {
            fallBack(QStringLiteral("the file could not be decoded"));
        }
    });
    connect(m_decoder, &QAudioDecoder::bufferReady, this, [this, sound, watchdog] {
        if (!m_decoder) {
            return;
        }
        watchdog->start();
        const QAudioBuffer buffer = m_decoder->read();
        if (!buffer.isValid()) {
            return;
        }
        m_format = buffer.format();
        sound->append(buffer.constData<char>(), buffer.byteCount());
        if (sound->size() >= m_format.bytesForDuration(maximumRingMicroseconds)) {
            onDecoded();
        }
    });
    connect(m_decoder, &QAudioDecoder::finished, this, &RingTone::onDecoded);
    connect(m_decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
            [this] { fallBack(m_decoder ? m_decoder->errorString() : QString()); });
    m_decoder->setSource(m_sound);
    m_decoder->start();
    watchdog->start();
}

void RingTone::onDecoded()
{
    dropDecoder();
    if (!m_samples || m_samples->size() <= 0 || !m_format.isValid()) {
        fallBack(QStringLiteral("no sound in the file"));
        return;
    }
    m_sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), m_format, this);
    m_sink->setBufferSize(int(m_format.bytesForDuration(sinkBufferMicroseconds)));
    m_sink->setVolume(1.0);
    connect(m_sink, &QAudioSink::stateChanged, this, [this] {
        if (m_sink &&
            (m_sink->error() == QAudio::OpenError || m_sink->error() == QAudio::FatalError)) {
            fallBack(QStringLiteral("the sound server refused it"));
        }
    });
    if (m_isRinging) {
        play();
    }
}

void RingTone::play()
{
    if (m_effect) {
        m_effect->play();
    } else if (m_sink && m_samples) {
        m_sink->start(m_samples);
    }
    // Still decoding: onDecoded() plays it.
}

// The desktop's sound cannot be played after all: ours rings instead of nothing.
void RingTone::fallBack(const QString &reason)
{
    Log::line(
        QStringLiteral("⚠️ The system ringtone cannot be played (%1): the classic tone rings")
            .arg(reason));
    dropDecoder();
    // The sink may be the one reporting: it and what it reads go once its signal has returned.
    if (m_sink) {
        m_sink->disconnect(this);
        m_sink->stop();
        m_sink->deleteLater();
        m_sink = nullptr;
    }
    if (m_samples) {
        m_samples->deleteLater();
        m_samples = nullptr;
    }
    loadClassic();
    if (m_isRinging) {
        play();
    }
}

void RingTone::dropDecoder()
{
    if (!m_decoder) {
        return;
    }
    // Called from the decoder's own signals: it is deleted once they return.
    m_decoder->disconnect(this);
    m_decoder->stop();
    m_decoder->deleteLater();
    m_decoder = nullptr;
}

void RingTone::release()
{
    dropDecoder();
    if (m_sink) {
        m_sink->disconnect(this);
        m_sink->stop();
        delete m_sink;
        m_sink = nullptr;
    }
    delete m_samples; // after the sink that read it
    m_samples = nullptr;
    if (m_effect) {
        m_effect->stop();
        delete m_effect;
        m_effect = nullptr;
    }
    m_format = {};
    m_sound.clear();
    m_prepared = false;
}

void RingTone::start()
{
    m_isRinging = true;
    if (!load()) {
        if (!m_reportedSilence) {
            m_reportedSilence = true;
            Log::line(QStringLiteral("⚠️ No audio output device: the call rings silently"));
        }
        return;
    }
    play();
}

void RingTone::stop()
{
    m_isRinging = false;
    release();
}

bool RingTone::isSounding() const
{
    if (m_effect) {
        return m_effect->isPlaying();
    }
    return m_sink && m_sink->state() == QAudio::ActiveState;
}
