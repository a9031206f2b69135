/*
 * Turns the words after the program name into one LaunchRequest, or into a UsageError whose
 * message is printed as is. `parse` first looks for --help and --version anywhere, then walks the
 * words. --background may come before the command, and the first other word picks the command.
 * `trigger` hands the rest to `parseTrigger`, which reads its two options through `optionValue`.
 * Any other word must be a URL with a scheme, and it must be the last word. Contact and delay
 * values are checked against the options' raw values but kept as typed.
 */
#include "commandline.h"

#include "intents/contactoption.h"
#include "intents/delayoption.h"

#include <QUrl>

namespace {

UsageError unknownValue(const QString &option, const QString &value, const QStringList &allowed)
{
    return {QStringLiteral("calvento: unknown %1 \"%2\"; use one of: %3")
                .arg(option, value, allowed.join(QStringLiteral(", ")))};
}

// "--name value" or "--name=value"; advances `i` past what it took.
std::variant<QString, UsageError> optionValue(const QStringList &arguments, qsizetype &i,
                                              const QString &name)
{
    // With "--contact=x" the value follows the '='. With "--contact x" it is the next word, taken
    // as is even if it starts with '-'. `i` then points at that word, so the caller's ++i moves
    // past both.
    const QString &argument = arguments.at(i);
    if (argument.startsWith(name + QLatin1Char('='))) {
        return argument.mid(name.size() + 1);
    }
    if (i + 1 >= arguments.size()) {
        return UsageError{QStringLiteral("calvento: %1 needs a value").arg(name)};
    }
    return arguments.at(++i);
}

std::variant<LaunchRequest, UsageError> parseTrigger(const QStringList &arguments, qsizetype i,
                                                     LaunchRequest request)
{
    request.kind = LaunchRequest::Kind::Trigger;
    // Every word after trigger must be one of the two options. A later one overwrites an earlier
    // one, so "--delay a --delay b" keeps b when both are known.
    for (; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Only the exact name, or the name followed by '=', counts, so "--contactX" is an unknown
        // option.
        const bool isContact = argument == QLatin1String("--contact") ||
                               argument.startsWith(QLatin1String("--contact="));
        const bool isDelay =
            argument == QLatin1String("--delay") || argument.startsWith(QLatin1String("--delay="));
        if (!isContact && !isDelay) {
            return UsageError{
                QStringLiteral("calvento: unknown option \"%1\" for trigger; use --contact and "
                               "--delay")
                    .arg(argument)};
        }
        const auto value = optionValue(
            arguments, i, isContact ? QStringLiteral("--contact") : QStringLiteral("--delay"));
        if (const auto *error = std::get_if<UsageError>(&value)) {
            return *error;
        }
        const QString text = std::get<QString>(value);
        if (isContact) {
            if (!ContactOption::fromRawValue(text)) {
                return unknownValue(QStringLiteral("contact"), text, ContactOption::allRawValues());
            }
            request.contact = text;
        } else {
            if (!DelayOption::fromRawValue(text)) {
                return unknownValue(QStringLiteral("delay"), text, DelayOption::allRawValues());
            }
            request.delay = text;
        }
    }
    return request;
}

} // namespace

std::variant<LaunchRequest, UsageError> CommandLine::parse(const QStringList &arguments)
{
    LaunchRequest request;
    // Asking for help is never an error, wherever it stands.
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        request.kind = LaunchRequest::Kind::Help;
        return request;
    }
    // Help wins over --version, and both win over any error in the other words, so "foo --version"
    // prints the version.
    if (arguments.contains(QLatin1String("--version"))) {
        request.kind = LaunchRequest::Kind::Version;
        return request;
    }
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--background")) {
            request.background = true;
            continue;
        }
        if (argument.startsWith(QLatin1Char('-'))) {
            return UsageError{
                QStringLiteral("calvento: unknown option \"%1\"\n%2").arg(argument, usage())};
        }
        // A command must be the last word, except trigger, whose options follow it. "emergency
        // --background" is refused; "--background emergency" is not.
        const bool last = i + 1 == arguments.size();
        if (argument == QLatin1String("trigger")) {
            return parseTrigger(arguments, i + 1, request);
        }
        const auto single =
            [&](LaunchRequest::Kind kind) -> std::variant<LaunchRequest, UsageError> {
            if (!last) {
                return UsageError{QStringLiteral("calvento: %1 takes no arguments").arg(argument)};
            }
            request.kind = kind;
            return request;
        };
        if (argument == QLatin1String("emergency")) {
            return single(LaunchRequest::Kind::Emergency);
        }
        if (argument == QLatin1String("cancel")) {
            return single(LaunchRequest::Kind::Cancel);
        }
        if (argument == QLatin1String("shortcuts")) {
            return single(LaunchRequest::Kind::Shortcuts);
        }
        // Anything else must be a URL with a scheme, as a link or the desktop hands it over.
        const QUrl url(argument, QUrl::StrictMode);
        if (!url.isValid() || url.scheme().isEmpty() || !last) {
            return UsageError{
                QStringLiteral("calvento: unknown command \"%1\"\n%2").arg(argument, usage())};
        }
        request.kind = LaunchRequest::Kind::OpenUrl;
        request.url = argument;
        return request;
    }
    // Reached with no words, or with only --background, so the kind stays Start.
    return request;
}

QString CommandLine::usage()
{
    // The allowed contact and delay values come from the option types, so the text follows them
    // when values are added.
    return QStringLiteral(
               "Usage:\n"
               "  calvento [--background]      start Calvento, or bring it forward\n"
               "  calvento URL                 hand a link to Calvento (calvento://emergency)\n"
               "  calvento trigger [--contact CONTACT] [--delay DELAY]\n"
               "                               schedule a fake call\n"
               "  calvento emergency           an emergency call in a few seconds\n"
               "  calvento cancel              cancel the scheduled call\n"
               "  calvento shortcuts           list the ready-made shortcuts\n"
               "  calvento --help | --version\n"
               "CONTACT: %1\n"
               "DELAY:   %2")
        .arg(ContactOption::allRawValues().join(QStringLiteral(", ")),
             DelayOption::allRawValues().join(QStringLiteral(", ")));
}
