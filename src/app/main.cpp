#include "appcontroller.h"
#include "localetranslator.h"
#include "platform.h"

#include "app/launcher/applicationclient.h"
#include "app/launcher/applicationservice.h"
#include "app/launcher/commandline.h"
#include "app/launcher/requestforwarding.h"
#include "intents/triggerfakecallintent.h"
#include "platform/log.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <variant>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

using RequestForwarding::print;

const QString appId = QStringLiteral("com.calvento.Calvento");

// Without a GPU, OpenGL is rasterised by the CPU (Mesa's llvmpipe), which compiles shaders at
// start and redraws every pixel of the window each frame of an animation. Qt Quick's software
// renderer starts without either and redraws only what changed, such as the countdown's ring.
// QT_QUICK_BACKEND still decides when it is set.
void chooseSceneGraphBackend()
{
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") ||
        !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE")) {
        return;
    }
    std::error_code error;
    bool gpu = false;
    for (const auto &entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        gpu = gpu || entry.path().filename().string().starts_with("renderD");
    }
    if (!gpu || qEnvironmentVariableIntValue("LIBGL_ALWAYS_SOFTWARE") != 0) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

// bytes: glibc's own starting threshold, above which an allocation is mapped on its own
constexpr int largeAllocationBytes = 128 * 1024;

// Every call starts two audio outputs (the ring tone's, then the recording's on a decoder thread
// made for that call) and each takes a 4 MiB buffer; the software renderer's layers take
// window-sized images. Once such a block is freed, glibc raises its mapping threshold above it
// and its trim threshold to twice that, so later ones come from the heaps: the main one and the
// arenas the decoder threads take in turn, where each call lands them a little elsewhere and
// the freed pages stay resident (about 20 KiB more a call). A fixed threshold keeps them mapped
// on their own, returned when freed. MALLOC_MMAP_THRESHOLD_ still decides when it is set.
void keepLargeAllocationsApart()
{
#if defined(__GLIBC__)
    if (qEnvironmentVariableIsEmpty("MALLOC_MMAP_THRESHOLD_")) {
        mallopt(M_MMAP_THRESHOLD, largeAllocationBytes);
    }
#endif
}

// Runs this process as the app. `request` is run at launch, as the action it was started for.
int runApp(int argc, char *argv[], const LaunchRequest &request)
{
    // A background app may outlive the terminal or pipe that started it: a closed output must
    // not end it while a call is on its way.
    std::signal(SIGPIPE, SIG_IGN);
    keepLargeAllocationsApart();
    // Scenes drawn on the main thread: when the X server goes away, Qt ends the process from
    // the main thread, and a render thread still drawing on the lost display crashed in that
    // teardown. The screens are light enough for one thread.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) {
        qputenv("QSG_RENDER_LOOP", "basic");
    }
    // Without a display Qt cannot start at all; the app still schedules and rings calls for the
    // commands that reach it over the bus.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        if (!request.background) {
            print(stdout, QStringLiteral("No display found: Calvento runs without a window; "
                                         "commands such as `calvento trigger` reach it."));
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The FFmpeg media backend plays mp3 and m4a; it must be chosen before the app object exists.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    }
    chooseSceneGraphBackend();
    QGuiApplication app(argc, argv);
    // The screens draw their own controls; the few stock ones (scroll bars, the consent
    // dialog's frame) take the plain style the tests and renders use, rather than a desktop
    // style whose plugins would load before the first frame. QT_QUICK_CONTROLS_STYLE still
    // decides when it is set.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE")) {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
    }
    QGuiApplication::setApplicationName(QStringLiteral("calvento"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Calvento"));
    QGuiApplication::setApplicationVersion(QStringLiteral(CALVENTO_VERSION));
    QGuiApplication::setDesktopFileName(appId);
    LocaleTranslator translator;
    translator.install();
    // A scheduled call must still ring after the window is closed.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // The name first: a second instance hands its request over before it starts anything.
    QObject serviceHost;
    auto *service = new ApplicationService(&serviceHost);
    QString busError;
    if (!service->publish(QDBusConnection::sessionBus(), &busError)) {
        const ApplicationClient client(QDBusConnection::sessionBus());
        if (client.isAppRunning()) {
            return RequestForwarding::forward(client, request);
        }
        Log::line(
            QStringLiteral("⚠️ Shortcuts and links cannot reach Calvento: %1").arg(busError));
    }

    Platform platform;
    AppController controller(platform);
    // Requests wait in the bus connection until the event loop runs, by which time they have
    // their handler.
    service->setHandler(&controller);

    const bool forAction = RequestForwarding::isAction(request);
    controller.launch(forAction);
    // Started for a shortcut, a link or by D-Bus activation: nobody waits for this app once its
    // calls are done. A plain `calvento --background` stays.
    if (forAction || qEnvironmentVariableIsSet("DBUS_STARTER_BUS_TYPE")) {
        controller.leaveWhenDone();
    }
    if (!request.background) {
        controller.loadWindow(true);
    }
    using Kind = LaunchRequest::Kind;
    switch (request.kind) {
    case Kind::Trigger:
        controller.triggerFakeCall(
            request.contact.isEmpty() ? TriggerFakeCallIntent().contact
                                      : *ContactOption::fromRawValue(request.contact),
            request.delay.isEmpty() ? TriggerFakeCallIntent().delay
                                    : *DelayOption::fromRawValue(request.delay));
        break;
    case Kind::Emergency:
        controller.immediateEmergencyCall();
        break;
    case Kind::Cancel:
        controller.cancelScheduledCall();
        break;
    case Kind::OpenUrl:
        controller.open({request.url});
        break;
    default:
        break;
    }
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    LaunchRequest request;
    if (const auto status = RequestForwarding::answerLocally(
            argc, argv, QStringLiteral(CALVENTO_VERSION), request)) {
        return *status;
    }

    // This program is the app; `calvento` hands requests to it, or starts it to run one.
    return runApp(argc, argv, request);
}
