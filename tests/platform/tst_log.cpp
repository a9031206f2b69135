/*
 * Checks the formatting helpers of Log and how it captures log lines. Number, UUID and date
 * formatting are table-driven: each _data row supplies a value and its expected text to one
 * comparison. The capture test nests two LogCapture objects. It shows that the innermost one
 * receives lines while it is alive, and that destroying it sends lines back to the capture it
 * replaced.
 */
#include "platform/log.h"

#include <QTest>
#include <QTimeZone>

#include <limits>

class TestLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows fix the number format: the shortest digits that read back as the same double, a
    // trailing .0 on whole values, and exponent form for 1e-05 and 1e16, while 0.0001 and 1e15
    // stay plain.
    void number_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 30.0 << QStringLiteral("30.0");
        QTest::newRow("half") << 5.5 << QStringLiteral("5.5");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0.0");
        QTest::newRow("negative") << -2.25 << QStringLiteral("-2.25");
        QTest::newRow("shortest round trip") << 0.1 << QStringLiteral("0.1");
        // 0.1 + 0.2 is not exactly 0.3 as a double, so shortest round-trip digits show the
        // difference instead of rounding it away.
        QTest::newRow("binary noise kept") << 0.1 + 0.2 << QStringLiteral("0.30000000000000004");
        QTest::newRow("small plain") << 0.0001 << QStringLiteral("0.0001");
        QTest::newRow("tiny") << 0.00001 << QStringLiteral("1e-05");
        QTest::newRow("large plain") << 1e15 << QStringLiteral("1000000000000000.0");
        QTest::newRow("large") << 1e16 << QStringLiteral("1e+16");
        QTest::newRow("largest double")
            << std::numeric_limits<double>::max() << QStringLiteral("1.7976931348623157e+308");
        QTest::newRow("ten minutes") << 600.0 << QStringLiteral("600.0");
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity()
                                  << QStringLiteral("inf");
    }
    void number()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(Log::number(value), text);
    }

    void uuidIsUpperCaseWithoutBraces()
    {
        const QUuid id =
            QUuid::fromString(QStringLiteral("{e621e1f8-c36c-495a-93fc-0c247a3e6e5f}"));
        QCOMPARE(Log::uuid(id), QStringLiteral("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
    }

    void dateIsUtcWithOffset_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::newRow("utc") << QDateTime(QDate(2026, 12, 12), QTime(23, 59, 7), QTimeZone::utc());
        // One hour ahead of UTC and just past midnight is the same instant as the other rows, so
        // every row must print the same UTC text with a +0000 offset.
        QTest::newRow("another zone")
            << QDateTime(QDate(2026, 12, 13), QTime(0, 59, 7), QTimeZone(3600));
        QTest::newRow("fractions dropped")
            << QDateTime(QDate(2026, 12, 12), QTime(23, 59, 7, 999), QTimeZone::utc());
    }
    void dateIsUtcWithOffset()
    {
        QFETCH(QDateTime, moment);
        QCOMPARE(Log::date(moment), QStringLiteral("2026-12-12 23:59:07 +0000"));
    }

    void captureCollectsLinesAndRestoresThePreviousSink()
    {
        LogCapture outer;
        {
            LogCapture inner;
            Log::line(QStringLiteral("🔔 one"));
            Log::line(QStringLiteral("two"));
            // take() returns the collected lines and empties the capture. The outer capture later
            // holds only three, so lines caught by inner never reach it.
            QCOMPARE(inner.take(), QStringList({QStringLiteral("🔔 one"), QStringLiteral("two")}));
            QVERIFY(inner.lines().isEmpty());
        }
        Log::line(QStringLiteral("three"));
        QCOMPARE(outer.lines(), QStringList{QStringLiteral("three")});
    }
};

QTEST_GUILESS_MAIN(TestLog)
#include "tst_log.moc"
