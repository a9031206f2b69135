/*
 * Checks how the engine finds, prepares, plays and releases a call's recording. This covers the
 * bundled file for the caller, a user-chosen file whose access is started when presented and
 * stopped at the end, a call for which no player could be made, and stray finish, stop and prepare
 * calls. Fakes record bundle lookups, file-access events and player state, and the tests compare
 * these with the log lines.
 */
#include "callfixture.h"

#include <QTest>

namespace {
// A local file with a space in its name; log lines and access events show only its file name.
const QUrl voiceMemo = QUrl::fromLocalFile(QStringLiteral("/home/me/Recordings/voice memo.m4a"));
}

class TestCallAudio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theBundledRecordingIsPreparedBeforeTheAnswer()
    {
        EngineFixture f;
        f.engine().scheduleCall(Caller::defaultCallers().first(), std::nullopt, std::nullopt, 0.0);
        f.runLoop.runPending();
        // Looked up once to get its player ready while the call waits, and again as it rings.
        QCOMPARE(f.bundle.lookups, QStringList(2, QStringLiteral("conversation_mom.mp3")));
        QVERIFY(
            f.log.lines().contains(QStringLiteral("📦 Using bundle audio: conversation_mom.mp3")));
        QVERIFY(f.log.lines().contains(QStringLiteral(
            "✅ Audio prepared: conversation_mom.mp3 (will auto-end after playback)")));
        FakeAudioPlayer *player = f.players.live();
        QVERIFY(player);
        // The player is set to play once at full volume, so its natural end can end the call.
        QCOMPARE(player->numberOfLoops, 0);
        QCOMPARE(player->volume, 1.0f);
        QVERIFY(player->prepared);
        QVERIFY(!player->isPlaying()); // playback waits for the audio session
    }

    void theUsersRecordingIsOpenedWithAccessAndReleasedAtTheEnd()
    {
        RingingFixture f(Caller::defaultCallers().at(2), voiceMemo);
        // A custom URL bypasses the bundle, so no lookup is made.
        QVERIFY(f.bundle.lookups.isEmpty());
        QCOMPARE(f.players.live()->url(), voiceMemo);
        QCOMPARE(f.fileAccess.events, QStringList{QStringLiteral("start voice memo.m4a")});
        f.answerAndActivate();
        f.players.live()->finish();
        f.runLoop.runPending();
        f.provider.deactivateAudioSession();
        f.runLoop.runPending();
        // Released once, while the engine still knew the file.
        QCOMPARE(f.fileAccess.events, QStringList({QStringLiteral("start voice memo.m4a"),
                                                   QStringLiteral("stop voice memo.m4a")}));
    }

    void withoutAPlayerTheCallWaitsForTheUser_data()
    {
        // Both caller 2's bundled file and the user's file are made unavailable, and the row picks
        // which one the call uses.
        QTest::addColumn<bool>("customRecording");
        QTest::addColumn<QStringList>("presentationLines");
        QTest::newRow("bundled recording missing")
            << false << QStringList{QStringLiteral("❌ Audio file not found: conversation_work")};
        QTest::newRow("user's recording deleted")
            << true
            << QStringList{QStringLiteral("📁 Using custom audio: voice memo.m4a"),
                           QStringLiteral("❌ Audio preparation error: The file could not be "
                                          "opened")};
    }
    void withoutAPlayerTheCallWaitsForTheUser()
    {
        QFETCH(bool, customRecording);
        QFETCH(QStringList, presentationLines);
        EngineFixture f;
        f.bundle.resources.removeAll(QStringLiteral("conversation_work.mp3"));
        f.players.unreadable << QStringLiteral("voice memo.m4a");
        f.engine().scheduleCall(Caller::defaultCallers().at(2),
                                customRecording ? std::optional(voiceMemo) : std::nullopt,
                                std::nullopt, 0.0);
        f.runLoop.runPending();
        const QStringList lines = f.log.take();
        // The search starts at index 5, and the expected lines are the ones right after the match.
        const auto from = lines.indexOf(QStringLiteral("🧹 Notifications cleared"), 5);
        QCOMPARE(lines.mid(from + 1, presentationLines.size()), presentationLines);
        QVERIFY(!f.engine().audioPlayer());

        const QUuid id = f.provider.reports.last().callUUID;
        f.provider.answer(id);
        f.runLoop.runPending();
        f.provider.activateAudioSession();
        f.runLoop.runPending();
        QCOMPARE(f.log.take(), QStringList({QStringLiteral("☎️ Call answered"),
                                            QStringLiteral("🔊 Audio session activated by CallKit"),
                                            QStringLiteral("❌ Audio player not prepared")}));
        // With no player, nothing ends the call: ten minutes later it is still active and no end
        // transaction was made.
        f.runLoop.advance(600.0);
        QCOMPARE(f.engine().callState(), CallState::active(id));
        QVERIFY(f.controller.transactions.isEmpty());
    }

    void playbackEndingAfterTheCallDoesNothing()
    {
        RingingFixture f;
        f.answerAndActivate();
        FakeAudioPlayer *player = f.players.live();
        // handleCallEnded drops the player. A finish delivered afterwards with the old pointer
        // must not request an end.
        f.engine().handleCallEnded(f.callId());
        QVERIFY(!f.players.live()); // the player went with the call
        // A finish that was already on its way when the call ended.
        f.engine().audioPlayerDidFinishPlaying(player, true);
        f.runLoop.runPending();
        QVERIFY(f.controller.transactions.isEmpty());
    }

    void decodeErrorWithoutTextStillEndsTheCall()
    {
        RingingFixture f;
        f.answerAndActivate();
        // A decode error with no message logs nothing at once; the call ends in the queued work.
        f.players.live()->failDecoding(std::nullopt);
        QVERIFY(f.log.lines().isEmpty());
        f.runLoop.runPending();
        QCOMPARE(f.controller.transactions.size(), 1);
        QVERIFY(f.isIdleAfterCall());
    }

    void stopAlwaysLogs()
    {
        EngineFixture f;
        f.engine();
        f.log.clear();
        // stopAudio logs even when nothing is playing.
        f.engine().stopAudio();
        QCOMPARE(f.log.take(), QStringList{QStringLiteral("🔇 Audio playback stopped")});
    }

    void noCallerNoAudio()
    {
        EngineFixture f;
        f.engine();
        f.log.clear();
        // With no current caller, prepareAudio logs an error and creates no player.
        f.engine().prepareAudio();
        QCOMPARE(f.log.take(), QStringList{QStringLiteral("❌ No caller info for audio")});
        QVERIFY(f.players.players.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCallAudio)
#include "tst_callaudio.moc"
