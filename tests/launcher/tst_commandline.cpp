#include "app/launcher/commandline.h"

#include <QTest>

Q_DECLARE_METATYPE(LaunchRequest)

namespace {

LaunchRequest request(LaunchRequest::Kind kind, bool background = false, const QString &url = {},
                      const QString &contact = {}, const QString &delay = {})
{
    return {kind, background, url, contact, delay};
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void acceptedCommandLines_data()
    {
        using Kind = LaunchRequest::Kind;
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<LaunchRequest>("expected");
        QTest::newRow("nothing") << QStringList{} << request(Kind::Start);
        QTest::newRow("background")
            << QStringList{QStringLiteral("--background")} << request(Kind::Start, true);
        QTest::newRow("url") << QStringList{QStringLiteral("calvento://emergency")}
                             << request(Kind::OpenUrl, false,
                                        QStringLiteral("calvento://emergency"));
        QTest::newRow("trigger with defaults")
            << QStringList{QStringLiteral("trigger")} << request(Kind::Trigger);
        QTest::newRow("trigger with both")
            << QStringList{QStringLiteral("trigger"), QStringLiteral("--contact"),
                           QStringLiteral("doctor"), QStringLiteral("--delay=immediate")}
            << request(Kind::Trigger, false, {}, QStringLiteral("doctor"),
                       QStringLiteral("immediate"));
        QTest::newRow("trigger in the background")
            << QStringList{QStringLiteral("--background"), QStringLiteral("trigger"),
                           QStringLiteral("--delay"), QStringLiteral("five_minutes")}
            << request(Kind::Trigger, true, {}, {}, QStringLiteral("five_minutes"));
        QTest::newRow("emergency")
            << QStringList{QStringLiteral("emergency")} << request(Kind::Emergency);
        QTest::newRow("cancel") << QStringList{QStringLiteral("cancel")} << request(Kind::Cancel);
        QTest::newRow("shortcuts")
            << QStringList{QStringLiteral("shortcuts")} << request(Kind::Shortcuts);
        QTest::newRow("help wins")
            << QStringList{QStringLiteral("trigger"), QStringLiteral("--help")}
            << request(Kind::Help);
        QTest::newRow("version") << QStringList{QStringLiteral("--version")}
                                 << request(Kind::Version);
    }
    void acceptedCommandLines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(LaunchRequest, expected);
        const auto parsed = CommandLine::parse(arguments);
        if (const auto *error = std::get_if<UsageError>(&parsed)) {
            QFAIL(qPrintable(error->message));
        }
        QCOMPARE(std::get<LaunchRequest>(parsed), expected);
    }

    void refusedCommandLinesSayWhatIsAllowed_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown contact")
            << QStringList{QStringLiteral("trigger"), QStringLiteral("--contact"),
                           QStringLiteral("nobody")}
            << QStringLiteral("calvento: unknown contact \"nobody\"; use one of: mom, doctor, "
                              "office, emergency");
        QTest::newRow("delay in seconds")
            << QStringList{QStringLiteral("trigger"), QStringLiteral("--delay=60")}
            << QStringLiteral("calvento: unknown delay \"60\"; use one of: immediate, fifteen, "
                              "thirty, one_minute, five_minutes, ten_minutes");
        QTest::newRow("missing value")
            << QStringList{QStringLiteral("trigger"), QStringLiteral("--contact")}
            << QStringLiteral("calvento: --contact needs a value");
        QTest::newRow("unknown trigger option")
            << QStringList{QStringLiteral("trigger"), QStringLiteral("--caller=mom")}
            << QStringLiteral("calvento: unknown option \"--caller=mom\" for trigger; use "
                              "--contact and --delay");
        QTest::newRow("extra argument")
            << QStringList{QStringLiteral("cancel"), QStringLiteral("now")}
            << QStringLiteral("calvento: cancel takes no arguments");
    }
    void refusedCommandLinesSayWhatIsAllowed()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const auto parsed = CommandLine::parse(arguments);
        QVERIFY(std::holds_alternative<UsageError>(parsed));
        QCOMPARE(std::get<UsageError>(parsed).message, message);
    }

    void unknownWordsAndOptionsShowTheUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("word") << QStringList{QStringLiteral("ring")};
        QTest::newRow("option") << QStringList{QStringLiteral("--loud")};
        QTest::newRow("path, not a link") << QStringList{QStringLiteral("/etc/passwd")};
    }
    void unknownWordsAndOptionsShowTheUsage()
    {
        QFETCH(QStringList, arguments);
        const auto parsed = CommandLine::parse(arguments);
        QVERIFY(std::holds_alternative<UsageError>(parsed));
        QVERIFY(std::get<UsageError>(parsed).message.endsWith(CommandLine::usage()));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
