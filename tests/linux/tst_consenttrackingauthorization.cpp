/*
 * Tests ConsentTrackingAuthorization with a real PreferencesStore in a temporary directory, a
 * TrackingConsentPrompt and a ManualRunLoop. A first run asks the user through the prompt and
 * stores the answer. A later run with the same file answers from the store without opening the
 * prompt, delivering the answer on the loop rather than inside the request. Stored values it
 * cannot read as an answer leave the status undetermined, so the prompt opens again.
 */
#include "manualrunloop.h"

#include "platform/linux/consent/consenttrackingauthorization.h"
#include "platform/preferencesstore.h"
#include "screens/consent/trackingconsentprompt.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Status = TrackingAuthorization::Status;

class TestConsentTrackingAuthorization : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    [[nodiscard]] QString storePath() const { return m_dir.filePath(QStringLiteral("p.conf")); }

private Q_SLOTS:
    // Each test starts without a store file, so no answer carries over from the one before.
    void init() { QFile::remove(storePath()); }

    void answerIsAskedOnceAndKept_data()
    {
        QTest::addColumn<bool>("allow");
        QTest::addColumn<Status>("status");
        QTest::newRow("allowed") << true << Status::Authorized;
        QTest::newRow("refused") << false << Status::Denied;
    }

    void answerIsAskedOnceAndKept()
    {
        QFETCH(bool, allow);
        QFETCH(Status, status);
        ManualRunLoop loop;
        {
            // The inner scope ends the first store, prompt and tracker before the second run opens
            // the same file.
            PreferencesStore preferences(storePath());
            TrackingConsentPrompt prompt;
            ConsentTrackingAuthorization tracking(preferences, prompt, loop);
            QSignalSpy openChanged(&prompt, &TrackingConsentPrompt::openChanged);
            QCOMPARE(tracking.status(), Status::NotDetermined);

            // Two activations before the user answers: one question, two answers.
            QList<Status> answers;
            // Both callbacks wait on the same open prompt, and openChanged fires only once for it.
            tracking.requestAuthorization([&](Status s) { answers << s; });
            tracking.requestAuthorization([&](Status s) { answers << s; });
            QVERIFY(prompt.isOpen());
            QCOMPARE(openChanged.size(), 1);
            QVERIFY(answers.isEmpty());

            // The single answer closes the prompt and settles both waiting callbacks with the same
            // status.
            allow ? prompt.allow() : prompt.deny();
            QVERIFY(!prompt.isOpen());
            QCOMPARE(openChanged.size(), 2);
            QCOMPARE(answers, (QList<Status>{status, status}));
            QCOMPARE(tracking.status(), status);
        }

        // A later run answers from the store without asking.
        PreferencesStore preferences(storePath());
        TrackingConsentPrompt prompt;
        ConsentTrackingAuthorization tracking(preferences, prompt, loop);
        QCOMPARE(tracking.status(), status);
        std::optional<Status> answer;
        tracking.requestAuthorization([&](Status s) { answer = s; });
        QVERIFY(!prompt.isOpen());
        QVERIFY(!answer.has_value()); // later, on the main queue
        // The stored answer is posted to the loop, so it arrives only when the pending work runs.
        loop.runPending();
        QCOMPARE(answer, std::optional(status));
    }

    void unreadableStoredAnswerAsksAgain_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("text") << QStringLiteral("yes");
        QTest::newRow("not determined") << QStringLiteral("0");
        // Only Authorized and Denied count as stored answers; these rows hold text, the
        // undetermined and restricted codes, and a number past the range.
        QTest::newRow("restricted is never ours to store") << QStringLiteral("1");
        QTest::newRow("out of range") << QStringLiteral("7");
    }

    void unreadableStoredAnswerAsksAgain()
    {
        QFETCH(QString, stored);
        ManualRunLoop loop;
        PreferencesStore preferences(storePath());
        preferences.setString(ConsentTrackingAuthorization::statusKey, stored);
        TrackingConsentPrompt prompt;
        ConsentTrackingAuthorization tracking(preferences, prompt, loop);
        QCOMPARE(tracking.status(), Status::NotDetermined);
        // An empty callback is accepted; only whether the prompt opens matters here.
        tracking.requestAuthorization({});
        QVERIFY(prompt.isOpen());
    }

    void answerWithNoOneWaitingChangesNothing()
    {
        TrackingConsentPrompt prompt;
        QSignalSpy openChanged(&prompt, &TrackingConsentPrompt::openChanged);
        // allow() on a prompt that was never opened leaves it closed and emits nothing.
        prompt.allow();
        QVERIFY(!prompt.isOpen());
        QCOMPARE(openChanged.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestConsentTrackingAuthorization)
#include "tst_consenttrackingauthorization.moc"
