/*
 * Checks the run loop contract on two implementations: ManualRunLoop, whose clock moves only when
 * advance() is called, and QtRunLoop, which runs work from the Qt event loop. Work is queued with
 * post, postAfter or scheduleTimer. scheduleTimer returns a shared RunLoopTimer handle that can be
 * invalidated. The manual tests cover ordering, the clock seen inside callbacks, work added by
 * running work, and cancellation. The last test checks the same behaviour against real time.
 */
#include "manualrunloop.h"

#include "platform/linux/qtrunloop.h"

#include <QSignalSpy>
#include <QTest>

class TestRunLoop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dueWorkRunsInTimeOrder()
    {
        ManualRunLoop loop;
        QStringList ran;
        auto late = loop.scheduleTimer(3.0, false, [&] { ran << QStringLiteral("timer 3"); });
        loop.postAfter(1.0, [&] { ran << QStringLiteral("post 1"); });
        loop.post([&] { ran << QStringLiteral("post 0"); });
        auto early = loop.scheduleTimer(1.0, false, [&] { ran << QStringLiteral("timer 1"); });

        // 0.999 s is short of every delay, so only the undelayed post runs.
        loop.advance(0.999);
        QCOMPARE(ran, QStringList{QStringLiteral("post 0")});
        // post 1 and timer 1 are both due at 1 s; postAfter was called first, so its work runs
        // first.
        loop.advance(5.0);
        // Same due time: in the order they were armed.
        QCOMPARE(ran, QStringList({QStringLiteral("post 0"), QStringLiteral("post 1"),
                                   QStringLiteral("timer 1"), QStringLiteral("timer 3")}));
        // One-shot timers become invalid once they have fired.
        QVERIFY(!early->isValid());
        QVERIFY(!late->isValid());
    }

    void clockStandsAtEachDueTimeWhileItsWorkRuns()
    {
        ManualRunLoop loop;
        const QDateTime start = loop.now();
        QList<qint64> seen;
        auto timer = loop.scheduleTimer(1.5, true, [&] { seen << start.msecsTo(loop.now()); });
        loop.advance(5.0);
        // A 1.5 s repeating timer over 5 s fires at 1.5, 3.0 and 4.5 s, and now() reads each due
        // time. After advance the clock rests at the target, 5 s.
        QCOMPARE(seen, QList<qint64>({1500, 3000, 4500}));
        QCOMPARE(start.msecsTo(loop.now()), 5000);
    }

    void workScheduledByDueWorkRunsInTheSameAdvance()
    {
        ManualRunLoop loop;
        QStringList ran;
        loop.postAfter(1.0, [&] {
            ran << QStringLiteral("first");
            loop.post([&] { ran << QStringLiteral("posted by first"); });
            loop.postAfter(0.5, [&] { ran << QStringLiteral("half a second later"); });
            loop.postAfter(5.0, [&] { ran << QStringLiteral("too late"); });
        });
        loop.advance(2.0);
        QCOMPARE(ran, QStringList({QStringLiteral("first"), QStringLiteral("posted by first"),
                                   QStringLiteral("half a second later")}));
        // The 5 s post was armed at 1 s, so it is due at 6 s, past the 2 s reached. It is the one
        // item left, 4 s away.
        QCOMPARE(loop.scheduledCount(), 1);
        QCOMPARE(loop.secondsToNext(), 4.0);
    }

    void invalidatedOrDroppedTimersNeverRun()
    {
        ManualRunLoop loop;
        int invalidated = 0;
        int dropped = 0;
        int selfStopping = 0;
        auto a = loop.scheduleTimer(1.0, false, [&] { ++invalidated; });
        // This repeating timer never fires, because its only handle is released at once.
        loop.scheduleTimer(1.0, true, [&] { ++dropped; }); // handle dropped at once
        std::shared_ptr<RunLoopTimer> b;
        b = loop.scheduleTimer(1.0, true, [&] {
            if (++selfStopping == 2) {
                // Invalidating from inside its own callback stops a repeating timer after its
                // second run.
                b->invalidate();
            }
        });
        a->invalidate();
        loop.advance(10.0);
        QCOMPARE(invalidated, 0);
        QCOMPARE(dropped, 0);
        QCOMPARE(selfStopping, 2);
        QCOMPARE(loop.scheduledCount(), 0);
    }

    void qtRunLoopFiresTimersAndPostsOnTheEventLoop()
    {
        QtRunLoop loop;
        QStringList ran;
        loop.post([&] { ran << QStringLiteral("posted"); });
        auto once = loop.scheduleTimer(0.01, false, [&] { ran << QStringLiteral("once"); });
        int ticks = 0;
        std::shared_ptr<RunLoopTimer> repeating;
        repeating = loop.scheduleTimer(0.005, true, [&] {
            if (++ticks == 3) {
                repeating->invalidate();
            }
        });
        auto cancelled = loop.scheduleTimer(0.001, false, [&] { ran << QStringLiteral("never"); });
        cancelled->invalidate();
        // Both post and scheduleTimer only queue work; it runs later from the event loop.
        QVERIFY(ran.isEmpty()); // nothing runs inside the call that schedules it

        // QTRY_COMPARE runs the event loop until the list matches; the post runs before the 10 ms
        // timer.
        QTRY_COMPARE(ran, QStringList({QStringLiteral("posted"), QStringLiteral("once")}));
        QTRY_COMPARE(ticks, 3);
        // Waiting another 30 ms, several 5 ms periods, shows the invalidated repeating timer stays
        // stopped.
        QTest::qWait(30);
        QCOMPARE(ticks, 3);
        QVERIFY(!once->isValid());
        QVERIFY(!repeating->isValid());
        // now() follows wall-clock UTC to within a second.
        QVERIFY(qAbs(loop.now().msecsTo(QDateTime::currentDateTimeUtc())) < 1000);
    }
};

QTEST_GUILESS_MAIN(TestRunLoop)
#include "tst_runloop.moc"
