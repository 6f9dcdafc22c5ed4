/*
 * Checks parseQuestionList with a table of rows. Each row gives typed lines as UTF-8, the byte
 * texts the parser should store, and the count it should report as found. parse() runs the parser
 * once per row and compares the found count, exceedsLimit() and every stored text. The rows cover
 * the separators, numbering by order, lines joined into one wording, and the 255-byte limit at
 * UTF-8 letter boundaries. They also cover the byte counter that drops the rest of a line, and the
 * 500-question cap.
 */
#include "results/question_list_parser.h"

#include <QTest>

#include "support/utf8_lines.h"

using kvz::testing::utf8;

using kvz::ParsedQuestions;
using kvz::parseQuestionList;

namespace {

// Wording of `length` ASCII bytes.
QString wording(int length, char letter = 'a')
{
    // The letters are ASCII, so the UTF-8 length equals `length`; "1: " + wording(252) is exactly
    // 255 bytes.
    return QString(length, QLatin1Char(letter));
}

// `count` short numbered questions, "1) q1" .. as lines and "1: q1" .. as texts.
QStringList shortQuestionLines(int count)
{
    // Line i of this list and text i of shortQuestionTexts describe the same question. For count 2
    // they are "1) q1", "2) q2" and "1: q1", "2: q2".
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("%1) q%1").arg(i));
    return lines;
}

QStringList shortQuestionTexts(int count)
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts.append(QStringLiteral("%1: q%1").arg(i));
    return texts;
}

} // namespace

class TestQuestionListParser : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
};

void TestQuestionListParser::parse_data()
{
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QList<QByteArray>>("texts");
    QTest::addColumn<int>("found");

    // The found count is passed apart from the texts, so the over-500 rows can expect 500 texts
    // but a larger count.
    auto row = [](const char *name, const QStringList &lines, const QList<QByteArray> &texts, int found) {
        QTest::newRow(name) << utf8(lines) << texts << found;
    };
    // For rows of at most 500 questions, found is simply the number of expected texts.
    auto rowTexts = [&](const char *name, const QStringList &lines, const QStringList &texts) {
        row(name, lines, utf8(texts), static_cast<int>(texts.size()));
    };

    // The separators and the numbering by order.
    rowTexts("close paren", {"1) Kto?"}, {"1: Kto?"});
    rowTexts("colon", {"1: Kto?"}, {"1: Kto?"});
    rowTexts("full stop", {"1. Kto?"}, {"1: Kto?"});
    rowTexts("typed numbers ignored", {"5) A", "7) B", "9) C"}, {"1: A", "2: B", "3: C"});
    // The wording runs up to the next number, so the blank before "2)" stays at the end of
    // question 1.
    rowTexts("two questions on one line", {"1) A 2) B"}, {"1: A ", "2: B"});
    rowTexts("zero is a digit too", {"0) A", "000: B"}, {"1: A", "2: B"});

    // Lines run together; what is no question number is wording.
    rowTexts("lines run together", {"1) A", "b"}, {"1: Ab"});
    rowTexts("empty lines add nothing", {"", "1) A", "", "b", ""}, {"1: Ab"});
    rowTexts("separator ending the line", {"1) Koniec 5."}, {"1: Koniec 5."});
    // "2)" alone on its line does not start a question; it is kept as wording of question 1.
    rowTexts("bare number line joins the question before", {"1) A", "2)", "x"}, {"1: A2)x"});
    // "1234)" has one digit too many, so only the last three digits "234" make the number and the
    // "1" stays as wording.
    rowTexts("four digits are no number", {"1) Rok 1234) x"}, {"1: Rok 1", "2: x"});
    rowTexts("digit inside the wording", {"1) Vymenujte 3 zákony."}, {"1: Vymenujte 3 zákony."});
    rowTexts("long number inside the wording", {"1) Rok 123456 a 12 b"}, {"1: Rok 123456 a 12 b"});
    rowTexts("text before the first number dropped", {"Úvod", "1) A"}, {"1: A"});
    rowTexts("no question number", {"Úvod", "bez čísla"}, {});
    rowTexts("no lines", {}, {});

    // A number directly followed by the next one, and the same list reopened.
    rowTexts("bare prefix", {"1) a", "2) b", "3) c", "4) d", "5)6) x"},
             {"1: a", "2: b", "3: c", "4: d", "5:", "6: x"});
    // Read again, the bare "5:" line is wording of question 4 ("4: d5:"), so "6: x" becomes
    // question 5.
    rowTexts("bare prefix reopened", {"1: a", "2: b", "3: c", "4: d", "5:", "6: x"},
             {"1: a", "2: b", "3: c", "4: d5:", "5: x"});
    rowTexts("reopened list unchanged", {"1: Prvá otázka", "2: Druhá otázka"},
             {"1: Prvá otázka", "2: Druhá otázka"});

    // The 255-byte limit of a text. "1: " plus 252 bytes fill it.
    rowTexts("300-byte question", {"1) " + wording(297), "pokračovanie", "2) x"},
             {"1: " + wording(252), "2: x"});
    // 3 + 251 + 2 bytes of "á" would be 256, so the whole letter goes and the text is 254 bytes.
    rowTexts("limit cuts a two-byte letter", {"1) " + wording(251) + "áb"}, {"1: " + wording(251)});
    // 3 + 250 + 2 = 255 fits exactly, so "á" stays and only "b" is dropped.
    rowTexts("limit right after a two-byte letter", {"1) " + wording(250) + "áb"},
             {"1: " + wording(250) + "á"});

    // The byte counter: at 257 the next byte drops the rest of its line, also the
    // first byte of a line and a question number, and skipping counts on.
    rowTexts("counter 256 at line end", {"1) " + wording(253), "2) x"}, {"1: " + wording(252), "2: x"});
    // 2 + 1 + 254 = 257, so the first byte of "2) x" drops that whole line and "3) y" becomes
    // question 2.
    rowTexts("counter 257 at line end drops the next line", {"1) " + wording(254), "2) x", "3) y"},
             {"1: " + wording(252), "2: y"});
    rowTexts("skipping: number as 257th byte", {"1) " + wording(300), wording(256, 'b') + "2) x"},
             {"1: " + wording(252), "2: x"});
    // One more 'b' than the row before pushes the number one byte further, so it is dropped and
    // "3) y" becomes question 2.
    rowTexts("skipping: number as 258th byte dropped",
             {"1) " + wording(300), wording(257, 'b') + "2) x", "3) y"}, {"1: " + wording(252), "2: y"});
    // 200 + 57 letters over two lines equal the 257 of the row before, so the count carries across
    // lines.
    rowTexts("skipping counts across lines",
             {"1) " + wording(300), wording(200, 'b'), wording(57, 'b') + "2) x", "3) y"},
             {"1: " + wording(252), "2: y"});
    // After skipping stops at "2) x", the following line "c" joins question 2 as usual.
    rowTexts("skipping ends at the next number", {"1) " + wording(300), "bbb", "2) x", "c"},
             {"1: " + wording(252), "2: xc"});

    // The counter starts at the length of "N:", which grows with N.
    {
        // Nine short questions make the long one number 10. Its prefix "10:" is 3 bytes, so 3 + 1
        // + 253 = 257 drops "11) x", and "10: " + 251 letters is the full 255.
        QStringList lines = shortQuestionLines(9);
        lines << "10) " + wording(253) << "11) x" << "12) y";
        QStringList texts = shortQuestionTexts(9);
        texts << "10: " + wording(251) << "11: y";
        rowTexts("counter of a two-digit question", lines, texts);
    }
    {
        // Here "100:" is 4 bytes, so 4 + 1 + 252 = 257, and the stored text "100: " + 250 letters
        // is 255 bytes.
        QStringList lines = shortQuestionLines(99);
        lines << "100) " + wording(252) << "101) x" << "102) y";
        QStringList texts = shortQuestionTexts(99);
        texts << "100: " + wording(250) << "101: y";
        rowTexts("counter of a three-digit question", lines, texts);
    }

    // At most 500 questions are kept.
    rowTexts("500 questions", shortQuestionLines(500), shortQuestionTexts(500));
    // row() is called directly because found (501) differs from the 500 texts that are kept.
    row("501 questions", shortQuestionLines(501), utf8(shortQuestionTexts(500)), 501);
    // Even with 600 lines, found stops at 501, one past the cap.
    row("more after the 501st", shortQuestionLines(600), utf8(shortQuestionTexts(500)), 501);
}

void TestQuestionListParser::parse()
{
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QList<QByteArray>, texts);
    QFETCH(int, found);

    const ParsedQuestions parsed = parseQuestionList(lines);
    QCOMPARE(parsed.found, found);
    // exceedsLimit() must be true exactly when more than 500 questions were found.
    QCOMPARE(parsed.exceedsLimit(), found > 500);
    // Sizes are compared first, so indexing parsed.texts[i] in the loop stays in range.
    QCOMPARE(parsed.texts.size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i)
        QCOMPARE(parsed.texts[i], texts[i]);
}

QTEST_APPLESS_MAIN(TestQuestionListParser)
#include "tst_question_list_parser.moc"
