// The engine with the real Linux backends on the real clock: a scheduled call rings in the
// window, is answered, plays its recording into the test's null sink and ends by itself.
#include "audiotestexit.h"
#include "fakeapplication.h"
#include "fakeservices.h"
#include "recordingnotificationpresenter.h"

#include "callers/caller.h"
#include "engine/fakecallmanager.h"
#include "platform/linux/call/callaudioroute.h"
#include "platform/linux/call/feedbackdhaptics.h"
#include "platform/linux/call/linuxcallprovider.h"
#include "platform/linux/call/mediaaudioplayerfactory.h"
#include "platform/linux/call/pulseaudiosession.h"
#include "platform/linux/call/recentcalls.h"
#include "platform/linux/call/resourcebundle.h"
#include "platform/linux/call/ringtone.h"
#include "platform/linux/qtrunloop.h"
#include "platform/log.h"
#include "platform/notificationbus.h"
#include "platform/usernotificationcenter.h"
#include "screens/call/callwindowview.h"

#include <QAudioDevice>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QTest>

namespace {

// milliseconds: the call is due after one second; allow for a slow machine
constexpr int ringTimeoutMs = 10000;
// Ending covers the answer, the whole recording and the window's close delay, so it gets a longer
// budget than ringing.
constexpr int endTimeoutMs = 15000;

// Members are built in declaration order, which is the order of their dependencies. The folder
// comes before the paths made from it, the run loop and presenter before the notification center,
// and every service before the engine that takes them. Destruction runs in reverse, so the engine
// goes first.
struct RealBackends {
    QTemporaryDir folder;
    // Captures log lines from construction on; the ordered check in the first test reads them.
    LogCapture log;
    QtRunLoop runLoop;
    FakeApplication application;
    RecordingNotificationPresenter presenter;
    UserNotificationCenter center{runLoop, presenter};
    NotificationBus bus;
    CallAudioRoute route;
    RingTone ringTone;
    // Recent calls and the cache live in the temporary folder, so each test starts with none and
    // leaves nothing behind.
    RecentCalls recentCalls{folder.filePath(QStringLiteral("recent-calls.json"))};
    CallWindowView view;
    LinuxCallProvider provider{runLoop, route, ringTone, recentCalls, view};
    PulseAudioSession audioSession;
    MediaAudioPlayerFactory players{&route};
    FeedbackdHaptics haptics{QStringLiteral("com.calvento.Calvento")};
    ResourceBundle bundle{folder.filePath(QStringLiteral("cache"))};
    FakeFileAccess fileAccess;
    FakeCallManager engine{FakeCallManager::Services{runLoop, application, center, bus, provider,
                                                     provider, audioSession, players, haptics,
                                                     bundle, fileAccess}};

    // Clicks at the button's centre in scene coordinates, so the press goes through the window as
    // a user's would. A failing QVERIFY here returns from this helper only, not from the test
    // slot.
    void clickAnswer()
    {
        QQuickWindow *window = view.window();
        auto *button = window->findChild<QQuickItem *>(QStringLiteral("answerButton"));
        QVERIFY(button);
        const QPointF centre =
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    }

    void waitForRinging()
    {
        // Polls on the real clock until the window is shown, then waits for it to be exposed so
        // that later clicks land on a drawn window.
        QTRY_VERIFY_WITH_TIMEOUT(view.window() && view.window()->isVisible(), ringTimeoutMs);
        QVERIFY(QTest::qWaitForWindowExposed(view.window()));
        QCOMPARE(engine.callState().kind(), CallState::Kind::Ringing);
    }
};

// What the sound server is playing now, as its command-line client lists it.
QString soundServerStreams()
{
    // waitForFinished waits up to Qt's default of 30 seconds. If pactl fails, the output is empty
    // and the caller's QTRY check simply polls again.
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    pactl.waitForFinished();
    return QString::fromUtf8(pactl.readAllStandardOutput());
}

} // namespace

class TestCallEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // No audio output means no sound server to play into, so the whole class is skipped rather
        // than failing.
        if (QMediaDevices::audioOutputs().isEmpty()) {
            QSKIP("no audio server: run under scripts/with-services");
        }
    }

    void scheduledCallRingsIsAnsweredPlaysAndEndsByItself()
    {
        RealBackends app;
        const Caller mom = Caller::defaultCallers().at(0);
        const QUrl recording =
            QUrl::fromLocalFile(QStringLiteral(CALVENTO_CALL_TEST_DATA "/tone.mp3"));
        // The recording is a local test file, and the call is due one second after scheduling.
        app.engine.scheduleCall(mom, recording, std::nullopt, 1.0);

        app.waitForRinging();
        QVERIFY(app.ringTone.isRinging());
        // The stream check runs only where pactl is installed. QTRY polls because the stream can
        // appear a moment after ringing starts.
        if (!QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
            // The ring tone is really playing, as a phone stream.
            QTRY_VERIFY(soundServerStreams().contains(QStringLiteral("media.role = \"phone\"")));
        }
        app.clickAnswer();

        // No input is given after the answer: the call must go idle on its own once the recording
        // has finished.
        QTRY_COMPARE_WITH_TIMEOUT(app.engine.callState().kind(), CallState::Kind::Idle,
                                  endTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!app.view.window()->isVisible(), endTimeoutMs);
        // Waiting for the last expected line first keeps the ordered check below from reading a
        // log that is still growing.
        QTRY_VERIFY(
            app.log.lines().contains(QStringLiteral("🔊 Audio session deactivated by CallKit")));

        const QStringList lines = app.log.lines();
        const QStringList expected{
            QStringLiteral("📱 CallKit will show: Mom"),
            QStringLiteral("✅ Incoming call reported successfully"),
            QStringLiteral("☎️ Call answered"),
            QStringLiteral("🔊 Audio session activated by CallKit"),
            QStringLiteral("🔊 Audio playback started (will auto-end when finished)"),
            QStringLiteral("🎵 Audio finished playing naturally - auto-ending call"),
            QStringLiteral("☎️ Call ended"),
            QStringLiteral("🔊 Audio session deactivated by CallKit"),
        };
        // Each line is searched from just after the previous match, so the lines must appear in
        // this order but others may come between them. Example: if the answer line sits at index
        // 4, the search for the next line starts at 5.
        qsizetype from = 0;
        for (const QString &line : expected) {
            const qsizetype at = lines.indexOf(line, from);
            QVERIFY2(at >= 0, qPrintable(line + QStringLiteral("\n  in:\n") + lines.join(u'\n')));
            from = at + 1;
        }
        // Exactly one entry is stored, marked answered and named after the caller.
        const auto entries = app.recentCalls.entries();
        QCOMPARE(entries.size(), 1);
        QVERIFY(entries[0].answered);
        QCOMPARE(entries[0].name, QStringLiteral("Mom"));
    }

    void callersOwnRecordingPlaysUntilTheUserEnds()
    {
        RealBackends app;
        // Caller 1 is scheduled with no recording URL, so whatever plays comes from the caller's
        // own entry.
        app.engine.scheduleCall(Caller::defaultCallers().at(1), std::nullopt, std::nullopt, 1.0);
        app.waitForRinging();
        // Before the answer, the log already names that caller's recording as prepared.
        QVERIFY(app.log.lines().contains(QStringLiteral(
            "✅ Audio prepared: conversation_doctor.mp3 (will auto-end after playback)")));
        app.clickAnswer();
        // Waits for playback to be running, so that the End click below interrupts a recording
        // that is still playing.
        QTRY_VERIFY_WITH_TIMEOUT(app.engine.audioPlayer() && app.engine.audioPlayer()->isPlaying(),
                                 endTimeoutMs);

        auto *end = app.view.window()->findChild<QQuickItem *>(QStringLiteral("endButton"));
        QVERIFY(end);
        const QPointF centre = end->mapToScene(QPointF(end->width() / 2, end->height() / 2));
        QTest::mouseClick(app.view.window(), Qt::LeftButton, {}, centre.toPoint());
        QTRY_COMPARE_WITH_TIMEOUT(app.engine.callState().kind(), CallState::Kind::Idle,
                                  endTimeoutMs);
        // Ending by hand also lets the engine's player go; the engine then reports it as null.
        QTRY_VERIFY(!app.engine.audioPlayer());
    }
};

int main(int argc, char **argv)
{
    // Chosen before any audio object exists, so the first player is built on the FFmpeg backend.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // As the application does at start-up: the role is fixed before any sound is made.
    PulseAudioSession().setCategory(AudioSession::Category::PlayAndRecord,
                                    AudioSession::Mode::VoiceChat, 0);
    // Set before the application object is created.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    TestCallEndToEnd test;
    // The test result is handed to exitAfterAudioTests rather than returned from main.
    exitAfterAudioTests(QTest::qExec(&test, argc, argv));
}

#include "tst_callendtoend.moc"
