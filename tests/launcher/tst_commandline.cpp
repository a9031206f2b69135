/*
 * Tests CommandLine::parse, which turns arguments into either a LaunchRequest or a UsageError. It
 * also checks QuickRequest::parse, the lighter reading that the command uses to send some actions
 * without Qt. The quick reading may accept only command lines that the full parser turns into the
 * same request. quickReading converts the QStringList into UTF-8 argv pointers, runs the quick
 * parse and maps its action name back to a LaunchRequest::Kind. That lets the two results be
 * compared with ==.
 */
#include "app/launcher/commandline.h"
#include "app/launcher/quickrequest.h"

#include <QTest>

// Lets LaunchRequest be used as a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(LaunchRequest)

namespace {

// By default the request is not in the background and has an empty URL, contact and delay; rows
// give only the fields that differ.
LaunchRequest request(LaunchRequest::Kind kind, bool background = false, const QString &url = {},
                      const QString &contact = {}, const QString &delay = {})
{
    return {kind, background, url, contact, delay};
}

// What the quick reading would send, in the full reading's terms.
std::optional<LaunchRequest> quickReading(const QStringList &arguments)
{
    // argv points into the byte arrays held in `bytes`, which stay alive until QuickRequest::parse
    // has returned.
    QList<QByteArray> bytes;
    std::vector<const char *> argv;
    for (const QString &argument : arguments) {
        bytes.append(argument.toUtf8());
    }
    for (const QByteArray &argument : std::as_const(bytes)) {
        argv.push_back(argument.constData());
    }
    const auto quick = QuickRequest::parse(argv);
    if (!quick) {
        return std::nullopt;
    }
    const auto text = [](std::string_view value) {
        return QString::fromUtf8(value.data(), qsizetype(value.size()));
    };
    const QString action = text(quick->action);
    using Kind = LaunchRequest::Kind;
    // Any action name other than the three known ones maps to Help, so an unexpected quick result
    // would fail the comparison with the full reading.
    const Kind kind = action == QLatin1String("trigger-fake-call")          ? Kind::Trigger
                      : action == QLatin1String("immediate-emergency-call") ? Kind::Emergency
                      : action == QLatin1String("cancel-scheduled-call")    ? Kind::Cancel
                                                                            : Kind::Help;
    // background is always false, because quick rows that start with --background are expected to
    // be declined.
    return request(kind, false, {}, text(quick->contact), text(quick->delay));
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
        // With no arguments, the app starts in the foreground.
        QTest::newRow("nothing") << QStringList{} << request(Kind::Start);
        QTest::newRow("background")
            << QStringList{QStringLiteral("--background")} << request(Kind::Start, true);
        QTest::newRow("url") << QStringList{QStringLiteral("calvento://emergency")}
                             << request(Kind::OpenUrl, false,
                                        QStringLiteral("calvento://emergency"));
        QTest::newRow("trigger with defaults")
            << QStringList{QStringLiteral("trigger")} << request(Kind::Trigger);
        // Both the "--contact value" form and the "--delay=value" form are accepted.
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
        // --help after a subcommand overrides it, giving a plain Help request with no contact or
        // delay.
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
        // Delays are accepted only by name; the refused value is quoted in the message.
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
        // An absolute path is refused as an unknown word instead of being opened as a URL.
        QTest::newRow("path, not a link") << QStringList{QStringLiteral("/etc/passwd")};
    }
    void unknownWordsAndOptionsShowTheUsage()
    {
        QFETCH(QStringList, arguments);
        const auto parsed = CommandLine::parse(arguments);
        QVERIFY(std::holds_alternative<UsageError>(parsed));
        // Whatever comes before it, the message ends with the full usage text.
        QVERIFY(std::get<UsageError>(parsed).message.endsWith(CommandLine::usage()));
    }

    // The command sends some actions to a running app without Qt. Whatever it reads so must be
    // what the full reading makes of it, and anything the full reading refuses or answers
    // itself must be left to it.
    void theQuickReadingAgreesWithTheFullOne_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("quick");
        const auto row = [](const char *name, std::initializer_list<const char *> arguments,
                            bool quick) {
            QStringList list;
            for (const char *argument : arguments) {
                list << QString::fromUtf8(argument);
            }
            QTest::newRow(name) << list << quick;
        };
        row("trigger", {"trigger"}, true);
        row("trigger with both", {"trigger", "--contact", "doctor", "--delay=immediate"}, true);
        // When an option repeats, both readings must keep its last value, office.
        row("the last value wins", {"trigger", "--contact=mom", "--contact", "office"}, true);
        row("emergency", {"emergency"}, true);
        row("cancel", {"cancel"}, true);
        row("nothing", {}, false);
        // The quick reading declines when --background comes before the action, leaving that line
        // to the full parser.
        row("background first", {"--background", "trigger"}, false);
        row("link", {"calvento://emergency"}, false);
        row("shortcuts", {"shortcuts"}, false);
        row("help after options", {"trigger", "--delay", "thirty", "--help"}, false);
        // "--help" given as a contact value is declined by the quick reading, so the full reading
        // decides what it means.
        row("help as a value", {"trigger", "--contact", "--help"}, false);
        row("version", {"emergency", "--version"}, false);
        row("unknown contact", {"trigger", "--contact", "nobody"}, false);
        // An empty value after the equals sign is declined by the quick reading rather than
        // treated as a missing option.
        row("empty value", {"trigger", "--delay="}, false);
        row("missing value", {"trigger", "--delay"}, false);
        row("option without its equals sign", {"trigger", "--contactmom"}, false);
        row("unknown option", {"trigger", "--caller=mom"}, false);
        row("extra argument", {"cancel", "now"}, false);
        // The quick reading matches action words and values case-sensitively, so "Trigger" and
        // "Mom" are left to the full reading.
        row("another case", {"Trigger"}, false);
        row("value in another case", {"trigger", "--contact=Mom"}, false);
    }
    void theQuickReadingAgreesWithTheFullOne()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, quick);
        const auto quickly = quickReading(arguments);
        // The quick reading's acceptance must match the row's flag exactly. Only an accepted line
        // is compared with the full parse, and that parse must succeed.
        QCOMPARE(quickly.has_value(), quick);
        if (quickly) {
            const auto parsed = CommandLine::parse(arguments);
            QVERIFY(std::holds_alternative<LaunchRequest>(parsed));
            QCOMPARE(*quickly, std::get<LaunchRequest>(parsed));
        }
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
