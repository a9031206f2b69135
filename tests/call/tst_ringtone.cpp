// The ring tone: the desktop's ringtone looked up in its sound theme over temporary data
// folders, and each kind of sound rung on the test's PulseAudio null sink, looping past the end
// of a short file, and let go of when it stops.
#include "audiotestexit.h"
#include "platform/linux/call/ringtone.h"
#include "platform/log.h"

#include <QAudioDecoder>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <map>

namespace {

// A generous bound for the QTRY waits on the sound starting or samples flowing, since a decoder
// and a sink must come up first; the waits return as soon as their condition holds, so a large
// value does not slow a quick run.
constexpr int soundTimeoutMs = 15000; // a loaded machine

// The 0.3 s Ogg Vorbis fixture (tests/call/CMakeLists.txt says how it was made).
QString fixture(const QString &name)
{
    // CALVENTO_CALL_TEST_DATA is a compile-time string naming the fixture folder, so "ring.oga"
    // becomes that folder plus "/ring.oga".
    return QStringLiteral(CALVENTO_CALL_TEST_DATA) + QLatin1Char('/') + name;
}

bool hasAudioOutput()
{
    // Decides which branch ringsAndLoops takes and whether choiceTakesEffectFromTheNextCall is
    // skipped: with no output device listed, the tone is expected to stay silent.
    return !QMediaDevices::audioOutputs().isEmpty();
}

// A mono 16-bit WAV of a 440 Hz tone, written by hand so the test needs no encoder.
QByteArray toneWav(int milliseconds)
{
    // 8000 samples per second keeps the file small; samples is the count for the requested length,
    // e.g. 250 ms gives 8000 * 250 / 1000 = 2000 samples, or 4000 data bytes.
    constexpr quint32 rate = 8000;
    const quint32 samples = rate * quint32(milliseconds) / 1000;
    QByteArray wav;
    // Appends a 32-bit value little-endian, lowest byte first, as RIFF requires; u16 below does
    // the same for 16 bits.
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
    // The RIFF size counts everything after this field: the 36 header bytes still to come plus two
    // bytes per sample, so 2000 samples give 4036.
    u32(36 + samples * 2);
    wav.append("WAVEfmt ");
    // The fmt chunk is 16 bytes: format 1 (PCM), one channel, the rate, bytes per second (rate * 2
    // = 16000), block align 2 and 16 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    // The data chunk length in bytes, two per mono 16-bit sample.
    u32(samples * 2);
    for (quint32 i = 0; i < samples; ++i) {
        // Amplitude 8000 of the 32767 range; the signed sample is cast to unsigned only to reuse
        // u16, which keeps the two's-complement bytes, so -1 is written as ff ff.
        u16(quint16(qint16(8000 * std::sin(2 * M_PI * 440 * i / rate))));
    }
    return wav;
}

// Sets environment variables for one test and puts the old values back after it.
class Environment
{
public:
    Environment() = default;
    // Copying is deleted so only one object restores the saved values; a copy would put them back
    // a second time at another moment.
    Environment(const Environment &) = delete;
    Environment &operator=(const Environment &) = delete;
    ~Environment()
    {
        // Restores every variable passed to set(): one that existed gets its old value back, one
        // that did not exist is unset again.
        for (const auto &[name, value] : m_saved) {
            if (value) {
                qputenv(name.constData(), *value);
            } else {
                qunsetenv(name.constData());
            }
        }
    }
    void set(const char *name, const QString &value)
    {
        // Only the first set() of a name records the old value, so setting a variable twice in one
        // test (Folders empties XDG_CURRENT_DESKTOP, then desktopThemeFromItsSettings sets it
        // again) still restores the value from before the test.
        if (m_saved.find(name) == m_saved.end()) {
            // std::nullopt marks a variable that was not set at all, told apart from one set to an
            // empty value.
            m_saved[name] = qEnvironmentVariableIsSet(name)
                                ? std::optional<QByteArray>(qgetenv(name))
                                : std::nullopt;
        }
        qputenv(name, value.toUtf8());
    }

private:
    // Keyed by variable name; an engaged optional is the value to put back, nullopt means unset
    // it.
    std::map<QByteArray, std::optional<QByteArray>> m_saved;
};

// Data and configuration folders of their own: "home" is $XDG_DATA_HOME and $XDG_CONFIG_HOME,
// "system" and "system2" are $XDG_DATA_DIRS, "etc" is $XDG_CONFIG_DIRS. The machine's own
// themes and settings are out of sight.
struct Folders {
    Folders()
    {
        // Every XDG variable points into the temporary root so lookups see only files the test
        // writes; XDG_CURRENT_DESKTOP is emptied so the runner's desktop does not leak in, and
        // tests that need one set it again.
        env.set("XDG_DATA_HOME", path(QStringLiteral("home")));
        // Two data folders joined with ':' so the rows can check that system is searched before
        // system2.
        env.set("XDG_DATA_DIRS", path(QStringLiteral("system")) + QLatin1Char(':') +
                                     path(QStringLiteral("system2")));
        // Home serves as both data and config home, so "home/sounds/..." and "home/gtk-3.0/..." in
        // the test rows both land in one folder.
        env.set("XDG_CONFIG_HOME", path(QStringLiteral("home")));
        env.set("XDG_CONFIG_DIRS", path(QStringLiteral("etc")));
        env.set("XDG_CURRENT_DESKTOP", QString());
    }
    // Relative paths resolve inside the temporary root, which QTemporaryDir removes when Folders
    // is destroyed.
    [[nodiscard]] QString path(const QString &relative) const { return root.filePath(relative); }
    // Writes `content` at `relative`; a name ending in "/" is made a folder.
    bool write(const QString &relative, const QByteArray &content = {}) const
    {
        // A trailing slash makes a folder, used to put a directory where a sound file would be
        // looked for.
        if (relative.endsWith(QLatin1Char('/'))) {
            return QDir().mkpath(path(relative));
        }
        // Parent folders are made first because QFile::open does not create them; a failed mkpath
        // shows up as a failed open.
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        // True only if the file opened and every byte was written; empty content writes zero bytes
        // and still counts as success.
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    // Declared before env, so members are destroyed in reverse: env restores the variables first,
    // then the folder is removed.
    QTemporaryDir root;
    Environment env;
};

// The stereo subpath of the ringtone file, appended to a theme folder by
// choiceTakesEffectFromTheNextCall.
const QString ringtoneOga = QStringLiteral("/stereo/phone-incoming-call.oga");

// Builds a QStringList from UTF-8 literals so data rows can use braces; list({}) gives an empty
// list.
QStringList list(std::initializer_list<const char *> texts)
{
    QStringList strings;
    for (const char *text : texts) {
        strings.append(QString::fromUtf8(text));
    }
    return strings;
}

// Every player the ring tone holds.
int players(const RingTone &tone)
{
    // findChildren searches recursively, so players nested under other children are counted too;
    // the tests use this to see that players exist only while needed and are released after stop.
    return int(tone.findChildren<QSoundEffect *>().size() +
               tone.findChildren<QAudioSink *>().size() +
               tone.findChildren<QAudioDecoder *>().size());
}

void settleDeletions()
{
    // Runs pending deleteLater() deletions now; without it, objects released by stop() would still
    // be children and counted by players().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestRingTone : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The lookup: theme, inherited themes, then "freedesktop"; in each, the data folders in
    // order; in each, stereo/ then the theme's own folder; in each, .oga, .ogg, .wav.
    void findsTheThemesSound_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QStringList>("files");
        // "FOLDER/THEME=PARENTS": an index.theme that inherits PARENTS.
        QTest::addColumn<QStringList>("inherits");
        QTest::addColumn<QString>("expected"); // "" for none

// FD and RING are pasted by adjacent-literal concatenation, so FD RING ".oga" is one literal path
// under the system data folder.
#define FD "system/sounds/freedesktop"
#define RING "/stereo/phone-incoming-call"
        QTest::newRow("the freedesktop theme's .oga")
            << "freedesktop" << list({FD RING ".oga"}) << list({}) << FD RING ".oga";
        QTest::newRow("only a .wav")
            << "freedesktop" << list({FD RING ".wav"}) << list({}) << FD RING ".wav";
        // The files are written out of order, so the row shows that the extension rank decides,
        // not which file was written first.
        QTest::newRow(".ogg before .wav") << "freedesktop" << list({FD RING ".wav", FD RING ".ogg"})
                                          << list({}) << FD RING ".ogg";
        QTest::newRow(".oga before .ogg") << "freedesktop" << list({FD RING ".ogg", FD RING ".oga"})
                                          << list({}) << FD RING ".oga";
        // The stereo .wav beats the theme-folder .oga, so the subfolder ranks above the extension.
        QTest::newRow("stereo before the theme's own folder")
            << "freedesktop" << list({FD "/phone-incoming-call.oga", FD RING ".wav"}) << list({})
            << FD RING ".wav";
        QTest::newRow("the theme's own folder")
            << "freedesktop" << list({FD "/phone-incoming-call.oga"}) << list({})
            << FD "/phone-incoming-call.oga";
        // A home .wav beats a system .oga: data-folder order ranks above extension.
        QTest::newRow("XDG_DATA_HOME before XDG_DATA_DIRS")
            << "freedesktop" << list({FD RING ".oga", "home/sounds/freedesktop" RING ".wav"})
            << list({}) << "home/sounds/freedesktop" RING ".wav";
        QTest::newRow("the second of XDG_DATA_DIRS")
            << "freedesktop" << list({"system2/sounds/freedesktop" RING ".oga"}) << list({})
            << "system2/sounds/freedesktop" RING ".oga";
        QTest::newRow("the named theme before freedesktop")
            << "phone" << list({FD RING ".oga", "system/sounds/phone" RING ".oga"}) << list({})
            << "system/sounds/phone" RING ".oga";
        QTest::newRow("a theme that is not installed: freedesktop's")
            << "nowhere" << list({FD RING ".oga"}) << list({}) << FD RING ".oga";
        // phone inherits mid, mid inherits base; only base and freedesktop hold the file, and base
        // wins, so the inheritance chain is walked before the fallback.
        QTest::newRow("inherited twice over, before freedesktop")
            << "phone" << list({FD RING ".oga", "system/sounds/base" RING ".oga"})
            << list({"system/phone=mid", "system/mid=base"}) << "system/sounds/base" RING ".oga";
        // Depth first: first's parent grandparent is searched before phone's second parent.
        QTest::newRow("a parent's parent before the next parent")
            << "phone"
            << list({"system/sounds/second" RING ".oga", "system/sounds/grandparent" RING ".oga"})
            << list({"system/phone=first, second", "system/first=grandparent"})
            << "system/sounds/grandparent" RING ".oga";
        // The home index.theme says phone inherits mine, the system one says theirs; mine wins, so
        // only the first index.theme in data-folder order is read.
        QTest::newRow("the first index.theme found is the theme's")
            << "phone"
            << list({"system/sounds/mine" RING ".oga", "system/sounds/theirs" RING ".oga"})
            << list({"home/phone=mine", "system/phone=theirs"}) << "system/sounds/mine" RING ".oga";
        // A cycle of two themes; the lookup still ends and falls back to freedesktop.
        QTest::newRow("themes that inherit each other")
            << "phone" << list({FD RING ".oga"})
            << list({"system/phone=other", "system/other=phone"}) << FD RING ".oga";
        QTest::newRow("nothing installed") << "freedesktop" << list({}) << list({}) << "";
        QTest::newRow("other sounds only")
            << "freedesktop" << list({FD "/stereo/phone-outgoing-calling.oga"}) << list({}) << "";
        // A directory named like the sound file does not count as the sound.
        QTest::newRow("a folder by the sound's name")
            << "freedesktop" << list({FD RING ".oga/"}) << list({}) << "";
        // From the sounds folder this name would reach system/elsewhere, where a file exists; the
        // empty expectation means such a name is not followed.
        QTest::newRow("a theme name that leads out of the sounds folder")
            << "../elsewhere" << list({"system/elsewhere" RING ".oga"}) << list({}) << "";
#undef RING
#undef FD
    }

    void findsTheThemesSound()
    {
        QFETCH(QString, theme);
        QFETCH(QStringList, files);
        QFETCH(QStringList, inherits);
        QFETCH(QString, expected);
        Folders folders;
        for (const QString &file : std::as_const(files)) {
            QVERIFY(folders.write(file));
        }
        for (const QString &entry : std::as_const(inherits)) {
            // Each "FOLDER/THEME=PARENTS" entry becomes FOLDER/sounds/THEME/index.theme; e.g.
            // "system/phone=mid" has its slash at 6 and '=' at 12, so mid(7, 5) gives "phone" and
            // the file is system/sounds/phone/index.theme.
            const auto at = entry.indexOf(QLatin1Char('/'));
            const auto equals = entry.indexOf(QLatin1Char('='));
            const QString index = entry.left(at) + QStringLiteral("/sounds/") +
                                  entry.mid(at + 1, equals - at - 1) +
                                  QStringLiteral("/index.theme");
            // The file lists only the stereo directory, and Inherits takes the text after '=' as
            // it stands, so "first, second" names two parents.
            QVERIFY(folders.write(
                index, "[Sound Theme]\nName=Test\nInherits=" + entry.mid(equals + 1).toUtf8() +
                           "\nDirectories=stereo\n\n[stereo]\nOutputProfile=stereo\n"));
        }
        const auto found = SoundTheme::find(SoundTheme::ringtoneName, theme);
        // An empty expected means nothing is found; otherwise the result is the full path inside
        // the temporary root.
        QCOMPARE(found, expected.isEmpty() ? std::nullopt : std::optional(folders.path(expected)));
    }

    // The theme the desktop names in its settings files.
    void desktopThemeFromItsSettings_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QStringList>("files"); // "FOLDER/PATH=CONTENT"
        QTest::addColumn<QString>("theme");

        // With no settings file GNOME falls back to freedesktop and KDE (below) to ocean.
        QTest::newRow("GNOME names none") << "GNOME" << list({}) << "freedesktop";
        QTest::newRow("GTK's settings")
            << "GNOME"
            << list({"home/gtk-3.0/settings.ini=[Settings]\ngtk-sound-theme-name = Yaru\n"})
            << "Yaru";
        // The home settings.ini names no sound theme, so the one in XDG_CONFIG_DIRS is used.
        QTest::newRow("GTK's settings in the system's folder")
            << "XFCE"
            << list({"home/gtk-3.0/settings.ini=[Settings]\ngtk-theme-name=Adwaita\n",
                     "etc/gtk-3.0/settings.ini=[Settings]\ngtk-sound-theme-name=Borealis\n"})
            << "Borealis";
        QTest::newRow("KDE names none") << "KDE" << list({}) << "ocean";
        QTest::newRow("KDE's settings")
            << "KDE"
            << list({"home/kdeglobals=[Icons]\nTheme=breeze\n\n[Sounds]\nTheme=freedesktop\n"})
            << "freedesktop";
        // Only the Theme key of the [Sounds] group counts, not the same key in another group.
        QTest::newRow("KDE: another group's theme")
            << "KDE" << list({"home/kdeglobals=[Icons]\nTheme=breeze\n"}) << "ocean";
        QTest::newRow("KDE's settings are not GTK's")
            << "GNOME" << list({"home/kdeglobals=[Sounds]\nTheme=ocean\n"}) << "freedesktop";
        // XDG_CURRENT_DESKTOP is a colon-separated list; KDE anywhere in it makes kdeglobals the
        // source, here found in the config dirs folder.
        QTest::newRow("KDE among others")
            << "ubuntu:KDE" << list({"etc/kdeglobals=[Sounds]\nTheme=deepin\n"}) << "deepin";
        // A name with a path in it is refused and the desktop's default is returned.
        QTest::newRow("a name that leads out")
            << "GNOME"
            << list({"home/gtk-3.0/settings.ini=[Settings]\ngtk-sound-theme-name=../x\n"})
            << "freedesktop";
    }

    void desktopThemeFromItsSettings()
    {
        QFETCH(QString, desktop);
        QFETCH(QStringList, files);
        Folders folders;
        folders.env.set("XDG_CURRENT_DESKTOP", desktop);
        for (const QString &entry : std::as_const(files)) {
            // Each entry splits at its first '='; the rest, with any '=' of its own, is the file
            // content.
            const auto equals = entry.indexOf(QLatin1Char('='));
            QVERIFY(folders.write(entry.left(equals), entry.mid(equals + 1).toUtf8()));
        }
        // QTEST fetches the "theme" column itself and compares it with the result.
        QTEST(SoundTheme::desktopTheme(), "theme");
    }

    // Each kind of sound: looked up when prepared, started, looping past the end of a short
    // file, and let go of when it stops. Without a sound server: silence and one line.
    void ringsAndLoops_data()
    {
        QTest::addColumn<RingTone::Choice>("choice");
        QTest::addColumn<QString>("installed"); // the theme's file: "", ".oga", ".wav", "damaged"
        QTest::addColumn<bool>("ringsTheThemes");
        // For the .wav row the same number sets the generated tone's length; for .oga, 300 matches
        // the 0.3 s fixture.
        QTest::addColumn<int>("lengthMs"); // 0: not short enough to wait for its end

        QTest::newRow("system: Ogg Vorbis") << RingTone::Choice::System << ".oga" << true << 300;
        QTest::newRow("system: WAV") << RingTone::Choice::System << ".wav" << true << 250;
        QTest::newRow("system, none installed") << RingTone::Choice::System << "" << false << 0;
        // 4096 'x' bytes under the .oga name: the lookup finds the file, but playing it falls back
        // to the classic sound.
        QTest::newRow("system, undecodable: ours")
            << RingTone::Choice::System << "damaged" << false << 0;
        QTest::newRow("classic, though a theme is installed")
            << RingTone::Choice::Classic << ".oga" << false << 0;
    }

    void ringsAndLoops()
    {
        QFETCH(RingTone::Choice, choice);
        QFETCH(QString, installed);
        QFETCH(bool, ringsTheThemes);
        QFETCH(int, lengthMs);
        Folders folders;
        // A damaged file keeps the .oga name so the lookup finds it; with installed empty nothing
        // is written and the path is not used.
        const QString file =
            QStringLiteral("system/sounds/freedesktop/stereo/phone-incoming-call") +
            (installed == QLatin1String("damaged") ? QStringLiteral(".oga") : installed);
        if (installed == QLatin1String(".oga")) {
            QFile oga(fixture(QStringLiteral("ring.oga")));
            QVERIFY(oga.open(QIODevice::ReadOnly));
            QVERIFY(folders.write(file, oga.readAll()));
        } else if (installed == QLatin1String(".wav")) {
            QVERIFY(folders.write(file, toneWav(lengthMs)));
        } else if (installed == QLatin1String("damaged")) {
            QVERIFY(folders.write(file, QByteArray(4096, 'x')));
        }
        const QUrl themes = QUrl::fromLocalFile(folders.path(file));
        LogCapture log;

        RingTone tone;
        tone.setChoice(choice);
        QVERIFY(!tone.isPrepared());
        tone.prepare();
        QVERIFY(tone.isPrepared());
        // prepare() alone reports the theme's file even when damaged; only playing it reveals the
        // failure and switches to the classic sound.
        QCOMPARE(tone.sound(), installed.isEmpty() || choice == RingTone::Choice::Classic
                                   ? RingTone::classicSound
                                   : themes);

        // Without an output device no players are made, the tone counts as ringing but never as
        // sounding, and the warning is logged once even over two starts.
        if (!hasAudioOutput()) {
            QCOMPARE(players(tone), 0);
            tone.start();
            QVERIFY(tone.isRinging());
            QVERIFY(!tone.isSounding());
            tone.stop();
            tone.start();
            QCOMPARE(log.lines(), QStringList{QStringLiteral(
                                      "⚠️ No audio output device: the call rings silently")});
            tone.stop();
            QCOMPARE(players(tone), 0);
            return;
        }

        tone.start();
        QVERIFY(tone.isRinging());
        // Sounding is set later than ringing, once playback has begun, so it is polled.
        QTRY_VERIFY_WITH_TIMEOUT(tone.isSounding(), soundTimeoutMs);
        QCOMPARE(tone.sound(), ringsTheThemes ? themes : RingTone::classicSound);
        if (installed == QLatin1String("damaged")) {
            QCOMPARE(log.lines().size(), 1);
            QVERIFY2(
                log.lines().constFirst().startsWith(
                    QStringLiteral("⚠️ The system ringtone cannot be played (")) &&
                    log.lines().constFirst().endsWith(QStringLiteral("): the classic tone rings")),
                qPrintable(log.lines().constFirst()));
        } else {
            QCOMPARE(log.lines(), QStringList());
        }
        // Waiting 4 × length is well past the file's end; more than 3 × length of processed audio
        // shows it looped, e.g. 300 ms waits 1200 ms and needs over 900000 µs.
        if (lengthMs > 0) {
            // Still sounding well past the file's end, and the samples kept flowing.
            auto *sink = tone.findChild<QAudioSink *>();
            QVERIFY(sink);
            QTest::qWait(4 * lengthMs);
            QVERIFY(tone.isSounding());
            QTRY_VERIFY2_WITH_TIMEOUT(sink->processedUSecs() > 3 * lengthMs * 1000,
                                      qPrintable(QString::number(sink->processedUSecs())),
                                      soundTimeoutMs);
        }
        // One player at a time, and none once it stops.
        QCOMPARE(players(tone) - tone.findChildren<QAudioDecoder *>().size(), 1);

        tone.stop();
        QVERIFY(!tone.isRinging());
        QVERIFY(!tone.isSounding());
        // stop() also drops the prepared state, so the next call looks the sound up again.
        QVERIFY(!tone.isPrepared());
        settleDeletions();
        QCOMPARE(players(tone), 0);
    }

    // The choice holds from the next call: a ringing call keeps its sound; a prepared one is
    // loaded again.
    void choiceTakesEffectFromTheNextCall()
    {
        if (!hasAudioOutput()) {
            QSKIP("no audio server: run under scripts/with-services");
        }
        Folders folders;
        const QString file = QStringLiteral("system/sounds/freedesktop") + ringtoneOga;
        QFile oga(fixture(QStringLiteral("ring.oga")));
        QVERIFY(oga.open(QIODevice::ReadOnly));
        QVERIFY(folders.write(file, oga.readAll()));
        const QUrl themes = QUrl::fromLocalFile(folders.path(file));

        RingTone tone;
        tone.start(); // not prepared first: loaded as it starts
        QTRY_VERIFY_WITH_TIMEOUT(tone.isSounding(), soundTimeoutMs);
        QCOMPARE(tone.sound(), themes);
        // Changing the choice while sounding keeps the current sound until the call stops.
        tone.setChoice(RingTone::Choice::Classic);
        QCOMPARE(tone.sound(), themes);
        QVERIFY(tone.isSounding());
        tone.stop();

        // The next start takes the new choice and rings the classic sound.
        tone.start();
        QTRY_VERIFY_WITH_TIMEOUT(tone.isSounding(), soundTimeoutMs);
        QCOMPARE(tone.sound(), RingTone::classicSound);
        tone.stop();

        tone.prepare();
        QCOMPARE(tone.sound(), RingTone::classicSound);
        // Changing the choice on a prepared tone discards what was prepared, so isPrepared() turns
        // false and, once deletions settle, no player remains.
        tone.setChoice(RingTone::Choice::System);
        QVERIFY(!tone.isPrepared());
        settleDeletions();
        QCOMPARE(players(tone), 0);
        tone.prepare();
        QCOMPARE(tone.sound(), themes);
    }
};

int main(int argc, char **argv)
{
    // The backend is chosen when the first media object is made.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QCoreApplication app(argc, argv);
    TestRingTone test;
    // The QTest result code is handed to exitAfterAudioTests instead of being returned from main.
    exitAfterAudioTests(QTest::qExec(&test, argc, argv));
}

#include "tst_ringtone.moc"
