/*
 * Tests the audio picker's import path, where each chosen file must pass a recording check whose
 * verdict arrives later through a callback. HeldRecordingCheck queues each URL with the picker's
 * callback, so a test decides when the picker hears back and with what verdict. The tests cover a
 * refusal (the message is shown, an error line is logged, nothing is imported), an accepted file
 * clearing the message, only the latest choice counting, an answer arriving after the screen is
 * destroyed, and the static mapping from check findings to refusal texts. m_check is shared by all
 * test functions, so init empties its queue before each one.
 */
#include "screenfixture.h"

#include "platform/recordingcheck.h"
#include "screens/main/audiopickerview.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Holds each question until the test answers it, as a check on a worker thread would.
struct HeldRecordingCheck final : RecordingCheck {
    // Each entry pairs the file asked about with the picker's callback. Calling the callback with
    // a refusal text delivers a refusal, and calling it with std::nullopt delivers a pass.
    QList<std::pair<QUrl, Answer>> questions;
    void check(const QUrl &url, Answer answer) override { questions.append({url, answer}); }
};

} // namespace

// Registers Findings as a metatype so that refusals_data can use it as a column and refusals can
// fetch it.
Q_DECLARE_METATYPE(RecordingCheck::Findings)

class TestAudioPicker : public QObject
{
    Q_OBJECT

private:
    // This one instance serves every test function, and each test points its fixture's
    // recordingCheck at it. Questions left over from one test would therefore skew the size checks
    // in the next.
    HeldRecordingCheck m_check;
    const QUrl m_huge = QUrl::fromLocalFile(QStringLiteral("/music/huge.wav"));
    const QUrl m_fine = QUrl::fromLocalFile(QStringLiteral("/music/Mum calling.m4a"));
    const QString m_refusal = QStringLiteral("This file is too large for a call recording.");

private Q_SLOTS:
    void init() { m_check.questions.clear(); }

    void aRefusedFileIsNotImportedAndSaysWhy()
    {
        ScreenFixture f;
        f.recordingCheck = &m_check;
        ContentView &screen = f.screen();
        screen.setShowingAudioPicker(true);
        AudioPickerView &picker = *screen.audioPicker();
        QSignalSpy errorChanged(&picker, &AudioPickerView::importErrorChanged);
        // Clearing the log here means the later comparison sees only the line written by this
        // refusal.
        f.engine.log.clear();

        picker.importFile(m_huge);
        QCOMPARE(m_check.questions.size(), 1);
        QCOMPARE(m_check.questions.first().first, m_huge);
        // Nothing happens until the answer.
        QCOMPARE(screen.customAudioURL(), std::nullopt);
        QCOMPARE(f.engine.log.lines(), QStringList());

        // Delivers the verdict as a refusal. The message, the signal and the log line all follow
        // from this call alone.
        m_check.questions.first().second(m_refusal);
        QCOMPARE(picker.importError(), m_refusal);
        QCOMPARE(errorChanged.count(), 1);
        QCOMPARE(f.engine.log.lines(),
                 QStringList{QStringLiteral("❌ Error importing audio: ") + m_refusal});
        QCOMPARE(screen.customAudioURL(), std::nullopt);
        // A refused file causes no file-access events, so the refusal comes before any reading of
        // the file.
        QCOMPARE(f.engine.fileAccess.events, QStringList());
        QVERIFY(screen.showingAudioPicker());

        // Showing the sheet again starts without the message.
        picker.prepareForShowing();
        QCOMPARE(picker.importError(), QString());
    }

    void aFileThatPassesIsImportedAndClearsTheMessage()
    {
        ScreenFixture f;
        f.recordingCheck = &m_check;
        ContentView &screen = f.screen();
        screen.setShowingAudioPicker(true);
        AudioPickerView &picker = *screen.audioPicker();
        picker.importFile(m_huge);
        // Leaves a refusal message in place so that the next import can be seen to clear it.
        m_check.questions.takeFirst().second(m_refusal);
        f.engine.log.clear();

        picker.importFile(m_fine);
        // The old message is gone as soon as a new file is chosen, before that file's verdict
        // arrives.
        QCOMPARE(picker.importError(), QString());
        m_check.questions.takeFirst().second(std::nullopt);
        QCOMPARE(screen.customAudioURL(), m_fine);
        // The name is the file name without its extension: "Mum calling.m4a" becomes "Mum
        // calling".
        QCOMPARE(screen.customAudioName(), QStringLiteral("Mum calling"));
        QCOMPARE(f.engine.log.lines(),
                 QStringList{QStringLiteral("✅ Audio file imported: Mum calling")});
    }

    void onlyTheLatestChoiceCounts()
    {
        ScreenFixture f;
        f.recordingCheck = &m_check;
        ContentView &screen = f.screen();
        AudioPickerView &picker = *screen.audioPicker();
        picker.importFile(m_fine);
        picker.importFile(m_huge);
        QCOMPARE(m_check.questions.size(), 2);
        // The first file's answer comes last; the second file's refusal stands.
        m_check.questions.at(1).second(m_refusal);
        // This pass for the earlier choice arrives after the refusal of the later one. It imports
        // nothing and leaves the refusal message in place.
        m_check.questions.at(0).second(std::nullopt);
        QCOMPARE(screen.customAudioURL(), std::nullopt);
        QCOMPARE(picker.importError(), m_refusal);
    }

    void anAnswerAfterTheScreenIsGoneIsDropped()
    {
        // The fixture is on the heap so it can be destroyed while its callback is still held.
        auto f = std::make_unique<ScreenFixture>();
        f->recordingCheck = &m_check;
        f->screen().audioPicker()->importFile(m_fine);
        // The callback is copied out of the shared check, which lives on after the fixture.
        const auto answer = m_check.questions.first().second;
        f.reset();
        // No check follows; the test passes if delivering this late answer returns normally.
        answer(std::nullopt);
    }

    // The verdicts and their texts; the limits are the check's own.
    void refusals_data()
    {
        using Findings = RecordingCheck::Findings;
        // A Findings value, in field order, holds whether the file opened, its size in bytes,
        // whether it is playable audio, and its length if that is known.
        QTest::addColumn<Findings>("findings");
        QTest::addColumn<QString>("refusal");
        const qint64 limit = RecordingCheck::maximumBytes;
        QTest::newRow("fine") << Findings{true, 1000, true, 12.5} << QString();
        QTest::newRow("length unknown") << Findings{true, 1000, true, std::nullopt} << QString();
        // Values equal to both limits pass, so only exceeding a limit is refused.
        QTest::newRow("at the limits")
            << Findings{true, limit, true, RecordingCheck::maximumDuration} << QString();
        // This row also marks the file as not playable, yet only the text for a file that cannot
        // be opened is expected.
        QTest::newRow("not a file") << Findings{false, 0, false, std::nullopt}
                                    << QStringLiteral("This file can’t be opened.");
        QTest::newRow("too large")
            << Findings{true, limit + 1, true, 60.0}
            << QStringLiteral("This file is too large for a call recording (more than 200 MB).");
        QTest::newRow("not audio") << Findings{true, 1000, false, std::nullopt}
                                   << QStringLiteral("This file isn’t a playable audio file.");
        QTest::newRow("too long")
            << Findings{true, 1000, true, RecordingCheck::maximumDuration + 1}
            << QStringLiteral("This recording is too long for a call (more than 30 minutes).");
    }

    void refusals()
    {
        QFETCH(RecordingCheck::Findings, findings);
        QFETCH(QString, refusal);
        // refusalFor gives an optional text. value_or turns "no refusal" into the empty string
        // that the passing rows expect.
        QCOMPARE(RecordingCheck::refusalFor(findings).value_or(QString()), refusal);
    }
};

QTEST_GUILESS_MAIN(TestAudioPicker)
#include "tst_audiopicker.moc"
