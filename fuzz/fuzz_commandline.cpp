// The command line (arguments cut at NUL bytes): every input is either a request whose values
// are allowed ones, and which reads back the same from its own command line, or a usage error
// with a message. What the command's quick reading takes, the full reading takes alike.
#include "fuzzcheck.h"

#include "app/launcher/commandline.h"
#include "app/launcher/quickrequest.h"
#include "intents/contactoption.h"
#include "intents/delayoption.h"

#include <QMap>

#include <vector>

namespace {

// Builds a command line that the full reading should turn back into `request`. `--background` goes
// first, then the kind's own words. For Help and Version only the flag is returned, so background
// and the other fields are lost, and the target compares only the kind for those.
QStringList argumentsFor(const LaunchRequest &request)
{
    using Kind = LaunchRequest::Kind;
    QStringList arguments;
    if (request.background) {
        arguments << QStringLiteral("--background");
    }
    switch (request.kind) {
    case Kind::Start:
        break;
    case Kind::OpenUrl:
        arguments << request.url;
        break;
    case Kind::Trigger:
        arguments << QStringLiteral("trigger");
        if (!request.contact.isEmpty()) {
            // The contact is written joined with '=' and the delay as a separate argument, so the
            // round trip holds only if the full reading accepts both forms.
            arguments << QStringLiteral("--contact=") + request.contact;
        }
        if (!request.delay.isEmpty()) {
            arguments << QStringLiteral("--delay") << request.delay;
        }
        break;
    case Kind::Emergency:
        arguments << QStringLiteral("emergency");
        break;
    case Kind::Cancel:
        arguments << QStringLiteral("cancel");
        break;
    case Kind::Shortcuts:
        arguments << QStringLiteral("shortcuts");
        break;
    case Kind::Help:
        return {QStringLiteral("--help")};
    case Kind::Version:
        return {QStringLiteral("--version")};
    }
    return arguments;
}

// The quick reading of `arguments` agrees with `parsed`, or leaves them to the full reading.
bool quickReadingAgrees(const QStringList &arguments,
                        const std::variant<LaunchRequest, UsageError> &parsed)
{
    // Every UTF-8 copy is made before any pointer is taken. Pushing into `bytes` while filling
    // `argv` could reallocate the vector and leave earlier pointers dangling.
    std::vector<QByteArray> bytes;
    for (const QString &argument : arguments) {
        bytes.push_back(argument.toUtf8());
    }
    std::vector<const char *> argv;
    for (const QByteArray &argument : bytes) {
        argv.push_back(argument.constData());
    }
    const auto quick = QuickRequest::parse(argv);
    // When the quick reading declines, the full reading alone decides, and there is nothing to
    // compare.
    if (!quick) {
        return true;
    }
    // Null when the full reading gave a usage error. The conjunction below is then false, so a
    // quick reading of a command the full reading rejects fails the check.
    const auto *request = std::get_if<LaunchRequest>(&parsed);
    const auto same = [](const QString &full, std::string_view value) {
        return full.toUtf8() == QByteArrayView(value.data(), qsizetype(value.size()));
    };
    // Kinds not listed give an empty string from value(), so they agree only with an empty quick
    // action.
    static const QMap<LaunchRequest::Kind, QString> actions{
        {LaunchRequest::Kind::Trigger, QStringLiteral("trigger-fake-call")},
        {LaunchRequest::Kind::Emergency, QStringLiteral("immediate-emergency-call")},
        {LaunchRequest::Kind::Cancel, QStringLiteral("cancel-scheduled-call")}};
    // Agreement means the request is not in the background and the action, contact and delay match
    // byte for byte in UTF-8.
    return request && !request->background && same(actions.value(request->kind), quick->action) &&
           same(request->contact, quick->contact) && same(request->delay, quick->delay);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Splitting no bytes would still yield one empty piece, so an empty input is read as no
    // arguments at all.
    const QStringList arguments = size == 0 ? QStringList() : fuzzPieces(data, size);
    const auto parsed = CommandLine::parse(arguments);
    FUZZ_CHECK(quickReadingAgrees(arguments, parsed));
    if (const auto *error = std::get_if<UsageError>(&parsed)) {
        FUZZ_CHECK(error->message.startsWith(QStringLiteral("calvento: ")));
        return 0;
    }
    const auto &request = std::get<LaunchRequest>(parsed);
    // Any contact or delay the full reading keeps must be a raw value its option type accepts.
    FUZZ_CHECK(request.contact.isEmpty() || ContactOption::fromRawValue(request.contact));
    FUZZ_CHECK(request.delay.isEmpty() || DelayOption::fromRawValue(request.delay));
    // A URL is set exactly when the request is OpenUrl; for example, "trigger" must leave url
    // empty.
    FUZZ_CHECK((request.kind == LaunchRequest::Kind::OpenUrl) == !request.url.isEmpty());
    // The request's own command line must parse without error and give back the same request.
    const auto again = CommandLine::parse(argumentsFor(request));
    FUZZ_CHECK(std::holds_alternative<LaunchRequest>(again));
    const auto &reread = std::get<LaunchRequest>(again);
    if (request.kind == LaunchRequest::Kind::Help || request.kind == LaunchRequest::Kind::Version) {
        FUZZ_CHECK(reread.kind == request.kind);
    } else {
        FUZZ_CHECK(reread == request);
    }
    return 0;
}
