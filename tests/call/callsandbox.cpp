// Rings a call through the engine and the real Linux backends, for a person to try the window
// and the sound by hand (not run by ctest):
//   calvento_call_sandbox [CALLER_INDEX] [DELAY_SECONDS] [ANSWER_AFTER_SECONDS]
// With an answer time the call is answered for you; with CALVENTO_SHOTS_DIR set the window is
// saved there as it rings and once answered.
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
#include "platform/notificationbus.h"
#include "platform/usernotificationcenter.h"
#include "screens/call/callwindowview.h"

#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char **argv)
{
    // Set before the application object exists, so the Qt Multimedia backend chosen for the run is
    // FFmpeg.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Calvento"));
    // Closing the call window must not end the program; the program quits only through the idle
    // handler below.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QGuiApplication::arguments();
    // Arguments are read by position, and each missing one takes its default. A non-numeric index
    // becomes 0 through toInt. Example: "calvento_call_sandbox 1 5 3" rings caller 1 after 5
    // seconds and answers 3 seconds after ringing begins.
    const qsizetype index = arguments.size() > 1 ? arguments[1].toInt() : 0;
    const double delay = arguments.size() > 2 ? arguments[2].toDouble() : 2.0;
    // -1 means no automatic answer; any value of 0 or more is a delay in seconds counted from the
    // moment the call starts ringing.
    const double answerAfter = arguments.size() > 3 ? arguments[3].toDouble() : -1.0;
    const QString shots = qEnvironmentVariable("CALVENTO_SHOTS_DIR");
    const auto &callers = Caller::defaultCallers();
    // An index out of range exits with status 2 before any service is built. With three callers,
    // the message reads "0 to 2".
    if (index < 0 || index >= callers.size()) {
        std::fprintf(stderr, "caller index must be 0 to %lld\n",
                     static_cast<long long>(callers.size() - 1));
        return 2;
    }

    QtRunLoop runLoop;
    FakeApplication application;
    RecordingNotificationPresenter presenter;
    UserNotificationCenter center(runLoop, presenter);
    NotificationBus bus;
    CallAudioRoute route;
    RingTone ringTone;
    RecentCalls recentCalls;
    CallWindowView view;
    // The provider is passed twice to the engine below, filling two separate service slots.
    LinuxCallProvider provider(runLoop, route, ringTone, recentCalls, view);
    PulseAudioSession audioSession;
    MediaAudioPlayerFactory players(&route);
    FeedbackdHaptics haptics(QStringLiteral("com.calvento.Calvento"));
    ResourceBundle bundle;
    FakeFileAccess fileAccess;
    FakeCallManager engine(FakeCallManager::Services{runLoop, application, center, bus, provider,
                                                     provider, audioSession, players, haptics,
                                                     bundle, fileAccess});
    // Both handlers watch callStateChanged. This one is the only way the program ends, since
    // quitting on the last closed window is off.
    QObject::connect(&engine, &FakeCallManager::callStateChanged, &app, [&] {
        if (engine.callState().kind() == CallState::Kind::Idle) {
            // Leave time for the ended screen to close.
            runLoop.postAfter(LinuxCallProvider::closeDelay + 0.5, [] { QGuiApplication::quit(); });
        }
    });
    const auto shoot = [&](const QString &name) {
        // A picture is saved only when a folder was given and a window exists. A failed save is
        // ignored, so the sandbox keeps running.
        if (!shots.isEmpty() && view.window()) {
            view.window()->grabWindow().save(shots + QLatin1Char('/') + name);
        }
    };
    QObject::connect(&engine, &FakeCallManager::callStateChanged, &app, [&] {
        if (engine.callState().kind() == CallState::Kind::Ringing) {
            // The ringing picture is taken half a second after the state turns Ringing, which
            // leaves the window time to draw.
            runLoop.postAfter(0.5, [&] { shoot(QStringLiteral("sandbox-ringing.png")); });
            if (answerAfter >= 0) {
                // Answers by calling the screen's answer() directly, with no click on the window.
                runLoop.postAfter(answerAfter, [&] { view.screen()->answer(); });
            }
        } else if (engine.callState().kind() == CallState::Kind::Active) {
            // The in-call picture waits three seconds after the call becomes active, so the
            // in-call screen has settled.
            runLoop.postAfter(3.0, [&] { shoot(QStringLiteral("sandbox-in-call.png")); });
        }
    });
    // Neither optional argument is given; the delay is in seconds, counted on the real clock that
    // QtRunLoop follows.
    engine.scheduleCall(callers[index], std::nullopt, std::nullopt, delay);
    return QGuiApplication::exec();
}
