/*
 * Tests ContactNameManager against a real PreferencesStore file in a temporary directory, a
 * NotificationBus and a ManualRunLoop. Custom names are a JSON object keyed by the caller index as
 * text, stored under customNamesKey. Custom numbers are stored under customNumbersKey, where the
 * member "custom" holds the number of the recording's caller. A write first stores its bytes, then
 * posts updatedNotification synchronously, carrying the index. The version increment is only
 * queued, so it shows after runPending. Each test row starts from an empty file and a new fixture,
 * built by init and dropped by cleanup.
 */
#include "manualrunloop.h"

#include "callers/contactfields.h"
#include "callers/contactnamemanager.h"
#include "platform/notificationbus.h"
#include "platform/preferencesstore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using OptionalBytes = std::optional<QByteArray>;
using OptionalText = std::optional<QString>;

// One store, bus and clock per test; the manager is built on them.
struct NamesFixture {
    // The store reads and writes the file at path. A path that does not exist yet starts out
    // empty.
    explicit NamesFixture(const QString &path)
        : store(path)
    {
    }
    // A nullopt leaves the key absent. An empty QByteArray is written as a present, zero-byte
    // value, so the "nothing stored" and "zero bytes" rows differ.
    void storeBytes(const OptionalBytes &bytes)
    {
        if (bytes) {
            store.setData(ContactNameManager::customNamesKey, *bytes);
        }
    }
    // nullopt when the key is absent from the store.
    [[nodiscard]] OptionalBytes stored() const
    {
        return store.data(ContactNameManager::customNamesKey);
    }
    void storeNumbers(const OptionalBytes &bytes)
    {
        if (bytes) {
            store.setData(ContactNameManager::customNumbersKey, *bytes);
        }
    }
    [[nodiscard]] OptionalBytes storedNumbers() const
    {
        return store.data(ContactNameManager::customNumbersKey);
    }
    // The indexes announced from now on.
    [[nodiscard]] std::shared_ptr<QList<int>> announcements()
    {
        // The list sits behind a shared_ptr so the subscribed lambda can keep appending to it
        // after this function returns. An announcement without an index is recorded as 0, because
        // toInt on a missing value gives 0.
        auto posted = std::make_shared<QList<int>>();
        bus.subscribe(ContactNameManager::updatedNotification, nullptr,
                      [posted](const QString &, const QVariantMap &info) {
                          posted->append(info.value(ContactNameManager::indexKey).toInt());
                      });
        return posted;
    }

    PreferencesStore store;
    NotificationBus bus;
    ManualRunLoop runLoop;
    // Declared last, so it is built after the store, bus and run loop it uses and destroyed before
    // them.
    ContactNameManager names{store, bus, runLoop};
};

class TestContactNameManager : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<NamesFixture> m_fixture;
    // Valid only between init and cleanup.
    NamesFixture &f() { return *m_fixture; }

private Q_SLOTS:
    // The file is removed before the new fixture opens it, so values written by an earlier test or
    // row cannot leak in. QTest calls init once per data row.
    void init()
    {
        QFile::remove(m_dir.filePath(QStringLiteral("names.conf")));
        m_fixture = std::make_unique<NamesFixture>(m_dir.filePath(QStringLiteral("names.conf")));
    }
    void cleanup() { m_fixture.reset(); }

    // The whole stored object is either read or rejected. One member that is not text rejects it
    // all. An empty string means no name, while blank text is kept as a name.
    void lookup_data()
    {
        QTest::addColumn<OptionalBytes>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<OptionalText>("expected");

        const OptionalBytes two = QByteArrayLiteral("{\"2\":\"Maman\"}");
        QTest::newRow("nothing stored") << OptionalBytes() << 0 << OptionalText();
        QTest::newRow("name of the index") << two << 2 << OptionalText(QStringLiteral("Maman"));
        QTest::newRow("other index has none") << two << 1 << OptionalText();
        QTest::newRow("any spacing and order")
            << OptionalBytes(QByteArrayLiteral(" { \"3\" : \"B\" ,\n\"0\":\"A\" } ")) << 3
            << OptionalText(QStringLiteral("B"));
        QTest::newRow("blanks are a name") << OptionalBytes(QByteArrayLiteral("{\"1\":\"   \"}"))
                                           << 1 << OptionalText(QStringLiteral("   "));
        QTest::newRow("empty member is no name")
            << OptionalBytes(QByteArrayLiteral("{\"1\":\"\"}")) << 1 << OptionalText();
        // Present but empty bytes read as no names at all.
        QTest::newRow("zero bytes") << OptionalBytes(QByteArray()) << 0 << OptionalText();
        QTest::newRow("invalid JSON")
            << OptionalBytes(QByteArrayLiteral("{\"0\":\"A\"")) << 0 << OptionalText();
        QTest::newRow("not an object")
            << OptionalBytes(QByteArrayLiteral("[\"A\"]")) << 0 << OptionalText();
        QTest::newRow("a member that is not text spoils all")
            << OptionalBytes(QByteArrayLiteral("{\"0\":\"A\",\"1\":7}")) << 0 << OptionalText();
    }

    // When there is no custom name, resolveDisplayName falls back to the built-in caller's own
    // name.
    void lookup()
    {
        QFETCH(OptionalBytes, stored);
        QFETCH(int, index);
        QFETCH(OptionalText, expected);
        f().storeBytes(stored);

        QCOMPARE(f().names.customNameForIndex(index), expected);
        // Indexing the catalog directly needs index to be a valid built-in index. The rows use 0
        // to 3.
        const Caller &builtIn = Caller::defaultCallers()[index];
        QCOMPARE(f().names.resolveDisplayName(builtIn, index), expected.value_or(builtIn.name));
    }

    // The value is written into the store behind the manager's back after a first lookup. The new
    // name must be seen, so the earlier miss is not kept.
    void lookupSeesAnotherWritersValue()
    {
        QVERIFY(!f().names.customNameForIndex(0));
        f().store.setData(ContactNameManager::customNamesKey, QByteArrayLiteral("{\"0\":\"Ma\"}"));
        QCOMPARE(f().names.customNameForIndex(0), OptionalText(QStringLiteral("Ma")));
    }

    // The expected bytes are compact JSON with members in key order, as the foreign-members row
    // shows ("1", "2", "note").
    void write_data()
    {
        QTest::addColumn<OptionalBytes>("stored");
        QTest::addColumn<OptionalText>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("expected");

        const OptionalBytes two = QByteArrayLiteral("{\"0\":\"A\",\"3\":\"B\"}");
        QTest::newRow("first name") << OptionalBytes() << OptionalText(QStringLiteral("Maman")) << 2
                                    << QByteArrayLiteral("{\"2\":\"Maman\"}");
        QTest::newRow("replaces") << two << OptionalText(QStringLiteral("C")) << 3
                                  << QByteArrayLiteral("{\"0\":\"A\",\"3\":\"C\"}");
        QTest::newRow("no name removes")
            << two << OptionalText() << 0 << QByteArrayLiteral("{\"3\":\"B\"}");
        QTest::newRow("empty name removes")
            << two << OptionalText(QString()) << 3 << QByteArrayLiteral("{\"0\":\"A\"}");
        // Removing a name that was never there still writes an empty object, and it is still
        // announced.
        QTest::newRow("removing what is absent still writes")
            << OptionalBytes() << OptionalText() << 1 << QByteArrayLiteral("{}");
        QTest::newRow("blanks kept") << OptionalBytes() << OptionalText(QStringLiteral("  ")) << 1
                                     << QByteArrayLiteral("{\"1\":\"  \"}");
        QTest::newRow("quotes and accents")
            << OptionalBytes() << OptionalText(QStringLiteral("L\u00e9a \"boss\"")) << 0
            << QByteArrayLiteral("{\"0\":\"L\xc3\xa9"
                                 "a \\\"boss\\\"\"}");
        // Unreadable or zero-byte values are replaced by an object holding only the new name.
        QTest::newRow("zero bytes replaced")
            << OptionalBytes(QByteArray()) << OptionalText(QStringLiteral("X")) << 1
            << QByteArrayLiteral("{\"1\":\"X\"}");
        QTest::newRow("invalid JSON replaced")
            << OptionalBytes(QByteArrayLiteral("{oops")) << OptionalText(QStringLiteral("X")) << 1
            << QByteArrayLiteral("{\"1\":\"X\"}");
        // Members the manager does not use, and an empty name for another index, are carried over
        // unchanged.
        QTest::newRow("foreign members carried over")
            << OptionalBytes(QByteArrayLiteral("{\"note\":\"keep\",\"1\":\"\"}"))
            << OptionalText(QStringLiteral("Y")) << 2
            << QByteArrayLiteral("{\"1\":\"\",\"2\":\"Y\",\"note\":\"keep\"}");
    }

    // The subscriber takes a copy of the stored bytes at the moment of the announcement. Matching
    // them to the final bytes shows the store was written before the post.
    void write()
    {
        QFETCH(OptionalBytes, stored);
        QFETCH(OptionalText, name);
        QFETCH(int, index);
        QFETCH(QByteArray, expected);
        f().storeBytes(stored);

        QList<QVariantMap> posted;
        OptionalBytes storedWhenPosted;
        f().bus.subscribe(ContactNameManager::updatedNotification, nullptr,
                          [&](const QString &, const QVariantMap &info) {
                              posted.append(info);
                              storedWhenPosted = f().stored();
                          });

        f().names.setCustomName(name, index);

        QCOMPARE(f().stored(), OptionalBytes(expected));
        // Announced synchronously, after the value was stored.
        const QVariantMap expectedInfo{{QStringLiteral("index"), index}};
        // Exactly one announcement, with the index under "index", and no call to runPending was
        // needed.
        QCOMPARE(posted, QList<QVariantMap>{expectedInfo});
        QCOMPARE(storedWhenPosted, OptionalBytes(expected));
        // Writing an empty name reads back as no name.
        QCOMPARE(f().names.customNameForIndex(index),
                 name && !name->isEmpty() ? name : OptionalText());
    }

    void namesOverTheLimitAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("stored");

        const QString emoji = u"\U0001F600"_s;
        QTest::newRow("99") << QString(99, u'a') << true;
        QTest::newRow("100") << QString(100, u'a') << true;
        QTest::newRow("101") << QString(101, u'a') << false;
        QTest::newRow("99 and an emoji: 100") << QString(99, u'a') + emoji << true;
        QTest::newRow("100 and an emoji: 101") << QString(100, u'a') + emoji << false;
        QTest::newRow("101 blanks") << QString(101, u' ') << false;
    }

    // A name over 100 characters is refused. setCustomName returns false, the store keeps "Sarah",
    // nothing is announced, and the version stays 0.
    void namesOverTheLimitAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(bool, stored);
        const OptionalBytes before = QByteArrayLiteral("{\"1\":\"Sarah\"}");
        f().storeBytes(before);
        const auto posted = f().announcements();

        QCOMPARE(f().names.setCustomName(name, 1), stored);
        // Lets the queued version increment run before the version is checked.
        f().runLoop.runPending();

        QCOMPARE(f().names.customNameForIndex(1), stored ? name : u"Sarah"_s);
        QCOMPARE(*posted, stored ? QList<int>{1} : QList<int>{});
        QCOMPARE(f().names.version(), stored ? 1 : 0);
        if (!stored) {
            QCOMPARE(f().stored(), before);
        }
    }

    // Numbers live under their own key. The "custom" member belongs to the recording's caller and
    // is never read as an index. Each stored number is judged again on reading, and one that fails
    // is treated as absent.
    void numberLookup_data()
    {
        QTest::addColumn<OptionalBytes>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<OptionalText>("expected");

        const OptionalBytes some =
            QByteArrayLiteral(R"({"1":"+33 6 11 22 33 44","custom":"0612345678","3":""})");
        QTest::newRow("nothing stored") << OptionalBytes() << 0 << OptionalText();
        QTest::newRow("number of the index") << some << 1 << OptionalText(u"+33 6 11 22 33 44"_s);
        QTest::newRow("other index has none") << some << 2 << OptionalText();
        QTest::newRow("the recording's caller is no index") << some << 0 << OptionalText();
        QTest::newRow("empty member is no number") << some << 3 << OptionalText();
        QTest::newRow("blanks are no number")
            << OptionalBytes(QByteArrayLiteral(R"({"0":"   "})")) << 0 << OptionalText();
        // Stored text with extra blanks is returned in normalised form, trimmed and with runs
        // collapsed to one space.
        QTest::newRow("kept as it would be stored")
            << OptionalBytes(QByteArrayLiteral(R"({"0":" 06  12 "})")) << 0
            << OptionalText(u"06 12"_s);
        QTest::newRow("a hand-edited word is no number")
            << OptionalBytes(QByteArrayLiteral(R"({"0":"call me"})")) << 0 << OptionalText();
        // 21 digits gets a tooManyDigits verdict, so this stored value counts as no number.
        QTest::newRow("a hand-edited long number is no number")
            << OptionalBytes(QByteArray(R"({"2":")" + QByteArray(21, '1') + R"("})")) << 2
            << OptionalText();
        QTest::newRow("zero bytes") << OptionalBytes(QByteArray()) << 0 << OptionalText();
        QTest::newRow("invalid JSON")
            << OptionalBytes(QByteArrayLiteral(R"({"0":"06")")) << 0 << OptionalText();
        QTest::newRow("a member that is not text spoils all")
            << OptionalBytes(QByteArrayLiteral(R"({"0":"06","1":7})")) << 0 << OptionalText();
    }

    // resolvePhoneNumber falls back to the built-in caller's phoneNumber.
    void numberLookup()
    {
        QFETCH(OptionalBytes, stored);
        QFETCH(int, index);
        QFETCH(OptionalText, expected);
        f().storeNumbers(stored);

        QCOMPARE(f().names.customNumberForIndex(index), expected);
        const Caller &builtIn = Caller::defaultCallers()[index];
        QCOMPARE(f().names.resolvePhoneNumber(builtIn, index),
                 expected.value_or(builtIn.phoneNumber));
        // Numbers never stand in for names.
        QCOMPARE(f().names.customNameForIndex(index), OptionalText());
    }

    // accepted is what setCustomNumber must return. expected is the stored value afterwards, and a
    // refused write leaves it exactly as before.
    void numberWrite_data()
    {
        QTest::addColumn<OptionalBytes>("stored");
        QTest::addColumn<OptionalText>("number");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<OptionalBytes>("expected");

        const OptionalBytes two = QByteArrayLiteral(R"({"0":"0611","custom":"0622"})");
        QTest::newRow("first number") << OptionalBytes() << OptionalText(u"+33 6 47 28 19 53"_s)
                                      << 2 << true << OptionalBytes(R"({"2":"+33 6 47 28 19 53"})");
        QTest::newRow("kept without its blanks around")
            << OptionalBytes() << OptionalText(u"  06  47 "_s) << 1 << true
            << OptionalBytes(R"({"1":"06 47"})");
        QTest::newRow("replaces, the recording's caller kept")
            << two << OptionalText(u"0633"_s) << 0 << true
            << OptionalBytes(R"({"0":"0633","custom":"0622"})");
        QTest::newRow("no number removes")
            << two << OptionalText() << 0 << true << OptionalBytes(R"({"custom":"0622"})");
        QTest::newRow("empty removes")
            << two << OptionalText(QString()) << 0 << true << OptionalBytes(R"({"custom":"0622"})");
        // Blank-only input normalises to empty, so it is accepted as a removal, not refused.
        QTest::newRow("blanks remove")
            << two << OptionalText(u"   "_s) << 0 << true << OptionalBytes(R"({"custom":"0622"})");
        QTest::newRow("letters refused")
            << two << OptionalText(u"06 CALL ME"_s) << 0 << false << two;
        QTest::newRow("21 digits refused")
            << two << OptionalText(QString(21, u'1')) << 3 << false << two;
        // The key stays absent. A refused write does not even create an empty object.
        QTest::newRow("refused into an empty store: nothing written")
            << OptionalBytes() << OptionalText(u"abc"_s) << 1 << false << OptionalBytes();
        QTest::newRow("unreadable value replaced")
            << OptionalBytes(QByteArrayLiteral("{oops")) << OptionalText(u"07"_s) << 1 << true
            << OptionalBytes(R"({"1":"07"})");
    }

    // The announcement is checked before runPending, so it must be synchronous. The version only
    // moves once the run loop is drained.
    void numberWrite()
    {
        QFETCH(OptionalBytes, stored);
        QFETCH(OptionalText, number);
        QFETCH(int, index);
        QFETCH(bool, accepted);
        QFETCH(OptionalBytes, expected);
        f().storeNumbers(stored);
        const auto posted = f().announcements();

        QCOMPARE(f().names.setCustomNumber(number, index), accepted);

        QCOMPARE(f().storedNumbers(), expected);
        QCOMPARE(*posted, accepted ? QList<int>{index} : QList<int>{});
        // Names are a key of their own.
        QCOMPARE(f().stored(), OptionalBytes());
        f().runLoop.runPending();
        QCOMPARE(f().names.version(), accepted ? 1 : 0);
    }

    // The recording's caller has no index. Its number is stored as "custom", trimmed like the
    // others, and falls back to defaultCustomCallerNumber. Clearing it leaves index 0's number in
    // place.
    void theRecordingsCallerHasANumberOfItsOwn()
    {
        const auto posted = f().announcements();
        QCOMPARE(f().names.customCallerNumber(), OptionalText());
        QCOMPARE(f().names.resolveCustomCallerNumber(), u"+33647281953"_s);
        QCOMPARE(f().names.resolveCustomCallerNumber(),
                 ContactNameManager::defaultCustomCallerNumber);

        QVERIFY(f().names.setCustomNumber(u"0611"_s, 0));
        QVERIFY(f().names.setCustomCallerNumber(u" 07 00 11 22 33 "_s));
        QCOMPARE(f().names.resolveCustomCallerNumber(), u"07 00 11 22 33"_s);
        // A refused number keeps the previous one, both when resolved and in the stored bytes.
        QVERIFY(!f().names.setCustomCallerNumber(u"07 00 11 22 3x"_s));
        QCOMPARE(f().names.resolveCustomCallerNumber(), u"07 00 11 22 33"_s);
        QCOMPARE(f().storedNumbers(), OptionalBytes(R"({"0":"0611","custom":"07 00 11 22 33"})"));

        QVERIFY(f().names.setCustomCallerNumber(std::nullopt));
        QCOMPARE(f().names.resolveCustomCallerNumber(),
                 ContactNameManager::defaultCustomCallerNumber);
        QCOMPARE(f().names.customNumberForIndex(0), OptionalText(u"0611"_s));
        // Only the built-in caller's change is announced: nothing lists the recording's caller.
        QCOMPARE(*posted, QList<int>{0});
    }

    // The file is written by hand in the INI layout the store reads, with each value wrapped as
    // @ByteArray(...). It has a names key and a recent-callers key but no numbers key.
    void thePreferencesOfAnOlderVersionKeepWorking()
    {
        // A file as written before numbers could be given: names and recent callers only.
        const QString path = m_dir.filePath(u"older.conf"_s);
        QFile::remove(path);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(
                "[General]\n"
                "customContactNames=\"@ByteArray({\\\"0\\\":\\\"Maman\\\",\\\"3\\\":\\\"\\\"})\"\n"
                "isStealthModeEnabled=false\n"
                "recentCallersData=\"@ByteArray([1,0])\"\n");
        }
        {
            // The numbers key is missing, so every built-in caller resolves to its own
            // phoneNumber, and the recording's caller resolves to the default.
            NamesFixture older(path);
            QCOMPARE(older.names.customNameForIndex(0), OptionalText(u"Maman"_s));
            QCOMPARE(older.storedNumbers(), OptionalBytes());
            for (int index = 0; index < Caller::defaultCallers().size(); ++index) {
                const Caller &builtIn = Caller::defaultCallers()[index];
                QCOMPARE(older.names.customNumberForIndex(index), OptionalText());
                QCOMPARE(older.names.resolvePhoneNumber(builtIn, index), builtIn.phoneNumber);
            }
            QCOMPARE(older.names.resolveCustomCallerNumber(),
                     ContactNameManager::defaultCustomCallerNumber);

            // A number joins the file and leaves the rest as it was.
            QVERIFY(older.names.setCustomNumber(u"06 47 28 19 53"_s, 1));
            // Flushed before the block ends, so that the second store opened on the same path
            // reads the new number.
            older.store.flush();
        }
        NamesFixture reopened(path);
        // The names and recent callers stay exactly as they were in the older file.
        QCOMPARE(reopened.stored(), OptionalBytes(R"({"0":"Maman","3":""})"));
        QCOMPARE(reopened.store.data(u"recentCallersData"_s), OptionalBytes("[1,0]"));
        QCOMPARE(reopened.names.customNumberForIndex(1), OptionalText(u"06 47 28 19 53"_s));
        QCOMPARE(reopened.names.resolveDisplayName(Caller::defaultCallers()[0], 0), u"Maman"_s);
    }

    // Each write queues exactly one increment, even a removal of a name that was never there. Each
    // increment emits versionChanged once, and the value is also readable as the Qt property
    // "version".
    void eachWriteRaisesVersionOnceATurnLater()
    {
        QSignalSpy changes(&f().names, &ContactNameManager::versionChanged);
        QCOMPARE(f().names.version(), 0);

        f().names.setCustomName(QStringLiteral("A"), 0);
        QCOMPARE(f().names.version(), 0);
        f().runLoop.runPending();
        QCOMPARE(f().names.version(), 1);

        f().names.setCustomName(std::nullopt, 3); // nothing to remove: still one change
        QCOMPARE(f().names.version(), 1);
        f().runLoop.runPending();
        QCOMPARE(f().names.version(), 2);
        QCOMPARE(changes.count(), 2);
        QCOMPARE(f().names.property("version").toLongLong(), 2);
    }

    // Announcements from elsewhere on the bus raise the version too, whether or not they carry an
    // index. Two posts give 2.
    void anotherWritersAnnouncementRaisesVersion()
    {
        f().bus.post(ContactNameManager::updatedNotification, {{QStringLiteral("index"), 9}});
        f().bus.post(ContactNameManager::updatedNotification);
        f().runLoop.runPending();
        QCOMPARE(f().names.version(), 2);
    }

    // A second manager shares the same bus and run loop. Its write announces, and f().names queues
    // its own increment from that announcement. The destroyed manager's queued increment must then
    // run harmlessly, leaving f().names at 1.
    void queuedIncrementOutlivedByNothing()
    {
        auto names = std::make_unique<ContactNameManager>(f().store, f().bus, f().runLoop);
        names->setCustomName(QStringLiteral("A"), 0);
        names.reset();
        f().runLoop.runPending(); // the queued increment finds no manager
        QCOMPARE(f().names.version(), 1);
    }
};

QTEST_GUILESS_MAIN(TestContactNameManager)
#include "tst_contactnamemanager.moc"
