// Vibration through feedbackd, checked against a fake feedbackd that owns the real service name
// on the private session bus: the calls travel the bus as they would to the real daemon.
#include "fakefeedbackd.h"

#include "platform/linux/call/feedbackdhaptics.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>

namespace {

const QString appId = QStringLiteral("com.calvento.Calvento");

} // namespace

class TestFeedbackdHaptics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!QDBusConnection::sessionBus().isConnected()) {
            QSKIP("no session bus: run under scripts/with-services");
        }
    }

    void buzzesReachFeedbackd()
    {
        // A connection of its own, so the haptics' calls leave the process and come back.
        QDBusConnection daemonBus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("feedbackd"));
        FakeFeedbackd daemon;
        QVERIFY(daemonBus.registerObject(FeedbackdHaptics::path, &daemon));
        QVERIFY(daemonBus.registerService(FeedbackdHaptics::service));

        LogCapture log;
        FeedbackdHaptics haptics(appId);
        haptics.vibrate();
        haptics.vibrate();
        haptics.notifySuccess();
        const QString pulse = appId + QStringLiteral(" phone-incoming-call quiet 1");
        QTRY_COMPARE(
            daemon.calls,
            QStringList({pulse, pulse, appId + QStringLiteral(" message-sent-instant quiet -1")}));
        QTest::qWait(100); // replies are in; none may have logged
        QCOMPARE(log.lines(), QStringList());

        daemonBus.unregisterService(FeedbackdHaptics::service);
        daemonBus.unregisterObject(FeedbackdHaptics::path);
        QDBusConnection::disconnectFromBus(QStringLiteral("feedbackd"));
    }

    void missingFeedbackdIsToldOnce()
    {
        QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
            FeedbackdHaptics::service));
        LogCapture log;
        FeedbackdHaptics haptics(appId);
        for (int i = 0; i < 3; ++i) {
            haptics.vibrate();
        }
        haptics.notifySuccess();
        QTRY_COMPARE(log.lines().size(), 1);
        QTest::qWait(200); // the other three replies come back too
        const QStringList lines = log.lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(
                     QStringLiteral("⚠️ No vibration: feedbackd is not available (")),
                 qPrintable(lines[0]));
    }

    void noBusIsToldOnce()
    {
        LogCapture log;
        FeedbackdHaptics haptics(appId, QDBusConnection(QStringLiteral("not connected")));
        haptics.vibrate();
        haptics.vibrate();
        QCOMPARE(log.lines(), QStringList{QStringLiteral("⚠️ No vibration: no session bus")});
    }
};

QTEST_GUILESS_MAIN(TestFeedbackdHaptics)

#include "tst_feedbackdhaptics.moc"
