// `calvento-command`: the command's full reading of its arguments, run by `calvento` for all it
// does not hand to a running app itself (help, mistakes, links, starting the app). Qt Core and
// libdbus only. Run as `calvento-command APP_PROGRAM ARGUMENTS...`, where APP_PROGRAM is the app
// that `calvento` found beside itself.
#include "app/launcher/commandline.h"
#include "app/launcher/requestforwarding.h"
#include "app/launcher/sessionbusclient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <unistd.h>

#include <cstdio>

#include <variant>

namespace {

using RequestForwarding::print;

// milliseconds a command waits for the app it started to take its name on the bus
constexpr int startTimeout = 15000;

// The app program that `calvento` names.
QString &appProgram()
{
    static QString program;
    return program;
}

// Opens the log of a background app afresh, readable by the user only: it names callers.
bool resetLog(const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QFile log(path);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return log.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// With no app to talk to, starts one in the background that runs the request itself, and
// returns once that app is on the bus. The app keeps none of this command's terminal or pipes:
// a caller that reads the command's output to its end must not wait for the app.
int startAppFor(const QStringList &arguments, const ApplicationRequests &client)
{
    QProcess process;
    process.setProgram(appProgram());
    process.setArguments(QStringList{QStringLiteral("--background")} + arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    const QString logPath = RequestForwarding::backgroundLogPath();
    if (resetLog(logPath)) {
        // Both appending, so that the two streams interleave instead of overwriting each other.
        process.setStandardOutputFile(logPath, QIODevice::Append);
        process.setStandardErrorFile(logPath, QIODevice::Append);
    } else {
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
    }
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

// This process becomes the app, with the terminal it was started from.
int becomeApp(char *argv[])
{
    const QByteArray program = QFile::encodeName(appProgram());
    ::execv(program.constData(), argv);
    print(stderr,
          QStringLiteral("calvento: could not start Calvento: %1 cannot be run").arg(appProgram()));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fputs("calvento-command: run by calvento, which names the app program first\n",
                   stderr);
        return CommandLine::usageExitCode;
    }
    appProgram() = QFile::decodeName(argv[1]);
    // From here on the arguments are the command's own, after its name.
    argv[1] = argv[0];
    ++argv;
    --argc;

    LaunchRequest request;
    if (const auto status = RequestForwarding::answerLocally(
            argc, argv, QStringLiteral(CALVENTO_VERSION), request)) {
        return *status;
    }

    QCoreApplication command(argc, argv);
    const SessionBusClient app;
    if (app.isAppRunning()) {
        return RequestForwarding::forward(app, request);
    }
    if (!RequestForwarding::isAction(request)) {
        return becomeApp(argv);
    }
    if (request.kind == LaunchRequest::Kind::Cancel) {
        print(stdout, QStringLiteral("Calvento is not running: no call is scheduled."));
        return 0;
    }
    if (!app.isConnected()) {
        print(stderr, QStringLiteral("calvento: no session bus to reach Calvento on"));
        return 1;
    }
    return startAppFor(QCoreApplication::arguments().mid(1), app);
}
