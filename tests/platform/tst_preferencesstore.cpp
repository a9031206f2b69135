#include "platform/log.h"
#include "platform/preferencesstore.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

class TestPreferencesStore : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    [[nodiscard]] QString path() const { return m_dir.filePath(QStringLiteral("calvento.conf")); }

private Q_SLOTS:
    void init() { QFile::remove(path()); }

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
        QVERIFY(!store.data(QStringLiteral("customContactNames")));
        QCOMPARE(store.data(QStringLiteral("recentCallersData"), QByteArray()), QByteArray());
        QVERIFY(!store.string(QStringLiteral("analytics.sessionId")));
        QVERIFY(!store.contains(QStringLiteral("analytics.userId")));
    }

    void valuesSurviveARestart()
    {
        const QByteArray json = QByteArrayLiteral("{\"0\":\"Maman\",\"3\":\"L\xc3\xa9"
                                                  "a, \\\"boss\\\" = [x]\"}");
        {
            PreferencesStore store(path());
            store.setBoolean(QStringLiteral("isStealthModeEnabled"), true);
            store.setString(QStringLiteral("selectedAppIcon"), QStringLiteral("AppIconAlt"));
            store.setString(QStringLiteral("analytics.sessionId"), QStringLiteral("a, b; c=d"));
            store.setData(QStringLiteral("customContactNames"), json);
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
            store.remove(QStringLiteral("selectedAppIcon"));
        }
        QVERIFY(!PreferencesStore(path()).contains(QStringLiteral("selectedAppIcon")));
    }

    void unreadableValuesReadAsTheirDefault()
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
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
        QCOMPARE(PreferencesStore(path()).boolean(QStringLiteral("isStealthModeEnabled")), true);
    }

    void everyWriteSignalsItsKey()
    {
        PreferencesStore store(path());
        QSignalSpy spy(&store, &PreferencesStore::valueChanged);
        store.setBoolean(QStringLiteral("isStealthModeEnabled"), true);
        store.setData(QStringLiteral("recentCallersData"), QByteArrayLiteral("[1]"));
        store.remove(QStringLiteral("recentCallersData"));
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
        PreferencesStore reopened(path());
        for (int t = 0; t < threads; ++t) {
            QCOMPARE(reopened.string(QStringLiteral("thread.%1").arg(t)),
                     QString::number(writes - 1));
        }
    }

    void aFailedSaveIsReported()
    {
        // A folder where the file should be: no one, not even root, can save there.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("blocked.conf")));
        LogCapture log;
        PreferencesStore store(m_dir.filePath(QStringLiteral("blocked.conf")));
        store.setBoolean(QStringLiteral("isStealthModeEnabled"), true);
        QVERIFY(!store.lastError().isEmpty());
        QCOMPARE(log.lines().size(), 1);
        QVERIFY(
            log.lines().constFirst().startsWith(QStringLiteral("❌ Failed to save preferences: ")));
        // Still readable for the rest of this run.
        QCOMPARE(store.boolean(QStringLiteral("isStealthModeEnabled")), true);
    }
};

QTEST_GUILESS_MAIN(TestPreferencesStore)
#include "tst_preferencesstore.moc"
