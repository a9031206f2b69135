// A URL handed to the app: only a text containing "emergency" schedules a call, exactly one and
// for the emergency caller; any other text changes nothing.
#include "fuzzcheck.h"

#include "shellfixture.h"

#include "app/calventoapp.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ShellFixture fixture;
    CalventoApp app({fixture.audioSession, fixture.notifications, fixture.trackingManager,
                     fixture.application, [&fixture] { return &fixture.engine(); }, nullptr});
    FakeCallManager &engine = fixture.engine();
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    const bool scheduled = app.openURL(text);
    FUZZ_CHECK(scheduled == text.contains(QStringLiteral("emergency")));
    if (scheduled) {
        FUZZ_CHECK(engine.pendingCalls().size() == 1);
        FUZZ_CHECK(engine.pendingCalls().first().caller.name ==
                   Caller::defaultCallers()[CalventoApp::emergencyCallerIndex].name);
    } else {
        FUZZ_CHECK(engine.pendingCalls().isEmpty());
        FUZZ_CHECK(fixture.pendingIdentifiers().isEmpty());
    }
    return 0;
}
