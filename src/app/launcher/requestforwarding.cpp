/*
 * Runs the command side of a request. `answerLocally` parses the arguments and answers help,
 * version, shortcuts and usage errors itself; anything else stays in `request` for the caller.
 * `forward` maps each remaining kind onto one call of ApplicationRequests. It turns the app's
 * refusal into a line on stderr and exit status 1.
 */
#include "requestforwarding.h"

#include "applicationrequests.h"
#include "applicationservice.h"

#include "intents/calventoshortcuts.h"

#include <QDir>
#include <QVariantMap>

#include <variant>

namespace RequestForwarding {

bool isAction(const LaunchRequest &request)
{
    using Kind = LaunchRequest::Kind;
    // Start, Help, Version and Shortcuts are not actions. A running app only gets a plain activate
    // call for Start, and the others are answered locally.
    return request.kind == Kind::Trigger || request.kind == Kind::Emergency ||
           request.kind == Kind::Cancel || request.kind == Kind::OpenUrl;
}

int forward(const ApplicationRequests &client, const LaunchRequest &request)
{
    using Kind = LaunchRequest::Kind;
    std::optional<QString> error;
    switch (request.kind) {
    case Kind::Trigger: {
        // Only the options given go into the map. With none, the parameter list is empty and the
        // app applies the shortcut's defaults.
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
        // Start and any other kind land here. With --background the running app is left as it is,
        // and the command succeeds.
        error = request.background ? std::nullopt : client.activate();
        break;
    }
    if (error) {
        print(stderr, QString::fromLatin1(ApplicationBus::refusedMessage) + *error);
        return 1;
    }
    return 0;
}

void print(FILE *stream, const QString &text)
{
    // qPrintable converts with the local 8-bit encoding. The flush makes the line appear at once,
    // even when the stream is piped.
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

QString backgroundLogPath()
{
    // A relative XDG_STATE_HOME is invalid and ignored, as the XDG base directory rules say.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset variable is empty, so it also falls back to ~/.local/state.
    if (!QDir::isAbsolutePath(state)) {
        state = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return state + QStringLiteral("/calvento/calvento.log");
}

std::optional<int> answerLocally(int argc, char *argv[], const QString &version,
                                 LaunchRequest &request)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        // Starts at 1 to skip the program name, and decodes the bytes with the locale's encoding.
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const auto parsed = CommandLine::parse(arguments);
    if (const auto *error = std::get_if<UsageError>(&parsed)) {
        print(stderr, error->message);
        return CommandLine::usageExitCode;
    }
    // Written before the switch, so the caller sees the parsed kind whenever nothing is answered
    // here.
    request = std::get<LaunchRequest>(parsed);
    switch (request.kind) {
    case LaunchRequest::Kind::Help:
        print(stdout, CommandLine::usage());
        return 0;
    case LaunchRequest::Kind::Version:
        print(stdout, QStringLiteral("calvento %1").arg(version));
        return 0;
    case LaunchRequest::Kind::Shortcuts:
        printShortcuts();
        return 0;
    default:
        return std::nullopt;
    }
}

} // namespace RequestForwarding
