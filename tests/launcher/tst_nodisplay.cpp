/*
 * Starts the program with every display variable removed and checks that its first line of output
 * is the no-display notice. It must also keep running after the startup line, and a calvento
 * cancel command run in the same environment must still reach it over the session bus. The process
 * is stopped at the end, and killed if terminate does not end it within 10 s.
 */
#include <QProcess>
#include <QTest>

// The program started where there is no display at all (a server, an SSH session): it says so
// in one line and keeps running for the commands that reach it over the bus.
class TestNoDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsWithoutAWindowAndHearsCommands()
    {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
            QSKIP("no session bus: run under scripts/with-services");
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes too, so no platform plugin is forced on the program.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        QProcess app;
        app.setProcessEnvironment(environment);
        app.start(QStringLiteral(CALVENTO_PROGRAM), {});
        QVERIFY(app.waitForStarted());
        QString output;
        // The += inside the condition keeps each retry's new output, so text split across reads is
        // still matched.
        QTRY_VERIFY_WITH_TIMEOUT((output += QString::fromUtf8(app.readAllStandardOutput()))
                                     .contains(QStringLiteral("✅ App démarrée et configurée")),
                                 30000);
        // section(u'\n', 0, 0) is the text before the first newline, so the notice must come
        // before anything else.
        QCOMPARE(output.section(u'\n', 0, 0),
                 QStringLiteral("No display found: Calvento runs without a window; commands "
                                "such as `calvento trigger` reach it."));
        QCOMPARE(app.state(), QProcess::Running);

        QProcess command;
        command.setProcessEnvironment(environment);
        command.start(QStringLiteral(CALVENTO_PROGRAM), {QStringLiteral("cancel")});
        QVERIFY(command.waitForFinished(30000));
        QCOMPARE(command.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(
            (output += QString::fromUtf8(app.readAllStandardOutput()))
                .contains(QStringLiteral("🗑 All scheduled calls cancelled")),
            30000);

        app.terminate();
        if (!app.waitForFinished(10000)) {
            app.kill();
            app.waitForFinished();
        }
    }
};

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "tst_nodisplay.moc"
