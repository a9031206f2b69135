/*
 * Checks the built-in caller catalog: its four entries in order with their fields, that it is
 * built once per process yet gets fresh ids in a new process, that equality compares every field,
 * and that JSON writes a caller, reads it back and refuses malformed input. The new-process check
 * runs this same test binary again with CALVENTO_PRINT_CATALOG_ID set, which makes printCatalogId
 * print the first id and makes aNewProcessGetsNewIds return early in the child.
 */
#include "callers/caller.h"

#include <QJsonDocument>
#include <QProcess>
#include <QTest>

class TestCaller : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void catalogHasTheFourBuiltInCallersInOrder()
    {
        const auto &callers = Caller::defaultCallers();
        QCOMPARE(callers.size(), 4);
        const QStringList ids{QStringLiteral("mom_call"), QStringLiteral("doctor_call"),
                              QStringLiteral("work_call"), QStringLiteral("emergency_call")};
        const QStringList names{QStringLiteral("Mom"), QStringLiteral("Dr. Martin"),
                                QStringLiteral("Office"), QStringLiteral("Home Emergency")};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(callers[i].callerId, ids[i]);
            QCOMPARE(callers[i].name, names[i]);
            // Ids are generated at run time, so only that they are not null is checked.
            QVERIFY(!callers[i].id.isNull());
            QVERIFY(!callers[i].customName);
        }
        const Caller &doctor = callers[1];
        QCOMPARE(doctor.phoneNumber, QStringLiteral("+33145678900"));
        QCOMPARE(doctor.audioFileName, QStringLiteral("conversation_doctor"));
        QCOMPARE(doctor.relationship, QStringLiteral("Doctor"));
        QCOMPARE(doctor.avatarImageName, std::optional<QString>(QStringLiteral("avatar_doctor")));
        QCOMPARE(doctor.location, std::optional<QString>(QStringLiteral("Medical Office")));
        QVERIFY(doctor.isVerified);
        QVERIFY(!callers[3].isVerified);
    }

    void catalogIsBuiltOncePerProcess()
    {
        const QList<Caller> first = Caller::defaultCallers();
        QCOMPARE(Caller::defaultCallers(), first);
        // Equal addresses show that defaultCallers returns a reference to one stored list rather
        // than building a new one per call.
        QCOMPARE(&Caller::defaultCallers(), &Caller::defaultCallers());
    }

    void aNewProcessGetsNewIds()
    {
        // In the child this test does nothing, so the child cannot spawn a child of its own.
        if (qEnvironmentVariableIsSet("CALVENTO_PRINT_CATALOG_ID")) {
            return;
        }
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        // Naming the slot makes QTest run only printCatalogId in the child.
        child.setArguments({QStringLiteral("printCatalogId")});
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CALVENTO_PRINT_CATALOG_ID"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start();
        QVERIFY(child.waitForFinished(30000));
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        QVERIFY2(output.contains(QStringLiteral("catalog-id ")), qPrintable(output));
        // The child's first id must not appear in its output, so ids are made anew in each process
        // rather than fixed.
        QVERIFY(!output.contains(Caller::defaultCallers().first().id.toString()));
    }
    void printCatalogId()
    {
        // Prints only in the child; in a normal run this slot passes silently.
        if (qEnvironmentVariableIsSet("CALVENTO_PRINT_CATALOG_ID")) {
            std::printf("catalog-id %s\n",
                        qPrintable(Caller::defaultCallers().first().id.toString()));
        }
    }

    void equalityCoversEveryField()
    {
        const Caller mom = Caller::defaultCallers().first();
        // What a shortcut builds for the same caller.
        const Caller fromShortcut{
            QUuid::createUuid(), mom.callerId, mom.name,     mom.phoneNumber, mom.audioFileName,
            mom.relationship,    std::nullopt, std::nullopt, false,           std::nullopt};
        // It shares the visible fields but has a fresh id and none of the optionals, so it must
        // not compare equal.
        QVERIFY(fromShortcut != mom);

        Caller copy = mom;
        QCOMPARE(copy, mom);
        copy.id = QUuid::createUuid();
        QVERIFY(copy != mom);
        copy = mom;
        // customName alone is enough to make two callers unequal.
        copy.customName = QStringLiteral("Maman");
        QVERIFY(copy != mom);
    }

    void jsonRoundTrip()
    {
        const Caller mom = Caller::defaultCallers().first();
        const QJsonObject json = mom.toJson();
        // An absent customName is left out of the JSON, not written as null.
        QVERIFY(!json.contains(QStringLiteral("customName")));
        QCOMPARE(json.value(QStringLiteral("id")).toString(),
                 mom.id.toString(QUuid::WithoutBraces).toUpper());
        QCOMPARE(Caller::fromJson(json), std::optional<Caller>(mom));

        Caller named = mom;
        named.customName = QStringLiteral("Maman");
        QCOMPARE(Caller::fromJson(named.toJson()), std::optional<Caller>(named));
    }

    void jsonReading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("hasOptionals");
        // base holds the six required string keys but not isVerified, which each row adds or
        // leaves out.
        const QByteArray base = R"("id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","callerId":"x",)"
                                R"("name":"X","phoneNumber":"+1","audioFileName":"a",)"
                                R"("relationship":"Work")";
        QTest::newRow("optional keys missing")
            << "{" + base + R"(,"isVerified":false})" << true << false;
        QTest::newRow("all keys") << "{" + base +
                                         R"(,"isVerified":true,"avatarImageName":"av",)"
                                         R"("location":"L","customName":"C"})"
                                  << true << true;
        // isVerified is required: without it no caller is read.
        QTest::newRow("isVerified missing") << "{" + base + "}" << false << false;
        QTest::newRow("name missing")
            << QByteArray(R"({"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","callerId":"x",)"
                          R"("phoneNumber":"+1","audioFileName":"a","relationship":"W",)"
                          R"("isVerified":true})")
            << false << false;
        QTest::newRow("id not a uuid")
            << QByteArray(R"({"id":"nope","callerId":"x","name":"X","phoneNumber":"+1",)"
                          R"("audioFileName":"a","relationship":"W","isVerified":true})")
            << false << false;
        // A present optional of the wrong type rejects the whole caller instead of being ignored.
        QTest::newRow("optional of the wrong type")
            << "{" + base + R"(,"isVerified":true,"location":3})" << false << false;
    }
    void jsonReading()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        QFETCH(bool, hasOptionals);
        const auto caller = Caller::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(caller.has_value(), readable);
        if (caller) {
            // In these rows the three optionals are either all present or all absent.
            QCOMPARE(caller->avatarImageName.has_value(), hasOptionals);
            QCOMPARE(caller->location.has_value(), hasOptionals);
            QCOMPARE(caller->customName.has_value(), hasOptionals);
        }
    }
};

QTEST_GUILESS_MAIN(TestCaller)
#include "tst_caller.moc"
