// Playback on the real media stack: QMediaPlayer on the FFmpeg backend into the test's
// PulseAudio null sink, and the bundled recordings the engine looks up.
#include "audiotestexit.h"
#include "platform/linux/call/callaudioroute.h"
#include "platform/linux/call/mediaaudioplayerfactory.h"
#include "platform/linux/call/mediarecordingcheck.h"
#include "platform/linux/call/pulseaudiosession.h"
#include "platform/linux/call/resourcebundle.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QTest>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <sys/stat.h>

namespace {

// seconds: the tone fixture lasts 0.4 s; generous for a loaded machine
constexpr int playbackTimeoutMs = 15000;

// Turns each delegate callback into a word appended in arrival order, so a test can compare the
// whole sequence at once: an empty list means no callback came, and a repeated callback shows up
// as a second entry.
class RecordingPlayerDelegate final : public AudioPlayerDelegate
{
public:
    // A playback that stops early arrives here with successfully false and is recorded as "cut
    // short", so a test expecting only "finished" fails on it.
    void audioPlayerDidFinishPlaying(AudioPlayer *, bool successfully) override
    {
        events << (successfully ? QStringLiteral("finished") : QStringLiteral("cut short"));
    }
    // The error text is dropped; tests only check that a decode error was reported, and how many
    // times.
    void audioPlayerDecodeErrorDidOccur(AudioPlayer *, const std::optional<QString> &) override
    {
        events << QStringLiteral("decode error");
    }
    QStringList events;
};

// Qt lists no outputs when no sound server is reachable; tests use this to skip, or to expect the
// no-device refusal from the factory.
bool hasAudioOutput()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

QString fixture(const QString &name)
{
    // CALVENTO_CALL_TEST_DATA is a compile-time string naming the folder that holds the bundled
    // test recordings such as tone.mp3.
    return QStringLiteral(CALVENTO_CALL_TEST_DATA) + QLatin1Char('/') + name;
}

// A short mono 16-bit WAV of silence, written by hand so the test needs no encoder.
QByteArray silentWav(int milliseconds)
{
    // At 8000 samples per second of 2-byte mono samples, 300 ms gives 8000 * 300 / 1000 = 2400
    // samples and 4800 data bytes; multiplying before dividing keeps durations that are not whole
    // seconds exact.
    constexpr quint32 rate = 8000;
    const quint32 samples = rate * quint32(milliseconds) / 1000;
    const quint32 dataSize = samples * 2;
    QByteArray wav;
    // RIFF stores integers little-endian, so the lowest byte is appended first: 4836 becomes E4 12
    // 00 00.
    const auto u32 = [&wav](quint32 v) {
        for (int i = 0; i < 4; ++i) {
            wav.append(char((v >> (8 * i)) & 0xff));
        }
    };
    const auto u16 = [&wav](quint16 v) {
        wav.append(char(v & 0xff));
        wav.append(char(v >> 8));
    };
    wav.append("RIFF");
    // The RIFF size counts everything after its own 8 bytes: 36 header bytes plus the data, 4836
    // for 300 ms.
    u32(36 + dataSize);
    wav.append("WAVEfmt ");
    // A 16-byte fmt chunk, format 1 (uncompressed PCM), one channel.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    // Byte rate is the sample rate times the 2-byte block, 16000; then the block size of 2 and 16
    // bits per sample.
    u32(rate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(dataSize);
    // Zero samples are silence. The header is always 44 bytes, so the data size sits at offset 40
    // and the RIFF size at offset 4, which the 31-minute row later overwrites.
    wav.append(QByteArray(int(dataSize), '\0'));
    return wav;
}

// Whether this process has `path` open.
bool isOpenHere(const QString &path)
{
    // Link targets under /proc/self/fd are resolved paths, so the given path is resolved the same
    // way before comparing.
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    // QDir::System keeps entries that Files alone would leave out, such as descriptors pointing at
    // sockets or pipes, so every open descriptor is looked at.
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System)) {
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == target) {
            return true;
        }
    }
    return false;
}

// A file of `bytes` that takes no room on disk, starting with `head`.
void writeSparse(const QString &path, const QByteArray &head, qint64 bytes)
{
    // A QVERIFY failure here returns from this helper only; the failure is still recorded against
    // the running test.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(head);
    // Growing the file with resize leaves a hole rather than written bytes, so the 2 GB row costs
    // almost no disk space; when bytes equals the head's size the file is simply the head.
    QVERIFY(file.resize(bytes));
}

} // namespace

// Registers the findings type so Qt's variant machinery and test data columns can hold it.
Q_DECLARE_METATYPE(RecordingCheck::Findings)

class TestMediaAudioPlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every file the tests write goes under this temporary folder, so an invalid folder would
    // break all of them.
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    // First, while Qt has not yet connected to the sound server.
    void audioSessionTagsStreamsWithARole_data()
    {
        // Each row pairs a session category and mode with the stream role the session is expected
        // to put into the environment.
        QTest::addColumn<AudioSession::Category>("category");
        QTest::addColumn<AudioSession::Mode>("mode");
        QTest::addColumn<QByteArray>("role");
        QTest::newRow("voice chat") << AudioSession::Category::PlayAndRecord
                                    << AudioSession::Mode::VoiceChat << QByteArray("phone");
        QTest::newRow("playback") << AudioSession::Category::Playback << AudioSession::Mode::Default
                                  << QByteArray("music");
    }

    void audioSessionTagsStreamsWithARole()
    {
        QFETCH(AudioSession::Category, category);
        QFETCH(AudioSession::Mode, mode);
        PulseAudioSession session;
        // setCategory returns no value on success; the role is then read back from the environment
        // variable the session sets.
        QCOMPARE(session.setCategory(category, mode, 0), std::nullopt);
        // QTEST compares the value with this row's "role" column.
        QTEST(qgetenv(PulseAudioSession::roleVariable), "role");
    }

    void roleCannotChangeOnceConnected()
    {
        // The test relies on creating a player to make Qt reach the sound server, after which the
        // role can no longer change.
        MediaAudioPlayerFactory factory;
        QString error;
        // The player itself is discarded at once; only the side effect of creating it matters.
        Q_UNUSED(
            factory.createPlayer(QUrl::fromLocalFile(fixture(QStringLiteral("tone.mp3"))), &error))
        PulseAudioSession session;
        const QByteArray role = qgetenv(PulseAudioSession::roleVariable);
        // Whatever role the earlier test left behind, "same" maps back to it and "other" to the
        // opposite, so the test works with either row having run last.
        const auto same = role == "phone" ? AudioSession::Category::PlayAndRecord
                                          : AudioSession::Category::Playback;
        const auto other = role == "phone" ? AudioSession::Category::Playback
                                           : AudioSession::Category::PlayAndRecord;
        // Asking again for the role already in force is accepted, even with a different mode.
        QCOMPARE(session.setCategory(same, AudioSession::Mode::Default, 0), std::nullopt);
        const auto refused = session.setCategory(other, AudioSession::Mode::Default, 0);
        QVERIFY(refused.has_value());
        QVERIFY2(refused->startsWith(QStringLiteral("The audio role cannot change")),
                 qPrintable(*refused));
        // The refused change must leave the environment variable untouched.
        QCOMPARE(qgetenv(PulseAudioSession::roleVariable), role);
    }

    void playsToTheEndAndReportsIt_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("mp3") << fixture(QStringLiteral("tone.mp3"));
        // The WAV row is written during data setup; if the file cannot be opened the row remains
        // and the test fails when creating the player.
        const QString wav = m_folder.filePath(QStringLiteral("silence.wav"));
        QFile file(wav);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(silentWav(300));
        }
        QTest::newRow("wav") << wav;
    }

    void playsToTheEndAndReportsIt()
    {
        if (!hasAudioOutput()) {
            QSKIP("no audio server: run under scripts/with-services");
        }
        QFETCH(QString, path);
        MediaAudioPlayerFactory factory;
        QString error;
        auto player = factory.createPlayer(QUrl::fromLocalFile(path), &error);
        QVERIFY2(player, qPrintable(error));
        RecordingPlayerDelegate delegate;
        player->setDelegate(&delegate);
        // Zero loops means the file plays once, so exactly one "finished" is expected.
        player->setNumberOfLoops(0);
        player->setVolume(1.0f);
        QVERIFY(player->prepareToPlay());
        QVERIFY(player->play());
        // Polls until the list matches or 15 s pass; comparing the whole list also catches a
        // second "finished".
        QTRY_COMPARE_WITH_TIMEOUT(delegate.events, QStringList{QStringLiteral("finished")},
                                  playbackTimeoutMs);
        QVERIFY(!player->isPlaying());
    }

    void stoppedPlayerReportsNothing()
    {
        if (!hasAudioOutput()) {
            QSKIP("no audio server: run under scripts/with-services");
        }
        MediaAudioPlayerFactory factory;
        QString error;
        auto player =
            factory.createPlayer(QUrl::fromLocalFile(fixture(QStringLiteral("tone.mp3"))), &error);
        QVERIFY(player);
        RecordingPlayerDelegate delegate;
        player->setDelegate(&delegate);
        player->play();
        QTRY_VERIFY(player->isPlaying());
        // A stop requested by the caller must report neither "finished" nor "cut short".
        player->stop();
        // 800 ms is twice the tone's 0.4 s, long enough for a late end-of-playback report to
        // arrive.
        QTest::qWait(800);
        QCOMPARE(delegate.events, QStringList());
    }

    void unplayableFilesFailAtOnce_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("reasonStart");
        // A missing file is named exactly, with typographic quotes; the folder row checks only the
        // start of the message.
        QTest::newRow("missing") << QUrl::fromLocalFile(
                                        m_folder.filePath(QStringLiteral("gone.mp3")))
                                 << QStringLiteral("The file “gone.mp3” doesn’t exist.");
        QTest::newRow("a folder") << QUrl::fromLocalFile(m_folder.path())
                                  << QStringLiteral("The file");
        // A non-file URL is refused by its scheme, without any network access.
        QTest::newRow("not a local file") << QUrl(QStringLiteral("https://example.org/a.mp3"))
                                          << QStringLiteral("Not a local file");
    }

    void unplayableFilesFailAtOnce()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, reasonStart);
        MediaAudioPlayerFactory factory;
        QString error;
        // Failure is reported by a null player and an error text filled in.
        QVERIFY(!factory.createPlayer(url, &error));
        QVERIFY2(error.startsWith(reasonStart), qPrintable(error));
    }

    // A prepared player is handed out once, for its own file, and only while the file is there.
    void aPreparedPlayerIsHandedOutOnce()
    {
        if (!hasAudioOutput()) {
            QSKIP("no audio output");
        }
        const QString path = m_folder.filePath(QStringLiteral("prepared.wav"));
        const QString other = m_folder.filePath(QStringLiteral("other.wav"));
        for (const QString &file : {path, other}) {
            QFile wav(file);
            QVERIFY(wav.open(QIODevice::WriteOnly));
            wav.write(silentWav(200));
        }
        MediaAudioPlayerFactory factory;
        QString error;

        // The player prepared for this file is the one handed out by the next create for the same
        // file.
        factory.preparePlayer(QUrl::fromLocalFile(path));
        auto first = factory.createPlayer(QUrl::fromLocalFile(path), &error);
        QVERIFY(first);
        QCOMPARE(first->url(), QUrl::fromLocalFile(path));
        // Once the prepared player has been taken, a second create for the same file still
        // succeeds and yields a different player.
        auto second = factory.createPlayer(QUrl::fromLocalFile(path), &error);
        QVERIFY(second);
        QVERIFY(second.get() != first.get());

        // A player prepared for one file is not handed out for a request about another file.
        factory.preparePlayer(QUrl::fromLocalFile(path));
        auto another = factory.createPlayer(QUrl::fromLocalFile(other), &error);
        QVERIFY(another);
        QCOMPARE(another->url(), QUrl::fromLocalFile(other));

        // Preparing and then deleting the file: the existence check is repeated at create time, so
        // the prepared player is not used.
        factory.preparePlayer(QUrl::fromLocalFile(path));
        QVERIFY(QFile::remove(path));
        QVERIFY(!factory.createPlayer(QUrl::fromLocalFile(path), &error));
        QCOMPARE(error, QStringLiteral("The file “prepared.wav” doesn’t exist."));
    }

    void randomBytesReportADecodeError()
    {
        const QString path = m_folder.filePath(QStringLiteral("noise.mp3"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 64 KiB of seeded random bytes that no decoder should accept as MP3.
        QByteArray bytes(64 * 1024, Qt::Uninitialized);
        QRandomGenerator generator(42); // the same bytes on every run
        for (char &byte : bytes) {
            byte = char(generator.bounded(256));
        }
        file.write(bytes);
        file.close();

        MediaAudioPlayerFactory factory;
        QString error;
        auto player = factory.createPlayer(QUrl::fromLocalFile(path), &error);
        // With no output device, creation fails before any decoding with the no-device refusal.
        if (!hasAudioOutput()) {
            QVERIFY(!player);
            QCOMPARE(error, QStringLiteral("No audio output device is available."));
            return;
        }
        QVERIFY(player);
        RecordingPlayerDelegate delegate;
        player->setDelegate(&delegate);
        // Preparing may already reveal the decode error, but the delegate must not hear of it
        // before play.
        player->prepareToPlay();
        // Found out while the call still rings: it must wait, or the ringing call would end.
        QTest::qWait(500);
        QCOMPARE(delegate.events, QStringList());
        player->play();
        // After play, exactly one decode error is reported.
        QTRY_COMPARE_WITH_TIMEOUT(delegate.events, QStringList{QStringLiteral("decode error")},
                                  playbackTimeoutMs);
    }

    void withoutAudioServerNothingIsPlayed()
    {
        if (hasAudioOutput()) {
            // This case is only reachable without a sound server, so a machine with one skips it.
            QSKIP("an audio server is reachable: tst_mediaaudioplayer_noserver covers this");
        }
        MediaAudioPlayerFactory factory;
        QString error;
        QVERIFY(!factory.createPlayer(QUrl::fromLocalFile(fixture(QStringLiteral("tone.mp3"))),
                                      &error));
        QCOMPARE(error, QStringLiteral("No audio output device is available."));
    }

    void speakerRouteScalesTheVolume()
    {
        if (!hasAudioOutput()) {
            QSKIP("no audio server: run under scripts/with-services");
        }
        // A new route starts with the speaker on, since setting volume 1.0 must give speakerGain.
        CallAudioRoute route;
        MediaAudioPlayerFactory factory(&route);
        QString error;
        auto player =
            factory.createPlayer(QUrl::fromLocalFile(fixture(QStringLiteral("tone.mp3"))), &error);
        QVERIFY(player);
        // The player's QAudioOutput is found as a child object, which needs the player to be a
        // QObject; dynamic_cast gives null otherwise.
        auto *media = dynamic_cast<QObject *>(player.get())->findChild<QAudioOutput *>();
        QVERIFY(media);
        player->setVolume(1.0f);
        QCOMPARE(media->volume(), CallAudioRoute::speakerGain);
        // Turning the speaker off reapplies the earpiece gain to the running output without
        // another setVolume call.
        route.setSpeakerOn(false);
        QCOMPARE(media->volume(), CallAudioRoute::earpieceGain);
    }

    // What the import check finds, never reading more than a bounded start of a file, and never
    // opening what is not a regular file.
    void recordingsAreExamined_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isRegularFile");
        QTest::addColumn<bool>("isPlayableAudio");
        QTest::addColumn<double>("duration"); // -1: none, 0: not checked

        // tone.mp3 lasts 0.4 s.
        QTest::newRow("mp3") << fixture(QStringLiteral("tone.mp3")) << true << true << 0.4;
        const QString wav = m_folder.filePath(QStringLiteral("short.wav"));
        // Head and size are equal, so this is an ordinary 500 ms WAV of 8044 bytes.
        writeSparse(wav, silentWav(500), silentWav(500).size());
        QTest::newRow("wav") << wav << true << true << 0.5;

        // A header that promises 31 minutes of 8 kHz 16-bit mono, and zeros after it.
        QByteArray head = silentWav(0);
        // 31 * 60 * 8000 * 2 = 29,760,000 bytes, well inside quint32.
        const quint32 dataBytes = 31 * 60 * 8000 * 2;
        for (int i = 0; i < 4; ++i) {
            // Patches the data size at offset 40 and the RIFF size (data plus 36) at offset 4 of
            // the 44-byte header, both little-endian.
            head[40 + i] = char((dataBytes >> (8 * i)) & 0xff);
            head[4 + i] = char(((dataBytes + 36) >> (8 * i)) & 0xff);
        }
        const QString longWav = m_folder.filePath(QStringLiteral("long.wav"));
        writeSparse(longWav, head, head.size() + dataBytes);
        // 1860 seconds, read from the header alone; the zeros after it are a hole in the file.
        QTest::newRow("31 minutes") << longWav << true << true << 31 * 60.0;

        const QString huge = m_folder.filePath(QStringLiteral("huge.wav"));
        // 2 GiB, 2,147,483,648 bytes: not playable, and its duration is not checked.
        writeSparse(huge, silentWav(100), 2LL * 1024 * 1024 * 1024);
        QTest::newRow("2 GB") << huge << true << false << 0.0;

        const QString text = m_folder.filePath(QStringLiteral("notes.mp3"));
        // The text is exactly 25 bytes, so resize neither grows nor trims it.
        writeSparse(text, "Not a sound, only words.\n", 25);
        QTest::newRow("text") << text << true << false << -1.0;

        // Opening a FIFO for reading would block until a writer appears, so the check must tell it
        // apart from a regular file without opening it.
        const QString fifo = m_folder.filePath(QStringLiteral("pipe.mp3"));
        ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
        QTest::newRow("fifo") << fifo << false << false << -1.0;
        QTest::newRow("folder") << m_folder.path() << false << false << -1.0;
        QTest::newRow("missing") << m_folder.filePath(QStringLiteral("gone.mp3")) << false << false
                                 << -1.0;
    }

    void recordingsAreExamined()
    {
        QFETCH(QString, path);
        QFETCH(bool, isRegularFile);
        QFETCH(bool, isPlayableAudio);
        QFETCH(double, duration);
        QElapsedTimer timer;
        timer.start();
        const auto findings = MediaRecordingCheck::examine(path);
        // Ten seconds bounds the check, so a sparse 2 GB file or a FIFO shows up as a timeout
        // rather than a hang.
        QVERIFY2(timer.elapsed() < 10000, "examining took too long");
        QCOMPARE(findings.isRegularFile, isRegularFile);
        QCOMPARE(findings.isPlayableAudio, isPlayableAudio);
        if (duration > 0) {
            QVERIFY(findings.duration);
            // Within 0.15 s of the expected length, which the header-only 31-minute file must also
            // meet.
            QVERIFY2(qAbs(*findings.duration - duration) < 0.15,
                     qPrintable(QString::number(*findings.duration)));
            // A refusal is expected exactly when the duration exceeds the maximum, so 1860 s is
            // refused only if the limit is lower.
            QVERIFY(RecordingCheck::refusalFor(findings).has_value() ==
                    (duration > RecordingCheck::maximumDuration));
        } else if (duration < 0) {
            // Rows with -1 must yield no duration at all; rows with 0 skip the duration check.
            QCOMPARE(findings.duration, std::nullopt);
        }
        // Independently of the duration column, any file over the byte limit must be refused with
        // a message mentioning its size.
        if (findings.bytes > RecordingCheck::maximumBytes) {
            QVERIFY(RecordingCheck::refusalFor(findings)->contains(QStringLiteral("too large")));
        }
    }

    void theCheckAnswersOnTheMainThread()
    {
        MediaRecordingCheck check;
        const QString fifo = m_folder.filePath(QStringLiteral("answer.mp3"));
        ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
        // The outer optional says whether the callback has run; the inner one holds the refusal,
        // if any.
        std::optional<std::optional<QString>> answer;
        QThread *answeredOn = nullptr;
        check.check(QUrl::fromLocalFile(fifo), [&](const std::optional<QString> &refusal) {
            answer = refusal;
            answeredOn = QThread::currentThread();
        });
        // The callback must not run inside check() itself, even though the FIFO's refusal needs no
        // reading.
        QVERIFY(!answer); // never at once
        QTRY_VERIFY(answer.has_value());
        // The answer is delivered on the thread that asked, not on a worker.
        QCOMPARE(answeredOn, QThread::currentThread());
        // value_or turns a missing refusal into an empty string, so a FIFO being accepted fails
        // this comparison.
        QCOMPARE(answer->value_or(QString()), QStringLiteral("This file can’t be opened."));
    }

    // The file is opened when the call is answered, not while it is due or ringing.
    void theRecordingIsOpenedOnlyByPlay()
    {
        if (!hasAudioOutput()) {
            QSKIP("no audio server: run under scripts/with-services");
        }
        const QString path = fixture(QStringLiteral("tone.mp3"));
        MediaAudioPlayerFactory factory;
        QString error;
        auto player = factory.createPlayer(QUrl::fromLocalFile(path), &error);
        QVERIFY2(player, qPrintable(error));
        RecordingPlayerDelegate delegate;
        player->setDelegate(&delegate);
        QVERIFY(player->prepareToPlay());
        // Waiting 300 ms after preparing leaves time for any background open to happen before
        // /proc is inspected.
        QTest::qWait(300);
        QVERIFY(!isOpenHere(path));
        QVERIFY(player->play());
        QTRY_COMPARE_WITH_TIMEOUT(delegate.events, QStringList{QStringLiteral("finished")},
                                  playbackTimeoutMs);
    }

    void aRecordingGrownTooLargeIsNotPlayed()
    {
        const QString huge = m_folder.filePath(QStringLiteral("grown.mp3"));
        // One byte over the limit with nothing written: the size alone must cause the refusal.
        writeSparse(huge, QByteArray(), RecordingCheck::maximumBytes + 1);
        MediaAudioPlayerFactory factory;
        QString error;
        QVERIFY(!factory.createPlayer(QUrl::fromLocalFile(huge), &error));
        QCOMPARE(error, QStringLiteral("The file “grown.mp3” is too large to play."));
    }

    void bundleHasEveryCallersRecording_data()
    {
        QTest::addColumn<QString>("name");
        // One row per bundled conversation recording.
        for (const char *name : {"conversation_mom", "conversation_doctor", "conversation_work",
                                 "conversation_emergency"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    void bundleHasEveryCallersRecording()
    {
        QFETCH(QString, name);
        // The bundle unpacks recordings into this cache folder on demand.
        ResourceBundle bundle(m_folder.filePath(QStringLiteral("cache")));
        const auto url = bundle.urlForResource(name, QStringLiteral("mp3"));
        QVERIFY(url);
        QVERIFY(url->isLocalFile());
        QCOMPARE(url->fileName(), name + QStringLiteral(".mp3"));
        QVERIFY(QFile::exists(url->toLocalFile()));
        // A second look reuses the unpacked copy.
        QCOMPARE(bundle.urlForResource(name, QStringLiteral("mp3")), url);

        // A believable conversation: 20 to 40 seconds.
        QMediaPlayer probe;
        probe.setSource(*url);
        QTRY_VERIFY_WITH_TIMEOUT(probe.duration() > 0, playbackTimeoutMs);
        // Qt reports duration in milliseconds: 20000 to 40500 is 20 to 40.5 seconds.
        QVERIFY2(probe.duration() >= 20000 && probe.duration() <= 40500,
                 qPrintable(QString::number(probe.duration())));
    }

    void bundleReplacesADamagedUnpackedCopy()
    {
        const QString cache = m_folder.filePath(QStringLiteral("damaged"));
        ResourceBundle bundle(cache);
        const auto url =
            bundle.urlForResource(QStringLiteral("conversation_work"), QStringLiteral("mp3"));
        QVERIFY(url);
        QFile copy(url->toLocalFile());
        QVERIFY(copy.open(QIODevice::ReadWrite));
        const QByteArray original = copy.readAll();
        copy.seek(0);
        // Only the first 64 bytes change, so a check on size alone would miss the damage.
        copy.write(QByteArray(64, 'x')); // same size, different bytes
        copy.close();

        QCOMPARE(bundle.urlForResource(QStringLiteral("conversation_work"), QStringLiteral("mp3")),
                 url);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // The lookup restored the original bytes in place, under the same URL.
        QVERIFY(copy.readAll() == original);
    }

    void bundleRefusesWhatItDoesNotShip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        // Refused in turn: an unknown name, a known name with the wrong extension, a name leaving
        // the bundle folder through "..", and an empty name.
        QTest::newRow("unknown") << QStringLiteral("conversation_aunt") << QStringLiteral("mp3");
        QTest::newRow("wrong extension")
            << QStringLiteral("conversation_mom") << QStringLiteral("wav");
        QTest::newRow("climbing out")
            << QStringLiteral("../recordings/conversation_mom") << QStringLiteral("mp3");
        QTest::newRow("empty") << QString() << QStringLiteral("mp3");
    }

    void bundleRefusesWhatItDoesNotShip()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        ResourceBundle bundle(m_folder.filePath(QStringLiteral("cache")));
        QCOMPARE(bundle.urlForResource(name, extension), std::nullopt);
    }

    void bundleImageAndVersion()
    {
        ResourceBundle bundle(m_folder.filePath(QStringLiteral("cache")));
        const auto icon = bundle.imageData(QStringLiteral("AppIcon"));
        QVERIFY(icon);
        // The icon must decode as PNG at appIconSize pixels square.
        const QImage image = QImage::fromData(*icon, "PNG");
        QCOMPARE(image.size(), QSize(ResourceBundle::appIconSize, ResourceBundle::appIconSize));
        // Images not shipped in the bundle yield no data.
        QCOMPARE(bundle.imageData(QStringLiteral("avatar_mom")), std::nullopt);
        // The short version string comes from CALVENTO_PROJECT_VERSION; other keys, such as the
        // build version, are absent.
        QCOMPARE(bundle.infoString(QStringLiteral("CFBundleShortVersionString")),
                 QStringLiteral(CALVENTO_PROJECT_VERSION));
        QCOMPARE(bundle.infoString(QStringLiteral("CFBundleVersion")), std::nullopt);
    }

private:
    // Removed with everything inside it when the test object is destroyed after the run.
    QTemporaryDir m_folder;
};

int main(int argc, char **argv)
{
    // The backend is chosen when the first media object is made.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // The backend variable is set before the application and any media object exist, since the
    // backend is fixed on first use.
    QCoreApplication app(argc, argv);
    TestMediaAudioPlayer test;
    // The test's exit code is passed on to exitAfterAudioTests rather than returned from main.
    exitAfterAudioTests(QTest::qExec(&test, argc, argv));
}

#include "tst_mediaaudioplayer.moc"
