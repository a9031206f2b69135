// The command line (arguments cut at NUL bytes): every input is either a request whose values
// are allowed ones, and which reads back the same from its own command line, or a usage error
// with a message.
#include "fuzzcheck.h"

#include "app/launcher/commandline.h"
#include "intents/contactoption.h"
#include "intents/delayoption.h"

namespace {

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

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList arguments = size == 0 ? QStringList() : fuzzPieces(data, size);
    const auto parsed = CommandLine::parse(arguments);
    if (const auto *error = std::get_if<UsageError>(&parsed)) {
        FUZZ_CHECK(error->message.startsWith(QStringLiteral("calvento: ")));
        return 0;
    }
    const auto &request = std::get<LaunchRequest>(parsed);
    FUZZ_CHECK(request.contact.isEmpty() || ContactOption::fromRawValue(request.contact));
    FUZZ_CHECK(request.delay.isEmpty() || DelayOption::fromRawValue(request.delay));
    FUZZ_CHECK((request.kind == LaunchRequest::Kind::OpenUrl) == !request.url.isEmpty());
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
