// Requests on org.freedesktop.Application, built from the input: the first piece picks the method
// and the parameter's shape, the second is the action name, the rest are "key=value" options or
// URLs. A refused request reaches nothing; an accepted one reaches the app once, with exactly the
// values it carried.
#include "fuzzcheck.h"

#include "app/launcher/applicationrequesthandler.h"
#include "app/launcher/applicationservice.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusVariant>

namespace {

// Counts every call that reaches the app and keeps what open and triggerFakeCall received, so the
// checks can tell refused requests from accepted ones.
struct RecordingHandler final : ApplicationRequestHandler {
    int calls = 0;
    QStringList opened;
    std::optional<std::pair<ContactOption, DelayOption>> triggered;
    void activate() override { ++calls; }
    void open(const QStringList &urls) override
    {
        ++calls;
        opened = urls;
    }
    void triggerFakeCall(ContactOption contact, DelayOption delay) override
    {
        ++calls;
        triggered = {contact, delay};
    }
    void immediateEmergencyCall() override { ++calls; }
    void cancelScheduledCall() override { ++calls; }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // One application object for the whole run; static, so it outlives every input.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The split always yields at least one piece, so takeFirst has something to take even for
    // empty input.
    QStringList pieces = fuzzPieces(data, size);
    const QString selector = pieces.takeFirst();
    // The first UTF-16 unit picks everything. Its value modulo 3 picks the method, and bits 8, 16,
    // 32 and 64 shape the parameter. For example, 104 gives 104 % 3 = 2 for ActivateAction, with
    // integer option values, a bare map and a trailing action string.
    const int shape = selector.isEmpty() ? 0 : selector.at(0).unicode();
    QObject host;
    // Fresh per input, so calls starts at zero for each check.
    RecordingHandler handler;
    auto *service = new ApplicationService(&host, &handler);
    const QDBusMessage message;

    switch (shape % 3) {
    case 0:
        service->Activate({}, message);
        FUZZ_CHECK(handler.calls == 1);
        return 0;
    case 1:
        service->Open(pieces, {}, message);
        // Open may be refused, but when it is accepted, the URLs must arrive unchanged and in
        // order.
        FUZZ_CHECK(handler.calls <= 1);
        if (handler.calls == 1) {
            FUZZ_CHECK(handler.opened == pieces);
        }
        return 0;
    default:
        break;
    }

    const QString action = pieces.isEmpty() ? QString() : pieces.takeFirst();
    QVariantMap options;
    for (const QString &piece : pieces) {
        // Split at the first '='. A piece without one becomes a key with an empty value, and a
        // repeated key keeps the last value, since insert replaces it.
        const qsizetype equals = piece.indexOf(QLatin1Char('='));
        const QString key = equals < 0 ? piece : piece.left(equals);
        const QString value = equals < 0 ? QString() : piece.mid(equals + 1);
        // Values arrive wrapped in variants, and sometimes of the wrong type.
        if (shape & 8) {
            // Bit 8 stores the value's length as a plain int instead of a wrapped string, a
            // wrongly typed option.
            options.insert(key, value.size());
        } else {
            options.insert(key, QVariant::fromValue(QDBusVariant(value)));
        }
    }
    QVariantList parameter;
    // Bit 16 wraps the map in a variant, bit 32 (when 16 is clear) passes it bare, and with
    // neither bit there is no options entry. Bit 64 then adds an extra string entry.
    if (shape & 16) {
        parameter << QVariant::fromValue(QDBusVariant(options));
    } else if (shape & 32) {
        parameter << options;
    }
    if (shape & 64) {
        parameter << QVariant(action);
    }
    service->ActivateAction(action, parameter, {}, message);

    // No request may reach the app more than once.
    FUZZ_CHECK(handler.calls <= 1);
    // Only a trigger is recorded in detail; any other outcome has nothing more to check.
    if (!handler.triggered) {
        return 0;
    }
    // A trigger must have come from the trigger action with at most one parameter entry.
    FUZZ_CHECK(action == ApplicationService::triggerAction);
    FUZZ_CHECK(parameter.size() <= 1);
    // The options are compared only when they were the single parameter. Each key must be contact
    // or delay, and the handler must have received that exact text.
    for (auto it = options.cbegin(); parameter.size() == 1 && it != options.cend(); ++it) {
        const QString text = it.value().value<QDBusVariant>().variant().toString();
        if (it.key() == QLatin1String("contact")) {
            FUZZ_CHECK(handler.triggered->first.rawValue() == text);
        } else {
            FUZZ_CHECK(it.key() == QLatin1String("delay"));
            FUZZ_CHECK(handler.triggered->second.rawValue() == text);
        }
    }
    return 0;
}
