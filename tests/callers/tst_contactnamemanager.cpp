#include "manualrunloop.h"

#include "callers/contactnamemanager.h"
#include "platform/notificationbus.h"
#include "platform/preferencesstore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using OptionalBytes = std::optional<QByteArray>;
using OptionalText = std::optional<QString>;

// One store, bus and clock per test; the manager is built on them.
struct NamesFixture {
    explicit NamesFixture(const QString &path)
        : store(path)
    {
    }
    void storeBytes(const OptionalBytes &bytes)
    {
        if (bytes) {
            store.setData(ContactNameManager::customNamesKey, *bytes);
        }
    }
    [[nodiscard]] OptionalBytes stored() const
    {
        return store.data(ContactNameManager::customNamesKey);
    }

    PreferencesStore store;
    NotificationBus bus;
    ManualRunLoop runLoop;
    ContactNameManager names{store, bus, runLoop};
};

class TestContactNameManager : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<NamesFixture> m_fixture;
    NamesFixture &f() { return *m_fixture; }

private Q_SLOTS:
    void init()
    {
        QFile::remove(m_dir.filePath(QStringLiteral("names.conf")));
        m_fixture = std::make_unique<NamesFixture>(m_dir.filePath(QStringLiteral("names.conf")));
    }
    void cleanup() { m_fixture.reset(); }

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
        QTest::newRow("zero bytes") << OptionalBytes(QByteArray()) << 0 << OptionalText();
        QTest::newRow("invalid JSON")
            << OptionalBytes(QByteArrayLiteral("{\"0\":\"A\"")) << 0 << OptionalText();
        QTest::newRow("not an object")
            << OptionalBytes(QByteArrayLiteral("[\"A\"]")) << 0 << OptionalText();
        QTest::newRow("a member that is not text spoils all")
            << OptionalBytes(QByteArrayLiteral("{\"0\":\"A\",\"1\":7}")) << 0 << OptionalText();
    }

    void lookup()
    {
        QFETCH(OptionalBytes, stored);
        QFETCH(int, index);
        QFETCH(OptionalText, expected);
        f().storeBytes(stored);

        QCOMPARE(f().names.customNameForIndex(index), expected);
        const Caller &builtIn = Caller::defaultCallers()[index];
        QCOMPARE(f().names.resolveDisplayName(builtIn, index), expected.value_or(builtIn.name));
    }

    void lookupSeesAnotherWritersValue()
    {
        QVERIFY(!f().names.customNameForIndex(0));
        f().store.setData(ContactNameManager::customNamesKey, QByteArrayLiteral("{\"0\":\"Ma\"}"));
        QCOMPARE(f().names.customNameForIndex(0), OptionalText(QStringLiteral("Ma")));
    }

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
        QTest::newRow("removing what is absent still writes")
            << OptionalBytes() << OptionalText() << 1 << QByteArrayLiteral("{}");
        QTest::newRow("blanks kept") << OptionalBytes() << OptionalText(QStringLiteral("  ")) << 1
                                     << QByteArrayLiteral("{\"1\":\"  \"}");
        QTest::newRow("quotes and accents")
            << OptionalBytes() << OptionalText(QStringLiteral("L\u00e9a \"boss\"")) << 0
            << QByteArrayLiteral("{\"0\":\"L\xc3\xa9"
                                 "a \\\"boss\\\"\"}");
        QTest::newRow("zero bytes replaced")
            << OptionalBytes(QByteArray()) << OptionalText(QStringLiteral("X")) << 1
            << QByteArrayLiteral("{\"1\":\"X\"}");
        QTest::newRow("invalid JSON replaced")
            << OptionalBytes(QByteArrayLiteral("{oops")) << OptionalText(QStringLiteral("X")) << 1
            << QByteArrayLiteral("{\"1\":\"X\"}");
        QTest::newRow("foreign members carried over")
            << OptionalBytes(QByteArrayLiteral("{\"note\":\"keep\",\"1\":\"\"}"))
            << OptionalText(QStringLiteral("Y")) << 2
            << QByteArrayLiteral("{\"1\":\"\",\"2\":\"Y\",\"note\":\"keep\"}");
    }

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
        QCOMPARE(posted, QList<QVariantMap>{expectedInfo});
        QCOMPARE(storedWhenPosted, OptionalBytes(expected));
        QCOMPARE(f().names.customNameForIndex(index),
                 name && !name->isEmpty() ? name : OptionalText());
    }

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

    void anotherWritersAnnouncementRaisesVersion()
    {
        f().bus.post(ContactNameManager::updatedNotification, {{QStringLiteral("index"), 9}});
        f().bus.post(ContactNameManager::updatedNotification);
        f().runLoop.runPending();
        QCOMPARE(f().names.version(), 2);
    }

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
