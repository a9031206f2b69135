/*
 * Tests RecentCallers, which keeps a JSON array of caller indexes under storageKey, newest first.
 * addRecentCaller moves an index that is already there to the front, or inserts a new one there,
 * then keeps the first five. It replaces any stored value it cannot read as an array of integers.
 * recentCallerEntries returns the stored indexes paired with their built-in callers, skipping
 * indexes outside the catalog. Each row starts from an empty file, because init removes it.
 */
#include "callers/recentcallers.h"
#include "platform/preferencesstore.h"

#include <QTemporaryDir>
#include <QTest>

using OptionalBytes = std::optional<QByteArray>;

class TestRecentCallers : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    [[nodiscard]] QString path() const { return m_dir.filePath(QStringLiteral("recent.conf")); }

    // A nullopt leaves the key absent. An empty QByteArray is stored as present zero bytes.
    static void storeBytes(PreferencesStore &store, const OptionalBytes &bytes)
    {
        if (bytes) {
            store.setData(RecentCallers::storageKey, *bytes);
        }
    }

private Q_SLOTS:
    void init() { QFile::remove(path()); }

    void add_data()
    {
        QTest::addColumn<OptionalBytes>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("empty store") << OptionalBytes() << 2 << QByteArrayLiteral("[2]");
        QTest::newRow("empty data") << OptionalBytes(QByteArray()) << 2 << QByteArrayLiteral("[2]");
        // Adding the index that is already first leaves the order unchanged.
        QTest::newRow("first moves nowhere")
            << OptionalBytes("[2,0]") << 2 << QByteArrayLiteral("[2,0]");
        QTest::newRow("second moves to front")
            << OptionalBytes("[2,0]") << 0 << QByteArrayLiteral("[0,2]");
        QTest::newRow("new goes first")
            << OptionalBytes("[2,0]") << 1 << QByteArrayLiteral("[1,2,0]");
        QTest::newRow("foreign index carried")
            << OptionalBytes("[0,1,2,3,4]") << 3 << QByteArrayLiteral("[3,0,1,2,4]");
        // Removing 0 gives [3,2,1,4,4], and putting it in front gives six entries. Keeping the
        // first five drops the last 4, giving [0,3,2,1,4].
        QTest::newRow("six entries cut to five")
            << OptionalBytes("[3,2,1,0,4,4]") << 0 << QByteArrayLiteral("[0,3,2,1,4]");
        // Index 7 is stored even though lookups skip it.
        QTest::newRow("new one pushes the oldest out")
            << OptionalBytes("[0,1,2,3,4]") << 7 << QByteArrayLiteral("[7,0,1,2,3]");
        QTest::newRow("invalid JSON") << OptionalBytes("[1,") << 1 << QByteArrayLiteral("[1]");
        QTest::newRow("not an array")
            << OptionalBytes("{\"0\":1}") << 1 << QByteArrayLiteral("[1]");
        // A single string or fraction among the entries makes the whole array unreadable, so it is
        // replaced by the new index alone.
        QTest::newRow("not integers")
            << OptionalBytes("[0,\"1\"]") << 3 << QByteArrayLiteral("[3]");
        QTest::newRow("fractions") << OptionalBytes("[0,1.5]") << 3 << QByteArrayLiteral("[3]");
    }

    void add()
    {
        QFETCH(OptionalBytes, stored);
        QFETCH(int, index);
        QFETCH(QByteArray, expected);
        PreferencesStore store(path());
        storeBytes(store, stored);

        RecentCallers(store).addRecentCaller(index);

        QCOMPARE(store.data(RecentCallers::storageKey), OptionalBytes(expected));
    }

    void entries_data()
    {
        QTest::addColumn<OptionalBytes>("stored");
        QTest::addColumn<QList<int>>("expected");

        QTest::newRow("nothing stored") << OptionalBytes() << QList<int>();
        QTest::newRow("in stored order") << OptionalBytes("[3,0,1]") << QList<int>{3, 0, 1};
        // Index 4 and -1 lie outside the catalog and are left out, while the order of the rest is
        // kept.
        QTest::newRow("outside the catalog skipped")
            << OptionalBytes("[0,1,2,3,4,-1]") << QList<int>{0, 1, 2, 3};
        QTest::newRow("duplicates as stored") << OptionalBytes("[1,1]") << QList<int>{1, 1};
        QTest::newRow("spacing accepted") << OptionalBytes(" [ 2 ,\n 1 ] ") << QList<int>{2, 1};
        QTest::newRow("invalid JSON") << OptionalBytes("[1,") << QList<int>();
        // 1e20 does not fit an int, so the whole stored list reads as empty.
        QTest::newRow("too large a number") << OptionalBytes("[1,1e20]") << QList<int>();
    }

    void entries()
    {
        QFETCH(OptionalBytes, stored);
        QFETCH(QList<int>, expected);
        PreferencesStore store(path());
        storeBytes(store, stored);

        QList<int> indexes;
        for (const auto &entry : RecentCallers(store).recentCallerEntries()) {
            // Each entry must carry the built-in caller found at its own index.
            QCOMPARE(entry.caller, Caller::defaultCallers()[entry.index]);
            indexes.append(entry.index);
        }
        QCOMPARE(indexes, expected);
    }

    // The first store goes out of scope before a second one opens the same file. load then returns
    // the newest index first.
    void survivesARestart()
    {
        {
            PreferencesStore store(path());
            RecentCallers recent(store);
            recent.addRecentCaller(1);
            recent.addRecentCaller(3);
        }
        PreferencesStore reopened(path());
        QCOMPARE(RecentCallers(reopened).load(), (QList<int>{3, 1}));
    }
};

QTEST_GUILESS_MAIN(TestRecentCallers)
#include "tst_recentcallers.moc"
