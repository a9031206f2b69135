/*
 * Data-driven checks of ContactFields, which judges and normalises a caller's typed phone number
 * and counts the characters of a caller's name. The numbers rows give the typed text, the verdict
 * checkNumber must return and the text storedNumber must produce. That stored text must then get
 * the same verdict again, so normalising may never change a verdict. The names rows check
 * nameLength, which counts characters rather than UTF-16 units, and nameFits, which accepts up to
 * 100 of them.
 */
#include "callers/contactfields.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Problem = ContactFields::NumberProblem;
// Needed so the NumberProblem enum can be held as a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(ContactFields::NumberProblem)

namespace {

// Builds a string of count copies of c. A count of 0 gives an empty string.
QString repeated(QChar c, qsizetype count)
{
    return QString(count, c);
}

// Its length() is 2, so rows that use it tell character counts apart from UTF-16 unit counts.
const QString emoji = QStringLiteral("\U0001F600"); // one character, two UTF-16 units

} // namespace

// What a caller's own name and number may hold.
class TestContactFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In every row with a problem the expected stored text equals the typed text. Only the valid
    // and empty rows show blanks being trimmed or collapsed.
    void numbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<QString>("stored");

        // valid
        QTest::newRow("international, plain") << "+33647281953" << Problem::none << "+33647281953";
        QTest::newRow("grouped by spaces")
            << "+33 6 47 28 19 53" << Problem::none << "+33 6 47 28 19 53";
        QTest::newRow("national with dots")
            << "06.47.28.19.53" << Problem::none << "06.47.28.19.53";
        QTest::newRow("dashes and parentheses")
            << "+1 (555) 123-4567" << Problem::none << "+1 (555) 123-4567";
        QTest::newRow("blanks around are dropped")
            << "  0647281953 \t" << Problem::none << "0647281953";
        QTest::newRow("runs of blanks, a pasted no-break space, become one space")
            << QStringLiteral("06\u00a047  28") << Problem::none << "06 47 28";
        QTest::newRow("one digit") << "7" << Problem::none << "7";
        QTest::newRow("20 digits") << repeated(u'9', 20) << Problem::none << repeated(u'9', 20);
        // "+" plus 19 copies of "9 " (38 characters) plus "9" makes 40 characters and 20 digits.
        // Both limits are met exactly and still pass.
        const QString forty = u"+"_s + QStringLiteral("9 ").repeated(19) + u"9"_s;
        QTest::newRow("20 digits spaced: 40 characters") << forty << Problem::none << forty;

        // empty: the default number stands
        QTest::newRow("empty") << QString() << Problem::none << QString();
        // Trimming leaves nothing, so it is treated like an empty entry: no problem and an empty
        // stored form.
        QTest::newRow("blanks only") << "   " << Problem::none << QString();

        // letters and other signs
        QTest::newRow("a letter") << "06 47 28 19 5x" << Problem::characters << "06 47 28 19 5x";
        QTest::newRow("a word") << "Mom" << Problem::characters << "Mom";
        QTest::newRow("plus not at the start")
            << "33+647281953" << Problem::characters << "33+647281953";
        QTest::newRow("two pluses") << "++33647281953" << Problem::characters << "++33647281953";
        QTest::newRow("a slash") << "06/47/28" << Problem::characters << "06/47/28";
        // Tabs and line breaks inside are blanks, not refused characters. Each run becomes one
        // space.
        QTest::newRow("a tab inside") << "06\t47" << Problem::none << "06 47";
        QTest::newRow("a line break inside") << "06\n47" << Problem::none << "06 47";
        // Only ASCII 0 to 9 count as digits. Digits from other scripts, or full-width ones, are
        // refused as characters.
        QTest::newRow("digits of another script")
            << QStringLiteral("\u0660\u0661\u0662") << Problem::characters
            << QStringLiteral("\u0660\u0661\u0662");
        QTest::newRow("full-width digits") << QStringLiteral("\uff10\uff16") << Problem::characters
                                           << QStringLiteral("\uff10\uff16");
        QTest::newRow("an emoji") << u"06 "_s + emoji << Problem::characters << u"06 "_s + emoji;
        QTest::newRow("markup") << "<b>06</b>" << Problem::characters << "<b>06</b>";

        // too long
        QTest::newRow("21 digits")
            << repeated(u'9', 21) << Problem::tooManyDigits << repeated(u'9', 21);
        // "123 " seven times, trimmed, is 27 characters; with "+" that is 28 characters and 21
        // digits. It fails on digits while still within the length limit.
        QTest::newRow("21 digits, spaced")
            << u"+"_s + QStringLiteral("123 ").repeated(7).trimmed() << Problem::tooManyDigits
            << u"+"_s + QStringLiteral("123 ").repeated(7).trimmed();
        // "+" plus 19 copies of "9-" (38) plus "-9" makes 41 characters. It has only 20 digits, so
        // the length alone fails it.
        const QString fortyOne = u"+"_s + QStringLiteral("9-").repeated(19) + u"-9"_s;
        QTest::newRow("20 digits in 41 characters") << fortyOne << Problem::tooLong << fortyOne;
        // "(" plus 38 dashes plus "1)" is 41 characters with a single digit, so it gets tooLong,
        // not noDigits.
        QTest::newRow("41 characters, few digits")
            << u"("_s + repeated(u'-', 38) + u"1)"_s << Problem::tooLong
            << u"("_s + repeated(u'-', 38) + u"1)"_s;
        // 30 digits plus a letter would also exceed 20 digits, yet the characters verdict is the
        // one reported.
        QTest::newRow("a letter counts before the length")
            << repeated(u'9', 30) + u"x"_s << Problem::characters << repeated(u'9', 30) + u"x"_s;

        // no digit at all
        QTest::newRow("a plus alone") << "+" << Problem::noDigits << "+";
        QTest::newRow("separators only") << "( - . )" << Problem::noDigits << "( - . )";
    }

    // The third comparison feeds storedNumber's output back into checkNumber. If normalising ever
    // changed a verdict, this would fail.
    void numbers()
    {
        QFETCH(QString, typed);
        QFETCH(Problem, problem);
        QFETCH(QString, stored);

        QCOMPARE(ContactFields::checkNumber(typed), problem);
        QCOMPARE(ContactFields::storedNumber(typed), stored);
        // The stored form is judged as the typed one.
        QCOMPARE(ContactFields::checkNumber(stored), problem);
    }

    // Rows give a name, its character count, and whether that count is at most 100.
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qsizetype>("length");
        QTest::addColumn<bool>("fits");

        QTest::newRow("empty") << QString() << qsizetype(0) << true;
        QTest::newRow("99") << repeated(u'a', 99) << qsizetype(99) << true;
        QTest::newRow("100") << repeated(u'a', 100) << qsizetype(100) << true;
        QTest::newRow("101") << repeated(u'a', 101) << qsizetype(101) << false;
        QTest::newRow("blanks count") << repeated(u' ', 101) << qsizetype(101) << false;
        // U+00E9 is one UTF-16 unit and one character, so 100 of them fit.
        QTest::newRow("accented letters are one each")
            << QString(100, QChar(0x00e9)) << qsizetype(100) << true;
        // An emoji is two UTF-16 units: counted as one, so the 100th character may be one.
        QTest::newRow("99 and a surrogate pair: 100")
            << repeated(u'a', 99) + emoji << qsizetype(100) << true;
        // 100 letters plus an emoji is 102 units, counted as 101 characters, which is one over the
        // limit.
        QTest::newRow("100 and a surrogate pair: 101")
            << repeated(u'a', 100) + emoji << qsizetype(101) << false;
        // 200 UTF-16 units count as 100 characters and fit, so the limit applies to characters,
        // not units.
        QTest::newRow("100 surrogate pairs") << emoji.repeated(100) << qsizetype(100) << true;
        QTest::newRow("101 surrogate pairs") << emoji.repeated(101) << qsizetype(101) << false;
        // A lone half (a cut-off paste) is still one character.
        QTest::newRow("99 and a lone high surrogate")
            << repeated(u'a', 99) + QChar(0xd83d) << qsizetype(100) << true;
        // A lone low surrogate followed by a pair is three units, counted as 2.
        QTest::newRow("a lone low surrogate, then a pair")
            << QString(QChar(0xde00)) + emoji << qsizetype(2) << true;
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(qsizetype, length);
        QFETCH(bool, fits);

        QCOMPARE(ContactFields::nameLength(name), length);
        QCOMPARE(ContactFields::nameFits(name), fits);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestContactFields)
#include "tst_contactfields.moc"
