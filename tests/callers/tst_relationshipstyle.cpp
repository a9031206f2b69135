/*
 * Checks RelationshipStyle::forRelationship, which turns a caller's relationship text into avatar
 * start and end colours, a category symbol and a category colour, plus an isKnown flag. A
 * data-driven test runs each text through the lookup and compares the light variants, the symbol,
 * the category colour and the flag. A second test passes the stealth flag and expects gray avatar
 * and symbol colours while the category colour stays. A third checks that pick returns a different
 * dark value where one exists.
 */
#include "callers/relationshipstyle.h"

#include <QTest>

// The one table of how callers look by relationship.
class TestRelationshipStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stylesByExactText_data()
    {
        // Each row gives the input text, the expected light start, end and category colours, the
        // symbol, and whether the text counts as a known relationship.
        QTest::addColumn<QString>("relationship");
        QTest::addColumn<quint32>("start");
        QTest::addColumn<quint32>("end");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<quint32>("category");
        QTest::addColumn<bool>("known");

        QTest::newRow("family: pink to purple")
            << QStringLiteral("Family") << 0xffff2d55u << 0xffaf52deu
            << QStringLiteral("house.fill") << 0xffff2d55u << true;
        QTest::newRow("doctor: blue to cyan")
            << QStringLiteral("Doctor") << 0xff007affu << 0xff32ade6u
            << QStringLiteral("stethoscope") << 0xff007affu << true;
        QTest::newRow("work: orange to yellow")
            << QStringLiteral("Work") << 0xffff9500u << 0xffffcc00u
            << QStringLiteral("briefcase.fill") << 0xffff9500u << true;
        QTest::newRow("emergency: red to orange")
            << QStringLiteral("Emergency") << 0xffff3b30u << 0xffff9500u
            << QStringLiteral("exclamationmark.triangle.fill") << 0xffff3b30u << true;
        // Matching is exact: lower-case "family" gets the same fallback as any unknown text, with
        // isKnown false.
        QTest::newRow("other case is another text")
            << QStringLiteral("family") << 0xff8e8e93u << 0xcc8e8e93u
            << QStringLiteral("person.fill") << 0xff8e8e93u << false;
        QTest::newRow("surrounding blanks too")
            << QStringLiteral(" Work") << 0xff8e8e93u << 0xcc8e8e93u
            << QStringLiteral("person.fill") << 0xff8e8e93u << false;
        // A null QString also gets the fallback rather than failing.
        QTest::newRow("empty") << QString() << 0xff8e8e93u << 0xcc8e8e93u
                               << QStringLiteral("person.fill") << 0xff8e8e93u << false;
    }

    void stylesByExactText()
    {
        QFETCH(QString, relationship);
        QFETCH(quint32, start);
        QFETCH(quint32, end);
        QFETCH(QString, symbol);
        QFETCH(quint32, category);
        QFETCH(bool, known);
        const RelationshipStyle style = RelationshipStyle::forRelationship(relationship);
        QCOMPARE(style.avatarStart.light, start);
        QCOMPARE(style.avatarEnd.light, end);
        QCOMPARE(style.categorySymbol, symbol);
        QCOMPARE(style.categoryColor.light, category);
        // With stealth off, categorySymbolColor returns the category colour itself, so one
        // expected value checks both.
        QCOMPARE(style.categorySymbolColor(false).light, category);
        QCOMPARE(style.isKnown, known);
    }

    void stealthGraysTheAvatarAndSymbolButKeepsTheGlow()
    {
        const RelationshipStyle style =
            RelationshipStyle::forRelationship(QStringLiteral("Family"), true);
        // Stealth replaces only the avatar colours and the symbol colour, while categoryColor
        // keeps Family's value.
        QCOMPARE(style.avatarStart, RelationshipStyle::gray);
        QCOMPARE(style.avatarEnd, RelationshipStyle::grayFaded);
        QCOMPARE(style.categorySymbol, QStringLiteral("house.fill"));
        QCOMPARE(style.categoryColor.light, 0xffff2d55u);
        QCOMPARE(style.categorySymbolColor(true), RelationshipStyle::gray);
    }

    void darkVariantsDifferWhereTheSchemeDoes()
    {
        const RelationshipStyle style =
            RelationshipStyle::forRelationship(QStringLiteral("Doctor"));
        // The same Doctor colour gives one value for dark (true) and another for light (false).
        QCOMPARE(style.avatarStart.pick(true), 0xff0a84ffu);
        QCOMPARE(style.avatarStart.pick(false), 0xff007affu);
    }
};

QTEST_GUILESS_MAIN(TestRelationshipStyle)
#include "tst_relationshipstyle.moc"
