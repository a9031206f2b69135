#include "appcontroller.h"
#include "localetranslator.h"
#include "platform.h"

#include "app/launcher/applicationclient.h"
#include "app/launcher/applicationservice.h"
#include "app/launcher/commandline.h"
#include "intents/calventoshortcuts.h"
#include "intents/triggerfakecallintent.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <variant>

namespace {

const QString appId = QStringLiteral("com.calvento.Calvento");
// Set for a process that a command started to run its request: it is the app, not a client.
const char *const launchedForRequestVariable = "CALVENTO_LAUNCHED_FOR_REQUEST";
// milliseconds a command waits for the app it started to take its name on the bus
constexpr int startTimeout = 15000;

void print(FILE *stream, const QString &text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stream);
    std::fflush(stream);
}

void printShortcuts()
{
    for (const AppShortcut &shortcut : CalventoShortcuts::appShortcuts()) {
        print(stdout, shortcut.shortTitle);
        for (const QString &phrase :
             CalventoShortcuts::phrases(shortcut, QStringLiteral("Calvento"))) {
            print(stdout, QStringLiteral("    \"%1\"").arg(phrase));
        }
    }
}

bool isAction(const LaunchRequest &request)
{
    using Kind = LaunchRequest::Kind;
    return request.kind == Kind::Trigger || request.kind == Kind::Emergency ||
           request.kind == Kind::Cancel || request.kind == Kind::OpenUrl;
}

// Hands the request to the running app; the exit status of the command.
int forward(const ApplicationClient &client, const LaunchRequest &request)
{
    using Kind = LaunchRequest::Kind;
    std::optional<QString> error;
    switch (request.kind) {
    case Kind::Trigger: {
        QVariantMap options;
        if (!request.contact.isEmpty()) {
            options.insert(QStringLiteral("contact"), request.contact);
        }
        if (!request.delay.isEmpty()) {
            options.insert(QStringLiteral("delay"), request.delay);
        }
        error = client.activateAction(ApplicationService::triggerAction,
                                      options.isEmpty() ? QVariantList() : QVariantList{options});
        break;
    }
    case Kind::Emergency:
        error = client.activateAction(ApplicationService::emergencyAction);
        break;
    case Kind::Cancel:
        error = client.activateAction(ApplicationService::cancelAction);
        break;
    case Kind::OpenUrl:
        error = client.open(request.url);
        break;
    default:
        error = request.background ? std::nullopt : client.activate();
        break;
    }
    if (error) {
        print(stderr,
              QStringLiteral("calvento: the running app refused the request: %1").arg(*error));
        return 1;
    }
    return 0;
}

// A command with no app to talk to starts one in the background that runs the request itself,
// and returns once that app is on the bus.
int startAppFor(const QStringList &arguments, const ApplicationClient &client)
{
    QProcess process;
    process.setProgram(QCoreApplication::applicationFilePath());
    process.setArguments(QStringList{QStringLiteral("--background")} + arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(launchedForRequestVariable), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        print(stderr,
              QStringLiteral("calvento: could not start Calvento: %1").arg(process.errorString()));
        return 1;
    }
    const QDeadlineTimer deadline(startTimeout);
    while (!deadline.hasExpired()) {
        if (client.isAppRunning()) {
            return 0;
        }
        QThread::msleep(50);
    }
    print(stderr,
          QStringLiteral("calvento: Calvento did not come up on the session bus within %1 s")
              .arg(startTimeout / 1000));
    return 1;
}

// Runs this process as the app. `request` is run at launch, as the action it was started for.
int runApp(int argc, char *argv[], const LaunchRequest &request)
{
    // A background app may outlive the terminal or pipe that started it: a closed output must
    // not end it while a call is on its way.
    std::signal(SIGPIPE, SIG_IGN);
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
    QGuiApplication app(argc, argv);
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
            return forward(client, request);
        }
        Log::line(
            QStringLiteral("⚠️ Shortcuts and links cannot reach Calvento: %1").arg(busError));
    }

    Platform platform;
    AppController controller(platform);
    // Requests wait in the bus connection until the event loop runs, by which time they have
    // their handler.
    service->setHandler(&controller);

    const bool forAction = isAction(request);
    controller.launch(forAction);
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
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const auto parsed = CommandLine::parse(arguments);
    if (const auto *error = std::get_if<UsageError>(&parsed)) {
        print(stderr, error->message);
        return CommandLine::usageExitCode;
    }
    const LaunchRequest request = std::get<LaunchRequest>(parsed);
    switch (request.kind) {
    case LaunchRequest::Kind::Help:
        print(stdout, CommandLine::usage());
        return 0;
    case LaunchRequest::Kind::Version:
        print(stdout, QStringLiteral("calvento %1").arg(QStringLiteral(CALVENTO_VERSION)));
        return 0;
    case LaunchRequest::Kind::Shortcuts:
        printShortcuts();
        return 0;
    default:
        break;
    }

    // Starting the app, or a process started to run a request: this process is the app (a second
    // instance finds the name taken and hands its request over instead).
    if (!isAction(request) || qEnvironmentVariableIsSet(launchedForRequestVariable)) {
        qunsetenv(launchedForRequestVariable);
        return runApp(argc, argv, request);
    }

    // A shortcut action or a link from the command line: a client of the running app.
    QCoreApplication client(argc, argv);
    const ApplicationClient app(QDBusConnection::sessionBus());
    if (app.isAppRunning()) {
        return forward(app, request);
    }
    if (request.kind == LaunchRequest::Kind::Cancel) {
        print(stdout, QStringLiteral("Calvento is not running: no call is scheduled."));
        return 0;
    }
    if (!QDBusConnection::sessionBus().isConnected()) {
        print(stderr, QStringLiteral("calvento: no session bus to reach Calvento on"));
        return 1;
    }
    return startAppFor(arguments, app);
}
