/*
 * Exercises PreferencesStore against files in a temporary folder: defaults, round trips through a
 * restart, unreadable values, change signals, use from several threads, failed saves, lock files,
 * and things at the path that are not preferences. Each test builds a store on path() and writes
 * through the setters. It then usually destroys the store or calls flush() before a second store
 * opens the same path, which is how the tests see what reached disk. LogCapture collects the
 * store's output so the exact reported lines can be checked. init() empties the shared folder so
 * no test sees another's files.
 */
#include "platform/log.h"
#include "platform/preferencesstore.h"

#include <QSettings>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens a store at `path`; if that takes longer than `limit` (a reader stuck on a FIFO), opens the
// FIFO's other end so the reader gets an end of file and the test can fail instead of hanging.
std::unique_ptr<PreferencesStore> openWithWatchdog(const QString &path, int limit, qint64 *elapsed)
{
    // The test thread sets this once the constructor returns. The watchdog polls it every 10 ms
    // until then, or until limit milliseconds pass.
    std::atomic<bool> opened = false;
    std::thread watchdog([&] {
        QElapsedTimer waited;
        waited.start();
        while (!opened && waited.elapsed() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!opened) {
            // With O_NONBLOCK the watchdog itself does not wait here. For a folder or a missing
            // path the open fails and is skipped.
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
            }
        }
    });
    QElapsedTimer timer;
    timer.start();
    auto store = std::make_unique<PreferencesStore>(path);
    *elapsed = timer.elapsed();
    opened = true;
    watchdog.join();
    return store;
}

// Matches the single line the store logs when it moves a file aside. Group 1 is the reason and
// group 2 the new path, which keeps the file name followed by unreadable-, eight digits, a dash
// and six digits.
const QRegularExpression movedAsideLine(
    QStringLiteral("^⚠️ Unreadable preferences file \\((.+)\\) moved to (.+/calvento\\.conf\\."
                   "unreadable-\\d{8}-\\d{6}); starting from defaults$"));

} // namespace

class TestPreferencesStore : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole test class; init() clears it before each test function, and
    // QTemporaryDir deletes it when the test object is destroyed.
    QTemporaryDir m_dir;
    [[nodiscard]] QString path() const { return m_dir.filePath(QStringLiteral("calvento.conf")); }

private Q_SLOTS:
    void init()
    {
        QDir folder(m_dir.path());
        // Hidden and System are included so dot files and FIFOs left by a test are removed too.
        // remove() fails on folders, such as the one the folder row creates at the config path, so
        // those are removed recursively.
        for (const QString &name : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                    QDir::Hidden | QDir::System)) {
            if (!folder.remove(name)) {
                QDir(folder.filePath(name)).removeRecursively();
            }
        }
    }

    void defaultPathIsInTheConfigFolder()
    {
        QVERIFY(PreferencesStore::defaultFilePath().endsWith(
            QStringLiteral("/.config/calvento/calvento.conf")));
    }

    void emptyStoreYieldsEveryDefault()
    {
        PreferencesStore store(path());
        QCOMPARE(store.boolean(QStringLiteral("isStealthModeEnabled"), false), false);
        QCOMPARE(store.string(QStringLiteral("selectedAppIcon"), QStringLiteral("default")),
                 QStringLiteral("default"));
        // The one-argument getters return a value that tests false when the key is absent. The
        // two-argument forms hand back the given default instead.
        QVERIFY(!store.data(QStringLiteral("customContactNames")));
        QCOMPARE(store.data(QStringLiteral("recentCallersData"), QByteArray()), QByteArray());
        QVERIFY(!store.string(QStringLiteral("analytics.sessionId")));
        QVERIFY(!store.contains(QStringLiteral("analytics.userId")));
    }

    void valuesSurviveARestart()
    {
        // Holds non-ASCII UTF-8, escaped quotes, a comma, an equals sign and brackets, all of
        // which the saved file must keep unchanged.
        const QByteArray json = QByteArrayLiteral("{\"0\":\"Maman\",\"3\":\"L\xc3\xa9"
                                                  "a, \\\"boss\\\" = [x]\"}");
        {
            PreferencesStore store(path());
            store.setBoolean(QStringLiteral("isStealthModeEnabled"), true);
            store.setString(QStringLiteral("selectedAppIcon"), QStringLiteral("AppIconAlt"));
            store.setString(QStringLiteral("analytics.sessionId"), QStringLiteral("a, b; c=d"));
            store.setData(QStringLiteral("customContactNames"), json);
            // An empty byte array is written as a value of its own and must read back equal to an
            // empty array.
            store.setData(QStringLiteral("recentCallersData"), QByteArray());
            store.setInteger(QStringLiteral("count"), -42);
        }
        PreferencesStore reopened(path());
        QCOMPARE(reopened.boolean(QStringLiteral("isStealthModeEnabled")), true);
        QCOMPARE(reopened.string(QStringLiteral("selectedAppIcon")), QStringLiteral("AppIconAlt"));
        QCOMPARE(reopened.string(QStringLiteral("analytics.sessionId")),
                 QStringLiteral("a, b; c=d"));
        QCOMPARE(reopened.data(QStringLiteral("customContactNames")), json);
        QCOMPARE(reopened.data(QStringLiteral("recentCallersData")), QByteArray());
        QCOMPARE(reopened.integer(QStringLiteral("count")), -42);
    }

    void removedValuesAreGoneAfterARestart()
    {
        {
            PreferencesStore store(path());
            store.setString(QStringLiteral("selectedAppIcon"), QStringLiteral("AppIconAlt"));
            // Removing right after setting, within one session, must leave no trace once the store
            // is destroyed and reopened.
            store.remove(QStringLiteral("selectedAppIcon"));
        }
        QVERIFY(!PreferencesStore(path()).contains(QStringLiteral("selectedAppIcon")));
    }

    void unreadableValuesReadAsTheirDefault()
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each value is valid INI text but the wrong kind for its getter. They are a word that is
        // not a boolean, plain text where bytes are expected, a byte array where a string is
        // expected, and a word where an integer is expected.
        file.write("[General]\n"
                   "isStealthModeEnabled=maybe\n"
                   "customContactNames=plain text, not data\n"
                   "selectedAppIcon=@ByteArray(bytes)\n"
                   "count=twelve\n");
        file.close();

        PreferencesStore store(path());
        QCOMPARE(store.boolean(QStringLiteral("isStealthModeEnabled"), false), false);
        QVERIFY(!store.data(QStringLiteral("customContactNames")));
        QCOMPARE(store.string(QStringLiteral("selectedAppIcon"), QStringLiteral("default")),
                 QStringLiteral("default"));
        QCOMPARE(store.integer(QStringLiteral("count"), 7), 7);

        // Overwriting an unreadable value works.
        store.setBoolean(QStringLiteral("isStealthModeEnabled"), true);
        // flush() writes while this store is still alive, so the second store below reads the
        // saved file without depending on destruction.
        store.flush();
        QCOMPARE(PreferencesStore(path()).boolean(QStringLiteral("isStealthModeEnabled")), true);
    }

    void everyWriteSignalsItsKey()
    {
        PreferencesStore store(path());
        QSignalSpy spy(&store, &PreferencesStore::valueChanged);
        store.setBoolean(QStringLiteral("isStealthModeEnabled"), true);
        store.setData(QStringLiteral("recentCallersData"), QByteArrayLiteral("[1]"));
        store.remove(QStringLiteral("recentCallersData"));
        // There is one signal per write or remove, carrying the key, in call order; removing an
        // existing key signals just as a write does.
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("isStealthModeEnabled"));
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("recentCallersData"));
        QCOMPARE(spy.at(2).at(0).toString(), QStringLiteral("recentCallersData"));
    }

    void usableFromSeveralThreads()
    {
        PreferencesStore store(path());
        constexpr int threads = 4;
        constexpr int writes = 25;
        QList<QThread *> workers;
        for (int t = 0; t < threads; ++t) {
            // Each thread writes its own key 25 times and reads its neighbour's key in between, so
            // reads and writes from four threads overlap on one store.
            workers << QThread::create([&store, t] {
                for (int i = 0; i < writes; ++i) {
                    store.setString(QStringLiteral("thread.%1").arg(t), QString::number(i));
                    (void)store.string(QStringLiteral("thread.%1").arg((t + 1) % threads));
                }
            });
            workers.last()->start();
        }
        for (QThread *worker : workers) {
            QVERIFY(worker->wait(60000));
            delete worker;
        }
        // The store is still alive, so flush() is what puts the last writes on disk. Each key must
        // then hold 24, the last value its thread wrote, because a thread writes only its own key,
        // in rising order.
        store.flush();
        PreferencesStore reopened(path());
        for (int t = 0; t < threads; ++t) {
            QCOMPARE(reopened.string(QStringLiteral("thread.%1").arg(t)),
                     QString::number(writes - 1));
        }
    }

    void aFailedSaveIsReported()
    {
        // A regular file where the folder should be: no one, not even root, can save there.
        QFile blocker(m_dir.filePath(QStringLiteral("notafolder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        LogCapture log;
        PreferencesStore store(m_dir.filePath(QStringLiteral("notafolder/calvento.conf")));
        store.setBoolean(QStringLiteral("isStealthModeEnabled"), true);
        store.flush();
        // The failure must show both in lastError() and as exactly one log line with the fixed
        // prefix.
        QVERIFY(!store.lastError().isEmpty());
        QCOMPARE(log.lines().size(), 1);
        QVERIFY(
            log.lines().constFirst().startsWith(QStringLiteral("❌ Failed to save preferences: ")));
        // Still readable for the rest of this run.
        QCOMPARE(store.boolean(QStringLiteral("isStealthModeEnabled")), true);
    }

    // Locks left by a process killed mid-save: neither holds anything up, and the save goes
    // through once the store has seen that no one owns the lock.
    void abandonedLocksHoldNothingUp_data()
    {
        QTest::addColumn<QByteArray>("lockContents");
        QTest::newRow("empty") << QByteArray();
        // Laid out as a QLockFile entry of process id, application name and host name, using this
        // machine's host so the entry describes a local process.
        QTest::newRow("owner gone") << QStringLiteral("2147483000\ncalvento\n%1\n")
                                           .arg(QSysInfo::machineHostName())
                                           .toUtf8();
    }

    void abandonedLocksHoldNothingUp()
    {
        QFETCH(QByteArray, lockContents);
        QFile lock(path() + QStringLiteral(".lock"));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(lockContents);
        lock.close();

        PreferencesStore store(path());
        QElapsedTimer timer;
        timer.start();
        store.setBoolean(QStringLiteral("isStealthModeEnabled"), true);
        store.flush();
        // The save must finish within five seconds and without error, and a fresh store must then
        // read the saved value.
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(store.lastError(), QString());
        QCOMPARE(PreferencesStore(path()).boolean(QStringLiteral("isStealthModeEnabled")), true);
    }

    void aLockHeldElsewhereNeverBlocksTheCaller()
    {
        PreferencesStore store(path());
        // A live lock taken inside this process stands for another process in the middle of a
        // save.
        QLockFile held(path() + QStringLiteral(".lock"));
        QVERIFY(held.tryLock(0));
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 20; ++i) {
            store.setInteger(QStringLiteral("count"), i);
        }
        QCOMPARE(store.integer(QStringLiteral("count")), 19);
        // Twenty writes within 500 ms show that the setters do not wait for the lock, and the
        // newest value is readable at once from memory.
        QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
        held.unlock();
        // Once the lock is released, flush() must get the pending value to disk.
        store.flush();
        QCOMPARE(PreferencesStore(path()).integer(QStringLiteral("count")), 19);
    }

    // Anything at the path that cannot be read as preferences is moved aside once, with one
    // line, and the store starts from its defaults and saves normally from then on.
    void unreadableFilesAreMovedAside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("fifo") << QStringLiteral("fifo") << QStringLiteral("not a regular file");
        QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("not a regular file");
        QTest::newRow("binary garbage")
            << QStringLiteral("garbage") << QStringLiteral("not a preferences file");
    }

    void unreadableFilesAreMovedAside()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QByteArray garbage;
        // Builds 4096 bytes from a fixed formula, so the moved file can be compared byte for byte
        // afterwards.
        for (int i = 0; i < 4096; ++i) {
            garbage.append(char((i * 7919 + 13) % 256));
        }
        if (kind == QLatin1String("fifo")) {
            // A FIFO at the path makes a plain read wait for a writer, which is why the store is
            // opened through the watchdog.
            QCOMPARE(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("calvento.conf")));
        } else {
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(garbage);
        }

        LogCapture log;
        qint64 elapsed = 0;
        auto store = openWithWatchdog(path(), 5000, &elapsed);
        // A wait cut short by the watchdog still counts toward elapsed, so a store that read from
        // the FIFO fails here.
        QVERIFY2(elapsed < 5000, "opening waited on the file");
        QCOMPARE(log.lines().size(), 1);
        const auto match = movedAsideLine.match(log.lines().constFirst());
        QVERIFY2(match.hasMatch(), qPrintable(log.lines().constFirst()));
        QCOMPARE(match.captured(1), reason);
        const QFileInfo movedTo(match.captured(2));
        QVERIFY(movedTo.exists());
        // After the move the original path must be free, so the store can save a fresh file there.
        QVERIFY(!QFileInfo::exists(path()));
        if (kind == QLatin1String("garbage")) {
            QFile moved(movedTo.filePath());
            QVERIFY(moved.open(QIODevice::ReadOnly));
            QCOMPARE(moved.readAll(), garbage); // kept for whoever wants it
        }
        // Nothing from the moved file is loaded; the store starts empty.
        QVERIFY(!store->contains(QStringLiteral("isStealthModeEnabled")));

        // Saves work, and say nothing more.
        store->setBoolean(QStringLiteral("isStealthModeEnabled"), true);
        store->setString(QStringLiteral("selectedAppIcon"), QStringLiteral("AppIconAlt"));
        store->flush();
        QCOMPARE(store->lastError(), QString());
        // Saving after a move adds no log line, and reopening the saved file below adds none
        // either.
        QCOMPARE(log.lines().size(), 1);
        store.reset();
        QVERIFY(QFileInfo(path()).isFile());
        PreferencesStore reopened(path());
        QCOMPARE(log.lines().size(), 1);
        QCOMPARE(reopened.boolean(QStringLiteral("isStealthModeEnabled")), true);
        // Nothing of the old contents came along.
        QSettings saved(path(), QSettings::IniFormat);
        // Reads the file with QSettings directly, not through the store, so the key count reflects
        // exactly what is on disk.
        QCOMPARE(saved.allKeys().size(), 2);
    }

    void leftoverCopiesAreRemovedAtOpening()
    {
        // These are the names the store treats as leftovers: the config file name followed by a
        // dot and exactly six letters.
        const QStringList leftovers = {QStringLiteral("calvento.conf.AbCdEf"),
                                       QStringLiteral("calvento.conf.xyzXYZ")};
        // These near misses must survive: a moved-aside file, a three-letter suffix, another base
        // name and a seven-letter suffix.
        const QStringList kept = {QStringLiteral("calvento.conf.unreadable-20261213-040527"),
                                  QStringLiteral("calvento.conf.bak"),
                                  QStringLiteral("other.conf.AbCdEf"),
                                  QStringLiteral("calvento.conf.AbCdEfG")};
        for (const QString &name : leftovers + kept) {
            QFile file(m_dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Every file gets valid contents, so whether it is kept or removed depends on its name
            // alone.
            file.write("[General]\nselectedAppIcon=AppIconAlt\n");
        }
        {
            // While another process is saving, its copy is not a leftover.
            QLockFile saving(path() + QStringLiteral(".lock"));
            QVERIFY(saving.tryLock(0));
            // While the lock is held, opening a store must leave the leftovers in place.
            PreferencesStore store(path());
            for (const QString &name : leftovers) {
                QVERIFY2(QFileInfo::exists(m_dir.filePath(name)), qPrintable(name));
            }
        }
        // With the lock released, a new store deletes exactly the leftover names and keeps every
        // near miss.
        PreferencesStore store(path());
        for (const QString &name : leftovers) {
            QVERIFY2(!QFileInfo::exists(m_dir.filePath(name)), qPrintable(name));
        }
        for (const QString &name : kept) {
            QVERIFY2(QFileInfo::exists(m_dir.filePath(name)), qPrintable(name));
        }
    }
};

QTEST_GUILESS_MAIN(TestPreferencesStore)
#include "tst_preferencesstore.moc"
