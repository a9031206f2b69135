// With no screen at all (here: no GUI application) a reported call cannot be shown: the report
// fails, and the engine ends the call instead of believing it rings.
#include "enginefixture.h"

#include "platform/linux/call/callaudioroute.h"
#include "platform/linux/call/linuxcallprovider.h"
#include "platform/linux/call/recentcalls.h"
#include "platform/linux/call/ringtone.h"
#include "screens/call/callwindowview.h"

#include <QTemporaryDir>
#include <QTest>

class TestCallProviderNoScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reportFailsAndTheEngineEndsTheCall()
    {
        EngineFixture f;
        QTemporaryDir folder;
        CallAudioRoute route;
        RingTone ringTone;
        RecentCalls recentCalls(folder.filePath(QStringLiteral("recent-calls.json")));
        CallWindowView view;
        LinuxCallProvider provider(f.runLoop, route, ringTone, recentCalls, view);
        FakeCallManager engine(FakeCallManager::Services{
            f.runLoop, f.application, f.center, f.bus, provider, provider, f.audioSession,
            f.players, f.haptics, f.bundle, f.fileAccess});
        engine.scheduleCall(Caller::defaultCallers().at(0), std::nullopt, std::nullopt, 1.0);
        f.log.clear();

        f.runLoop.advance(1.0);

        QVERIFY(f.log.lines().contains(
            QStringLiteral("❌ Failed to report incoming call: No screen to show the call on")));
        QCOMPARE(engine.callState().kind(), CallState::Kind::Idle);
        QVERIFY(!engine.hasVibrationTimer());
        QVERIFY(!view.window());
        QVERIFY(!ringTone.isRinging());
        // Nor is the sound server touched for a call that cannot ring: Qt's audio output left
        // running in a program without a GUI could hold its exit.
        QVERIFY(!ringTone.isPrepared());
        QCOMPARE(recentCalls.entries().size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestCallProviderNoScreen)

#include "tst_callprovidernoscreen.moc"
