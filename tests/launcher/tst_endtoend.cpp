/*
 * Drives the built program end to end. One instance started with --background stays up for the
 * whole test case, and each test runs further short-lived calvento commands whose requests reach
 * that instance. The tests then watch the instance's standard output for the expected log lines,
 * which collect gathers line by line into m_lines. A test notes m_lines.size() before acting and
 * asks logged() whether its lines show up in order from there. The slots run in declaration order
 * against the same instance, so calls scheduled by one test may still log lines during the next.
 */
#include <QProcess>
#include <QTest>

// The real program, started as a user would, driven by its own command line.
class TestEndToEnd : public QObject
{
    Q_OBJECT

private:
    // The background instance shared by every test; started in initTestCase and stopped in
    // cleanupTestCase.
    QProcess m_app;
    QStringList m_lines;
    // Bytes after the last newline, held until the rest of their line arrives.
    QByteArray m_partial;

    // Runs `calvento ARGS` to its end; its exit status.
    static int run(const QStringList &arguments, QString *errorOutput = nullptr)
    {
        QProcess command;
        command.start(QStringLiteral(CALVENTO_PROGRAM), arguments);
        // A command that hangs past 30 s is killed and reported as -1, the same value as a crash.
        if (!command.waitForFinished(30000)) {
            command.kill();
            return -1;
        }
        if (errorOutput) {
            *errorOutput = QString::fromUtf8(command.readAllStandardError());
        }
        return command.exitStatus() == QProcess::NormalExit ? command.exitCode() : -1;
    }

    // Runs on readyReadStandardOutput, so lines reach m_lines while events are processed, as
    // inside the QTRY macros. Example: reading "a\nb" appends "a" and leaves "b" in m_partial
    // until its newline comes.
    void collect()
    {
        m_partial += m_app.readAllStandardOutput();
        qsizetype newline = 0;
        while ((newline = m_partial.indexOf('\n')) >= 0) {
            m_lines.append(QString::fromUtf8(m_partial.left(newline)));
            m_partial.remove(0, newline + 1);
        }
    }

    // Whether `expected` appear in this order among the lines from `from` on.
    [[nodiscard]] bool logged(const QStringList &expected, qsizetype from = 0) const
    {
        // Matches a subsequence, not a block: other lines may sit between the expected ones.
        // Example: {x, z} is found in x, y, z, but {z, x} is not.
        qsizetype next = 0;
        for (qsizetype i = from; i < m_lines.size() && next < expected.size(); ++i) {
            if (m_lines.at(i) == expected.at(next)) {
                ++next;
            }
        }
        return next == expected.size();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Without a session bus the instance and the commands could not reach each other, so the
        // whole case is skipped.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
            QSKIP("no session bus: run under scripts/with-services");
        }
        connect(&m_app, &QProcess::readyReadStandardOutput, this, &TestEndToEnd::collect);
        m_app.setProcessChannelMode(QProcess::SeparateChannels);
        m_app.start(QStringLiteral(CALVENTO_PROGRAM), {QStringLiteral("--background")});
        QVERIFY(m_app.waitForStarted());
        // Tests start only once the instance has logged its startup line.
        QTRY_VERIFY_WITH_TIMEOUT(logged({QStringLiteral("✅ App démarrée et configurée")}), 30000);
    }

    void cleanupTestCase()
    {
        // terminate asks first; kill follows only if the instance is still up after 10 s.
        m_app.terminate();
        if (!m_app.waitForFinished(10000)) {
            m_app.kill();
            m_app.waitForFinished();
        }
    }

    void aShortcutFromTheCommandLineRingsTheCall()
    {
        // Only lines logged after this point count for this test.
        const qsizetype from = m_lines.size();
        QCOMPARE(
            run({QStringLiteral("trigger"), QStringLiteral("--contact"), QStringLiteral("doctor"),
                 QStringLiteral("--delay"), QStringLiteral("immediate")}),
            0);
        const QStringList expected{
            QStringLiteral("📱 App lancée via Shortcuts"),
            QStringLiteral("📱 Scheduling call from Dr. Martin in 3.0s"),
            QStringLiteral("🔋 Background time available: 1.7976931348623157e+308s"),
            QStringLiteral("🗑 All scheduled calls cancelled"),
            QStringLiteral("✅ Timer scheduled for 3.0s"),
            QStringLiteral("✅ AUTO-TRIGGER mode (≤30s):"),
            QStringLiteral("   • Timer: 3.0s (primary)"),
            QStringLiteral("   • Notification: backup only"),
            QStringLiteral("⏰ Timer fired - triggering call"),
            QStringLiteral("🔔 Triggering call from Dr. Martin"),
            QStringLiteral("📱 CallKit will show: Dr. Martin"),
            QStringLiteral("✅ Incoming call reported successfully"),
        };
        QTRY_VERIFY2_WITH_TIMEOUT(logged(expected, from), qPrintable(m_lines.mid(from).join(u'\n')),
                                  30000);
    }

    void anUnknownContactIsRefusedAndTheAppHearsNothing()
    {
        const qsizetype from = m_lines.size();
        QString error;
        QCOMPARE(
            run({QStringLiteral("trigger"), QStringLiteral("--contact"), QStringLiteral("nobody")},
                &error),
            2);
        // The refusal goes to standard error with the list of known contacts, and the exit status
        // is 2.
        QVERIFY(error.contains(QStringLiteral("mom, doctor, office, emergency")));
        // The refused request leaves no line of its own before the next request's first line;
        // the earlier call's late lines (vibration, audio) may still arrive in between.
        QCOMPARE(run({QStringLiteral("emergency")}), 0);
        const QString nextRequest = QStringLiteral("📱 App lancée via Shortcuts");
        QTRY_VERIFY_WITH_TIMEOUT(logged({nextRequest}, from), 30000);
        // The QTRY above proves nextRequest sits at or after from, so this loop stops there; any
        // earlier line starting with 📱 would mean the refused request reached the instance.
        for (qsizetype i = from; m_lines.at(i) != nextRequest; ++i) {
            QVERIFY2(!m_lines.at(i).startsWith(QStringLiteral("📱")), qPrintable(m_lines.at(i)));
        }
    }

    void cancellingBeforeTheDueTimePreventsTheCall()
    {
        QCOMPARE(run({QStringLiteral("trigger"), QStringLiteral("--contact"), QStringLiteral("mom"),
                      QStringLiteral("--delay"), QStringLiteral("immediate")}),
                 0);
        // From here on the log must show the cancellation and, at the end, no ring for Mom.
        const qsizetype from = m_lines.size();
        QCOMPARE(run({QStringLiteral("cancel")}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(
            logged({QStringLiteral("🗑 All scheduled calls cancelled")}, from), 30000);

        // A link arrives: the emergency caller rings two seconds later, and a call scheduled
        // after that (due past the cancelled one's time) rings too; Mom never does.
        const qsizetype afterCancel = m_lines.size();
        QCOMPARE(run({QStringLiteral("calvento://emergency")}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(
            logged({QStringLiteral("📱 Scheduling call from Home Emergency in 2.0s"),
                    QStringLiteral("🔔 Triggering call from Home Emergency"),
                    QStringLiteral("📱 CallKit will show: Home Emergency")},
                   afterCancel),
            30000);
        // Office is scheduled after the emergency call has rung, with the same delay Mom had, so
        // once Office rings Mom's due time has certainly passed.
        QCOMPARE(
            run({QStringLiteral("trigger"), QStringLiteral("--contact"), QStringLiteral("office"),
                 QStringLiteral("--delay"), QStringLiteral("immediate")}),
            0);
        QTRY_VERIFY_WITH_TIMEOUT(logged({QStringLiteral("🔔 Triggering call from Office")}, from),
                                 30000);
        QVERIFY(!logged({QStringLiteral("🔔 Triggering call from Mom")}, from));
    }

    void aSecondInstanceHandsOverAndLeaves()
    {
        // With no arguments the second process hands over to the running instance and exits 0,
        // while the first keeps running.
        QCOMPARE(run({}), 0);
        QCOMPARE(m_app.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
