/*
 * Checks convertInteger and checkRanges. convertInteger accepts leading blanks, a sign and the
 * radix prefixes "$", "x", "X" and "0x" for hex, "%" for binary and "&" for octal. It rejects
 * anything that does not fit an int or leaves characters over. checkRanges takes one from/to pair
 * per subject and reports the first failure: which subject, which edit, and whether the problem is
 * a bad value or a bad range. The rows give each case its expected outcome; only failing cases
 * name an edit and a problem.
 */
#include "engine/range_check.h"
#include "engine/range_syntax.h"

#include <QTest>

using namespace kvz;

class RangeSyntaxTest : public QObject
{
    Q_OBJECT

private slots:
    void convert_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<int>("value");

        QTest::newRow("decimal") << "7" << true << 7;
        QTest::newRow("leading blanks") << "  7" << true << 7;
        QTest::newRow("leading tab") << "\t12" << true << 12;
        QTest::newRow("plus sign") << "+5" << true << 5;
        QTest::newRow("minus sign") << "-5" << true << -5;
        QTest::newRow("leading zeros") << "007" << true << 7;
        QTest::newRow("dollar hex") << "$1F" << true << 31;
        QTest::newRow("x hex") << "x10" << true << 16;
        QTest::newRow("X hex") << "Xff" << true << 255;
        QTest::newRow("0x hex") << "0x1f4" << true << 500;
        QTest::newRow("signed hex") << "-$A" << true << -10;
        QTest::newRow("binary") << "%101" << true << 5;
        QTest::newRow("octal") << "&17" << true << 15;
        QTest::newRow("blank then hex") << " $A" << true << 10;
        QTest::newRow("largest int") << "2147483647" << true << 2147483647;
        // The literal -2147483648 is not an int in C++, so numeric_limits supplies a value of the
        // column's exact type.
        QTest::newRow("smallest int") << "-2147483648" << true << std::numeric_limits<int>::min();

        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blanks only") << "   " << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("bare dollar") << "$" << false << 0;
        QTest::newRow("bare 0x") << "0x" << false << 0;
        QTest::newRow("bare percent") << "%" << false << 0;
        // Leading blanks are allowed, but a trailing blank makes the whole text fail.
        QTest::newRow("trailing blank") << "7 " << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("digit then letter") << "1a" << false << 0;
        QTest::newRow("binary digit 2") << "%12" << false << 0;
        QTest::newRow("octal digit 8") << "&8" << false << 0;
        // Only lower-case "0x" is a prefix, even though "X" alone is one.
        QTest::newRow("upper 0X is no prefix") << "0X5" << false << 0;
        // One past the int limits fails in both directions, and so does a hex value wider than 32
        // bits.
        QTest::newRow("too large") << "2147483648" << false << 0;
        QTest::newRow("too small") << "-2147483649" << false << 0;
        QTest::newRow("huge hex") << "$FFFFFFFFF" << false << 0;
        QTest::newRow("blank between sign and digits") << "- 5" << false << 0;
    }

    void convert()
    {
        QFETCH(QString, text);
        QFETCH(bool, converts);
        QFETCH(int, value);
        const auto result = convertInteger(text);
        QCOMPARE(result.has_value(), converts);
        if (converts)
            QCOMPARE(*result, value);
    }

    void checkRanges_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<int>("edit");      // 0 from, 1 to
        QTest::addColumn<int>("problem");   // 0 value, 1 range

        QTest::newRow("defaults pass") << 1 << "1" << "10" << false << 0 << 0;
        // From must lie in 1..500; 0, 501, letters and empty text all fail as values of the from
        // edit.
        QTest::newRow("from 0") << 1 << "0" << "10" << true << 0 << 0;
        QTest::newRow("from 501") << 3 << "501" << "10" << true << 0 << 0;
        QTest::newRow("from abc") << 2 << "abc" << "10" << true << 0 << 0;
        QTest::newRow("from empty") << 1 << "" << "10" << true << 0 << 0;
        QTest::newRow("from leading blank") << 1 << " 7" << "10" << false << 0 << 0;
        QTest::newRow("to empty") << 10 << "1" << "" << true << 1 << 0;
        QTest::newRow("to 501") << 5 << "1" << "501" << true << 1 << 0;
        // Both values are valid, but to below from is a range problem reported on the to edit.
        QTest::newRow("to below from") << 4 << "5" << "3" << true << 1 << 1;
        // A range of one number, from equal to to, passes.
        QTest::newRow("one number") << 4 << "5" << "5" << false << 0 << 0;
        QTest::newRow("whole range") << 9 << "1" << "500" << false << 0 << 0;
        // From is checked before to, so its bad value is the one reported.
        QTest::newRow("bad from wins over bad to") << 6 << "x" << "" << true << 0 << 0;
    }

    void checkRanges()
    {
        QFETCH(int, subject);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, fails);
        QFETCH(int, edit);
        QFETCH(int, problem);

        // Every subject gets the valid default 1..10, so only the subject under test can fail;
        // subjects are 1-based, hence the -1.
        std::array<RangeTexts, kSubjects> ranges;
        ranges.fill({QStringLiteral("1"), QStringLiteral("10")});
        ranges[static_cast<size_t>(subject - 1)] = {from, to};
        const auto failure = kvz::checkRanges(ranges);
        QCOMPARE(failure.has_value(), fails);
        if (fails) {
            QCOMPARE(failure->subject, subject);
            QCOMPARE(static_cast<int>(failure->edit), edit);
            QCOMPARE(static_cast<int>(failure->problem), problem);
        }
    }

    void onlyTheFirstFailureIsReported()
    {
        std::array<RangeTexts, kSubjects> ranges;
        ranges.fill({QStringLiteral("1"), QStringLiteral("10")});
        // Subject 3 has a range problem and subject 2 a bad value. Subject 2 is reported, though
        // it is set after subject 3.
        ranges[2] = {QStringLiteral("5"), QStringLiteral("3")};
        ranges[1] = {QStringLiteral("1"), QStringLiteral("0")};
        const auto failure = kvz::checkRanges(ranges);
        QVERIFY(failure);
        QCOMPARE(failure->subject, 2);
        QCOMPARE(failure->problem, RangeProblem::BadValue);
    }
};

QTEST_APPLESS_MAIN(RangeSyntaxTest)
#include "tst_range_syntax.moc"
