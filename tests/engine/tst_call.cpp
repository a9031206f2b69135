/*
 * Drives the call engine through a call's life and checks the provider's reports and action
 * outcomes, the log lines, the engine's state, and any timers and players left behind. The stages
 * covered are presenting the call, ringing with repeated vibration, answering, playing the
 * recording once the audio session is active, and every way of ending. Most tests start from
 * RingingFixture, which has already presented one call and cleared the log. The others build on
 * EngineFixture and schedule the call themselves. Queued work runs only when a test calls
 * runPending or advance on the fake run loop, so each step shows what happens at once and what
 * waits.
 */
#include "callfixture.h"

#include <QSignalSpy>
#include <QTest>

class TestCall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reportCarriesTheCaller()
    {
        RingingFixture f(Caller::defaultCallers().at(1));
        const CallUpdate &update = f.provider.reports.first().update;
        // Caller 1 of the default list is reported with a phone-number handle, this name and its
        // relationship text, and the call advertises no video, holding, grouping or tone features.
        QCOMPARE(update.remoteHandle, std::optional(CallHandle{CallHandle::Type::PhoneNumber,
                                                               QStringLiteral("+33145678900")}));
        QCOMPARE(update.localizedCallerName, QStringLiteral("Dr. Martin"));
        QCOMPARE(update.callerRelationship, QStringLiteral("Doctor"));
        QVERIFY(!update.hasVideo && !update.supportsHolding && !update.supportsGrouping &&
                !update.supportsUngrouping && !update.supportsDTMF);
        // Presenting sets both the ringing state and the active id to the id the provider
        // reported.
        QCOMPARE(f.engine().callState(), CallState::ringing(f.callId()));
        QCOMPARE(f.engine().activeCallUUID(), std::optional(f.callId()));
    }

    void ringingVibratesEveryOneAndAHalfSecondsUntilAnswered()
    {
        RingingFixture f;
        // One vibration comes when ringing starts, then one every 1.5 s: the count is 2 at 1.5 s
        // and 4 at 4.5 s.
        QCOMPARE(f.haptics.vibrations, 1); // at once
        f.runLoop.advance(1.5);
        QCOMPARE(f.haptics.vibrations, 2);
        f.runLoop.advance(3.0);
        QCOMPARE(f.haptics.vibrations, 4);
        // answer returns the index of the recorded action, which outcome() reads back. The log
        // line appears at once, while fulfilment waits for the pending work.
        const auto answer = f.provider.answer(f.callId());
        QCOMPARE(f.log.take(), QStringList{QStringLiteral("☎️ Call answered")});
        QVERIFY(!f.outcome(answer)); // the work is queued
        f.runLoop.runPending();
        QCOMPARE(f.outcome(answer), std::optional(CallAction::Outcome::Fulfilled));
        QCOMPARE(f.engine().callState(), CallState::active(f.callId()));
        // Answering stops the vibration timer, so ten more seconds add no vibration.
        QVERIFY(!f.engine().hasVibrationTimer());
        f.runLoop.advance(10.0);
        QCOMPARE(f.haptics.vibrations, 4);
    }

    void aNormalCallRunsToItsEnd()
    {
        RingingFixture f;
        const QUuid id = f.callId();
        f.provider.answer(id);
        f.runLoop.runPending();
        f.provider.activateAudioSession();
        f.runLoop.runPending();
        QCOMPARE(f.log.take(),
                 QStringList(
                     {QStringLiteral("☎️ Call answered"),
                      QStringLiteral("🔊 Audio session activated by CallKit"),
                      QStringLiteral("🔊 Audio playback started (will auto-end when finished)")}));
        // Playback starts only after the audio session is activated, not on answer.
        QVERIFY(f.players.live()->isPlaying());

        // When the recording ends by itself, the engine asks the controller to end its own call in
        // one transaction, which the provider then fulfils as an End action.
        f.players.live()->finish();
        f.runLoop.runPending();
        QCOMPARE(f.controller.transactions, QList{CallTransaction{{EndCallAction{id}}}});
        QCOMPARE(f.provider.actions.last().kind, CallAction::Kind::End);
        QCOMPARE(f.provider.actions.last().outcome, std::optional(CallAction::Outcome::Fulfilled));
        QCOMPARE(
            f.log.take(),
            QStringList({QStringLiteral("🎵 Audio finished playing naturally - auto-ending call"),
                         QStringLiteral("☎️ Call ended"),
                         QStringLiteral("🔇 Audio playback stopped"),
                         QStringLiteral("🧹 Notifications cleared")}));
        QVERIFY(f.isIdleAfterCall());

        // A late deactivation after the call is over still logs and runs stop again. The player
        // events show the player saw a single stop and a single destroy.
        f.provider.deactivateAudioSession();
        f.runLoop.runPending();
        QCOMPARE(f.log.take(),
                 QStringList({QStringLiteral("🔊 Audio session deactivated by CallKit"),
                              QStringLiteral("🔇 Audio playback stopped")}));
        QCOMPARE(f.players.events, QStringList({QStringLiteral("prepare conversation_mom.mp3"),
                                                QStringLiteral("play conversation_mom.mp3"),
                                                QStringLiteral("stop conversation_mom.mp3"),
                                                QStringLiteral("destroy conversation_mom.mp3")}));
    }

    void anEndActionIsFulfilledBeforeItsCleanUp()
    {
        RingingFixture f;
        // The end action is fulfilled synchronously, yet the engine keeps ringing until the queued
        // clean-up runs.
        const auto end = f.provider.end(f.callId());
        QCOMPARE(f.outcome(end), std::optional(CallAction::Outcome::Fulfilled));
        QCOMPARE(f.engine().callState(), CallState::ringing(f.callId()));
        f.runLoop.runPending();
        QVERIFY(f.isIdleAfterCall());
    }

    void everyWayOfEndingLeavesTheEngineIdle_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("line");
        // Each row names the trigger, whether the call is answered first so that a player is live,
        // and the log line that trigger must produce.
        QTest::newRow("declined") << "end" << false << QStringLiteral("☎️ Call ended");
        QTest::newRow("hung up") << "end" << true << QStringLiteral("☎️ Call ended");
        QTest::newRow("remind or message")
            << "hold" << false << QStringLiteral("☎️ Call action: held/message/remind");
        QTest::newRow("provider reset")
            << "reset" << true << QStringLiteral("☎️ Provider did reset");
        // The provider refuses the report here, so the call never rings and its failure line is
        // logged during presentation.
        QTest::newRow("report failed") << "fail report" << false
                                       << QStringLiteral("❌ Failed to report incoming call: "
                                                         "Too many calls");
        QTest::newRow("recording ended")
            << "finish" << true
            << QStringLiteral("🎵 Audio finished playing naturally - auto-ending call");
        QTest::newRow("recording undecodable")
            << "decode error" << true << QStringLiteral("❌ Audio decode error: Invalid data");
    }
    void everyWayOfEndingLeavesTheEngineIdle()
    {
        QFETCH(QString, how);
        QFETCH(bool, answered);
        QFETCH(QString, line);

        EngineFixture f;
        // Set before scheduling so that reporting the call fails.
        if (how == QLatin1String("fail report")) {
            f.provider.reportError = QStringLiteral("Too many calls");
        }
        f.engine().scheduleCall(Caller::defaultCallers().first(), std::nullopt, std::nullopt, 0.0);
        f.runLoop.runPending();
        const QUuid id = f.provider.reports.last().callUUID;
        if (answered) {
            f.provider.answer(id);
            f.runLoop.runPending();
            f.provider.activateAudioSession();
            f.runLoop.runPending();
        }
        // The failure line is logged during presentation, so the log is kept for that row only.
        if (how != QLatin1String("fail report")) {
            f.log.clear();
        }

        if (how == QLatin1String("end")) {
            f.provider.end(id);
        } else if (how == QLatin1String("hold")) {
            f.provider.hold(id);
        } else if (how == QLatin1String("reset")) {
            f.provider.reset();
        } else if (how == QLatin1String("finish")) {
            f.players.live()->finish();
        } else if (how == QLatin1String("decode error")) {
            f.players.live()->failDecoding(QStringLiteral("Invalid data"));
        }
        f.runLoop.runPending();

        QVERIFY2(f.log.lines().contains(line), qPrintable(f.log.lines().join(QLatin1Char('\n'))));
        // Whatever the path, the stop line must appear, and no state, id, player, caller or
        // vibration timer may remain.
        QVERIFY(f.log.lines().contains(QStringLiteral("🔇 Audio playback stopped")));
        QCOMPARE(f.engine().callState(), CallState::idle());
        QVERIFY(!f.engine().activeCallUUID());
        QVERIFY(!f.engine().hasVibrationTimer());
        QVERIFY(!f.engine().audioPlayer());
        QVERIFY(!f.engine().currentCaller());
        // Ten more seconds with no new vibrations show that no repeating timer survived.
        const int vibrations = f.haptics.vibrations;
        f.runLoop.advance(10.0);
        QCOMPARE(f.haptics.vibrations, vibrations);
    }

    void holdAnnouncesTheAlternativeAction()
    {
        RingingFixture f;
        QVariantMap announced;
        // Keeps the info map of the last notification the engine posts on hold.
        f.bus.subscribe(FakeCallManager::alternativeActionNotification, nullptr,
                        [&](const QString &, const QVariantMap &info) { announced = info; });
        const auto hold = f.provider.hold(f.callId());
        // The hold is fulfilled at once, but the announcement waits for the pending work.
        QCOMPARE(f.outcome(hold), std::optional(CallAction::Outcome::Fulfilled));
        QVERIFY(announced.isEmpty());
        f.runLoop.runPending();
        QCOMPARE(announced,
                 (QVariantMap{{QStringLiteral("callUUID"), Log::uuid(f.callId())},
                              {QStringLiteral("action"), QStringLiteral("message_or_remind")}}));
        QCOMPARE(FakeCallManager::alternativeActionNotification,
                 QStringLiteral("com.calvento.callAlternativeActionSelected"));
    }

    // "Remind Me" declines the call on screen; the same caller and recording call again five
    // minutes later, and only that call.
    void remindMeCallsAgainFiveMinutesLater_data()
    {
        // reminded says whether remindAfterCall is called before the hold, and recording selects a
        // custom file URL for the caller.
        QTest::addColumn<bool>("reminded");
        QTest::addColumn<bool>("recording");
        QTest::newRow("built-in caller") << true << false;
        QTest::newRow("own recording") << true << true;
        QTest::newRow("held without a reminder") << false << false;
    }
    void remindMeCallsAgainFiveMinutesLater()
    {
        QFETCH(bool, reminded);
        QFETCH(bool, recording);
        const std::optional<QUrl> url =
            recording ? std::optional(QUrl::fromLocalFile(QStringLiteral("/tmp/me.m4a")))
                      : std::nullopt;
        const Caller caller = Caller::defaultCallers().at(2);
        RingingFixture f(caller, url);
        // Counts reminderScheduled emissions so their date argument can be compared with the
        // queued call.
        QSignalSpy scheduled(&f.engine(), &FakeCallManager::reminderScheduled);
        if (reminded) {
            f.engine().remindAfterCall();
        }
        // Taken just before the hold, and the expected reminder date is this time plus 300
        // seconds.
        const QDateTime declinedAt = f.runLoop.now();
        f.provider.hold(f.callId());
        f.runLoop.runPending();
        QVERIFY(!f.engine().activeCallUUID());
        // A hold without a reminder queues nothing and emits nothing.
        if (!reminded) {
            QVERIFY(f.engine().pendingCalls().isEmpty());
            QCOMPARE(scheduled.count(), 0);
            return;
        }
        QCOMPARE(f.engine().pendingCalls().size(), 1);
        const PendingCall again = f.engine().pendingCalls().first();
        QCOMPARE(again.caller, caller);
        QCOMPARE(again.customAudioURL, url);
        QCOMPARE(again.scheduledDate, declinedAt.addSecs(300));
        QCOMPARE(scheduled.count(), 1);
        QCOMPARE(scheduled.first().first().toDateTime(), again.scheduledDate);

        // It rings at its time, and a second decline does not call again.
        f.runLoop.advance(299.9);
        // Nothing has rung at 299.9 s. Another 0.2 s passes the 300 s mark and exactly one new
        // report appears, for the same caller.
        const qsizetype reports = f.provider.reports.size();
        f.runLoop.advance(0.2);
        QCOMPARE(f.provider.reports.size(), reports + 1);
        QCOMPARE(f.provider.reports.last().update.localizedCallerName, caller.name);
        // No remindAfterCall precedes this second hold, so the queue is left empty.
        f.provider.hold(f.callId());
        f.runLoop.runPending();
        QVERIFY(f.engine().pendingCalls().isEmpty());
    }

    void cancellingTheReminderCancelsIt()
    {
        RingingFixture f;
        f.engine().remindAfterCall();
        f.provider.hold(f.callId());
        f.runLoop.runPending();
        QCOMPARE(f.engine().pendingCalls().size(), 1);
        // Cancelling drops the queued reminder, so 400 s later the original report is still the
        // only one.
        f.engine().cancelAllScheduledCalls();
        f.runLoop.advance(400.0);
        QCOMPARE(f.provider.reports.size(), 1);
    }

    void muteOnlyLogs_data()
    {
        QTest::addColumn<bool>("muted");
        QTest::newRow("muted") << true;
        QTest::newRow("unmuted") << false;
    }
    void muteOnlyLogs()
    {
        QFETCH(bool, muted);
        RingingFixture f;
        f.answerAndActivate();
        // Mute only logs its value and is fulfilled. The call stays active and the recording keeps
        // playing.
        const auto mute = f.provider.mute(f.callId(), muted);
        f.runLoop.runPending();
        QCOMPARE(f.log.take(),
                 QStringList{QStringLiteral("☎️ Mute toggled: %1")
                                 .arg(muted ? QStringLiteral("true") : QStringLiteral("false"))});
        QCOMPARE(f.outcome(mute), std::optional(CallAction::Outcome::Fulfilled));
        QCOMPARE(f.engine().callState(), CallState::active(f.callId()));
        QVERIFY(f.players.live()->isPlaying());
    }

    void answerWithoutACallFails()
    {
        EngineFixture f;
        // engine() is called first so the engine exists before the answer arrives.
        f.engine();
        // A fresh id with no call presented: the answer fails and the state stays idle.
        const auto answer = f.provider.answer(QUuid::createUuid());
        f.runLoop.runPending();
        QCOMPARE(f.provider.actions.at(answer).outcome, std::optional(CallAction::Outcome::Failed));
        QCOMPARE(f.engine().callState(), CallState::idle());
    }

    void answerTakesTheActionsId()
    {
        RingingFixture f;
        const QUuid other = QUuid::createUuid();
        // The answer's id becomes the active state's id even though it is not the presented call,
        // while activeCallUUID keeps the reported id.
        f.provider.answer(other);
        f.runLoop.runPending();
        QCOMPARE(f.engine().callState(), CallState::active(other));
        QCOMPARE(f.engine().activeCallUUID(), std::optional(f.callId()));
    }

    void aSecondReportReplacesTheFirst()
    {
        RingingFixture f;
        const QUuid first = f.callId();
        // A second report while ringing takes over activeCallUUID and adds one immediate vibration
        // (2 in all). After 1.5 s there are 3, so a single repeating timer runs.
        f.engine().scheduleCall(Caller::defaultCallers().at(2), std::nullopt, std::nullopt, 0.0);
        f.runLoop.runPending();
        const QUuid second = f.callId();
        QVERIFY(first != second);
        QCOMPARE(f.engine().activeCallUUID(), std::optional(second));
        QCOMPARE(f.haptics.vibrations, 2);
        f.runLoop.advance(1.5);
        QCOMPARE(f.haptics.vibrations, 3); // one timer, not two

        // Ending the first call now only releases shared resources.
        f.provider.end(first);
        // Ending the old id leaves the second call ringing with its caller, but the vibration
        // timer is gone.
        f.runLoop.runPending();
        QCOMPARE(f.engine().callState(), CallState::ringing(second));
        QCOMPARE(f.engine().currentCaller(), std::optional(Caller::defaultCallers().at(2)));
        QVERIFY(!f.engine().hasVibrationTimer());
    }

    void endingWithoutAnActiveCallDoesNothing()
    {
        EngineFixture f;
        // With no active call, endCall sends no transaction.
        f.engine().endCall();
        QVERIFY(f.controller.transactions.isEmpty());
    }

    void aRefusedEndRequestKeepsTheCall()
    {
        RingingFixture f;
        f.answerAndActivate();
        // The controller refuses the end request, so the error is logged and the call stays
        // active.
        f.controller.error = QStringLiteral("Unknown call");
        f.engine().endCall();
        f.runLoop.runPending();
        QCOMPARE(f.log.take(), QStringList{QStringLiteral("❌ Failed to end call: Unknown call")});
        QCOMPARE(f.engine().callState(), CallState::active(f.callId()));
    }
};

QTEST_GUILESS_MAIN(TestCall)
#include "tst_call.moc"
