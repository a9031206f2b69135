/*
 * Runs the real program against an Xvfb server of its own and kills that server while a call is
 * scheduled ten minutes ahead. The program must then exit normally within 30 seconds, with no
 * threading complaint on stderr, and leave the session bus. The app is found and driven over
 * D-Bus: first by waiting for its bus name, then through the standard org.freedesktop.Application
 * ActivateAction. Eight identical rows repeat the scenario, because the failure it guards against
 * does not happen every time.
 */
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// The real program on an X server of its own that goes away while a call is scheduled: the app
// ends, every time, without a crash.
class TestDisplayLoss : public QObject
{
    Q_OBJECT

private:
    // An Xvfb on the first free display from :160; its number, or -1.
    static int startXvfb(QProcess &xvfb)
    {
        // A display counts as taken if either its socket or its lock file exists. Only the first
        // free display is tried; if that start fails the search gives up with -1.
        for (int display = 160; display < 200; ++display) {
            if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)) ||
                QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(display))) {
                continue;
            }
            xvfb.start(QStringLiteral("Xvfb"),
                       {QStringLiteral(":%1").arg(display), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("800x600x24"),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            if (!xvfb.waitForStarted()) {
                return -1;
            }
            // Waits up to 300 × 50 ms = 15 s for the server to create its socket, which is the
            // sign it accepts clients.
            for (int i = 0; i < 300; ++i) {
                if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display))) {
                    return display;
                }
                QTest::qWait(50);
            }
            return -1;
        }
        return -1;
    }

    static bool appIsOnTheBus()
    {
        // The app is considered running once this bus name is registered, and gone once it is
        // released.
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("com.calvento.Calvento"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Both the session bus and Xvfb are needed, so without either the whole case is skipped
        // instead of failing.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
            QSKIP("no session bus: run under scripts/with-services");
        }
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
            QSKIP("no Xvfb");
        }
    }

    void theAppEndsCleanlyWhenItsDisplayDies_data()
    {
        QTest::addColumn<int>("run");
        for (int run = 1; run <= 8; ++run) {
            QTest::addRow("run %d", run) << run;
        }
    }

    void theAppEndsCleanlyWhenItsDisplayDies()
    {
        QProcess xvfb;
        const int display = startXvfb(xvfb);
        // startXvfb reports failure as -1, and any free display found is at least 160.
        QVERIFY(display > 0);

        QProcess app;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        app.setProcessEnvironment(environment);
        // Only stdout is discarded; stderr is kept and read once the app has exited.
        app.setStandardOutputFile(QProcess::nullDevice());
        app.start(QStringLiteral(CALVENTO_PROGRAM), {});
        QVERIFY(app.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(appIsOnTheBus(), 30000);

        QDBusMessage trigger = QDBusMessage::createMethodCall(
            QStringLiteral("com.calvento.Calvento"), QStringLiteral("/com/calvento/Calvento"),
            QStringLiteral("org.freedesktop.Application"), QStringLiteral("ActivateAction"));
        // ActivateAction takes the action name, a list of variant parameters and platform data.
        // Here the one parameter is a map asking for a delay of ten minutes, so the call stays
        // scheduled while the display dies.
        const QVariantMap options{{QStringLiteral("delay"), QStringLiteral("ten_minutes")}};
        trigger << QStringLiteral("trigger-fake-call")
                << QVariantList{QVariant::fromValue(QDBusVariant(options))} << QVariantMap();
        // Blocks for up to 30 s; a reply rather than an error shows the action was accepted.
        const QDBusMessage reply = QDBusConnection::sessionBus().call(trigger, QDBus::Block, 30000);
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QTest::qWait(500); // the window draws on its render thread

        // The server is killed rather than stopped, so the app loses its display abruptly.
        xvfb.kill();
        xvfb.waitForFinished();
        // A killed X server leaves its lock and socket behind.
        QFile::remove(QStringLiteral("/tmp/.X%1-lock").arg(display));
        // Removing both files frees the display number for the next row.
        QFile::remove(QStringLiteral("/tmp/.X11-unix/X%1").arg(display));
        // An app still running after 30 s is killed, so the test never leaves a stray process
        // behind.
        if (!app.waitForFinished(30000)) {
            app.kill();
            app.waitForFinished();
            QFAIL("the app kept running without its display");
        }
        const QString errors = QString::fromLocal8Bit(app.readAllStandardError());
        QVERIFY2(app.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("signal %1\n%2").arg(app.exitCode()).arg(errors)));
        // Nothing torn down under the render thread's feet.
        QVERIFY2(!errors.contains(QStringLiteral("another thread")), qPrintable(errors));
        // The bus name may be released a little after the process ends, so this polls instead of
        // checking once.
        QTRY_VERIFY(!appIsOnTheBus());
    }
};

QTEST_GUILESS_MAIN(TestDisplayLoss)
#include "tst_displayloss.moc"
