/*
 * Checks reviewQuestionList, which reads one list of lines in two ways. The lineStart reading
 * starts questions only at numbers that open a line, possibly after blanks. The anywhere reading
 * follows the parser's own rule and splits at numbers anywhere. readings() compares both readings'
 * texts, needsLook() and the Slovak finding sentences of the lineStart reading. maturitaList()
 * runs the review on a fixture file of 30 history questions full of ordinals and dates. The
 * helpers turn stored bytes and findings into QStringLists so rows can be written as readable
 * text.
 */
#include "results/question_list_review.h"
#include "results/question_file_reader.h"
#include "results/question_texts.h"

#include <QTest>

#include "support/utf8_lines.h"

using kvz::testing::utf8;
using namespace kvz;

using Kind = QuestionListFinding::Kind;

namespace {

// Stored texts are UTF-8 bytes; decoding them lets rows compare against plain QStrings.
QStringList texts(const ParsedQuestions &parsed)
{
    QStringList out;
    for (const QByteArray &t : parsed.texts)
        out << QString::fromUtf8(t);
    return out;
}

// Only the sentence of each finding is kept, in order; the kind is checked separately in
// maturitaList.
QStringList sentences(const QuestionListReading &reading)
{
    QStringList out;
    for (const QuestionListFinding &f : reading.findings)
        out << f.text;
    return out;
}

QString repeated(int count, char letter) { return QString(count, QLatin1Char(letter)); }

// numbered(n) gives typed lines such as "3) q3"; stored(n) gives the matching stored texts such as
// "3: q3".
QStringList numbered(int count)
{
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines << QStringLiteral("%1) q%1").arg(n);
    return lines;
}

QStringList stored(int count)
{
    QStringList out;
    for (int n = 1; n <= count; ++n)
        out << QStringLiteral("%1: q%1").arg(n);
    return out;
}

} // namespace

class TestQuestionListReview : public QObject
{
    Q_OBJECT

private slots:
    void readings_data();
    void readings();
    void maturitaList();
};

void TestQuestionListReview::readings_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("lineStart");   // texts with numbers only at line starts
    QTest::addColumn<QStringList>("anywhere");    // texts under the stored form's rule
    QTest::addColumn<bool>("needsLook");
    QTest::addColumn<QStringList>("findings");    // sentences of the line-start reading

    // All three separators ")", "." and ":" open questions at line starts, and with nothing else
    // to note there is no finding.
    QTest::newRow("numbers at line starts only")
        << QStringList{"1) Kto?", "2. Čo?", "3: Kde?"} << QStringList{"1: Kto?", "2: Čo?", "3: Kde?"}
        << QStringList{"1: Kto?", "2: Čo?", "3: Kde?"} << false << QStringList{};
    // Leading blanks still let a number begin a question. The tab before "2)" ends up at the end
    // of question 1, and the blanks before "1)" are dropped as text before the first number.
    QTest::newRow("indented numbers begin questions")
        << QStringList{"  1) A", "\t2) B"} << QStringList{"1: A\t", "2: B"} << QStringList{"1: A\t", "2: B"}
        << false << QStringList{};
    // lineStart keeps "2) B" inside question 1 while anywhere splits it. The inner number gives a
    // finding, and needsLook() is true.
    QTest::newRow("two on one line")
        << QStringList{"1) A 2) B"} << QStringList{"1: A 2) B"} << QStringList{"1: A ", "2: B"} << true
        << QStringList{"Riadok 1: číslo „2)“ stojí vnútri riadku („1) A 2) B“), otázka sa tu nedelí."};
    // The inner "1." and "15." are flagged, each quoting the whole line, while anywhere cuts the
    // wording into three questions.
    QTest::newRow("ordinals of a century")
        << QStringList{"1. Husitské hnutie v 1. pol. 15. stor."}
        << QStringList{"1: Husitské hnutie v 1. pol. 15. stor."}
        << QStringList{"1: Husitské hnutie v ", "2: pol. ", "3: stor."} << true
        << QStringList{"Riadok 1: číslo „1.“ stojí vnútri riadku („1. Husitské hnutie v 1. pol. 15. stor.“), "
                       "otázka sa tu nedelí.",
                       "Riadok 1: číslo „15.“ stojí vnútri riadku („1. Husitské hnutie v 1. pol. 15. stor.“), "
                       "otázka sa tu nedelí."};
    QTest::newRow("ordinal of a war")
        << QStringList{"1) Príčiny 2. svetovej vojny"} << QStringList{"1: Príčiny 2. svetovej vojny"}
        << QStringList{"1: Príčiny ", "2: svetovej vojny"} << true
        << QStringList{"Riadok 1: číslo „2.“ stojí vnútri riadku („1) Príčiny 2. svetovej vojny“), "
                       "otázka sa tu nedelí."};
    // Only the blank between "1." and "9." is left for question 2 in the anywhere reading, so it
    // is stored as "2: ".
    QTest::newRow("date")
        << QStringList{"1) Začiatok vojny 1. 9. 1939"} << QStringList{"1: Začiatok vojny 1. 9. 1939"}
        << QStringList{"1: Začiatok vojny ", "2: ", "3: 1939"} << true
        << QStringList{"Riadok 1: číslo „1.“ stojí vnútri riadku („1) Začiatok vojny 1. 9. 1939“), "
                       "otázka sa tu nedelí.",
                       "Riadok 1: číslo „9.“ stojí vnútri riadku („1) Začiatok vojny 1. 9. 1939“), "
                       "otázka sa tu nedelí."};
    QTest::newRow("date on a line of its own")
        << QStringList{"1) Kedy začala vojna?", "1. 9. 1939 napadlo Nemecko Poľsko."}
        << QStringList{"1: Kedy začala vojna?", "2: 9. 1939 napadlo Nemecko Poľsko."}
        << QStringList{"1: Kedy začala vojna?", "2: ", "3: 1939 napadlo Nemecko Poľsko."} << true
        << QStringList{"Riadok 2: číslo „9.“ stojí vnútri riadku („1. 9. 1939 napadlo Nemecko…“), "
                       "otázka sa tu nedelí.",
                       "Riadok 2: po čísle 1 nasleduje číslo 1."};
    // Both readings still number 1, 2, 3 by order. The skip only produces a finding, and
    // needsLook() stays false.
    QTest::newRow("typed numbers skip")
        << QStringList{"1) A", "2) B", "4) C"} << QStringList{"1: A", "2: B", "3: C"}
        << QStringList{"1: A", "2: B", "3: C"} << false << QStringList{"Riadok 3: po čísle 2 nasleduje číslo 4."};
    QTest::newRow("typed numbers repeat")
        << QStringList{"1) A", "1) B"} << QStringList{"1: A", "2: B"} << QStringList{"1: A", "2: B"} << false
        << QStringList{"Riadok 2: po čísle 1 nasleduje číslo 1."};
    QTest::newRow("list begins at 5")
        << QStringList{"Úvod", "5) A", "6) B"} << QStringList{"1: A", "2: B"} << QStringList{"1: A", "2: B"}
        << false << QStringList{"Riadok 2: zoznam začína číslom 5, nie 1."};
    QTest::newRow("500 questions") << numbered(500) << stored(500) << stored(500) << false << QStringList{};
    // Both readings keep 500 questions, and the over-limit finding sets needsLook().
    QTest::newRow("501 questions") << numbered(501) << stored(500) << stored(500) << true
                                   << QStringList{"V zozname je viac ako 500 otázok; uloží sa len prvých 500."};

    // "1: " and 251 letters leave 1 byte of the 255: the two-byte "č" goes whole.
    const QString longQuestion = "1) " + repeated(251, 'a') + "č" + repeated(46, 'b');
    // The finding quotes 30 characters on each side of the cut: the last 30 kept 'a's, and "č"
    // plus 29 of the dropped 'b's.
    QTest::newRow("300-byte question cut at a two-byte letter")
        << QStringList{longQuestion, "2) x"} << QStringList{"1: " + repeated(251, 'a'), "2: x"}
        << QStringList{"1: " + repeated(251, 'a'), "2: x"} << true
        << QStringList{"Otázka 1 je dlhšia, ako sa dá uložiť (255 bajtov): uloží sa po „…" + repeated(30, 'a')
                       + "“ a vynechá sa „č" + repeated(29, 'b') + "…“."};
}

void TestQuestionListReview::readings()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, lineStart);
    QFETCH(QStringList, anywhere);
    QFETCH(bool, needsLook);
    QFETCH(QStringList, findings);

    // One call gives both readings of the same UTF-8 lines.
    const QuestionListReview review = reviewQuestionList(utf8(lines));
    QCOMPARE(texts(review.lineStart.parsed), lineStart);
    QCOMPARE(texts(review.anywhere.parsed), anywhere);
    QCOMPARE(review.needsLook(), needsLook);
    // Findings are checked only for the lineStart reading.
    QCOMPARE(sentences(review.lineStart), findings);
    // The stored form's rule is the parser's own.
    QCOMPARE(review.anywhere.parsed.texts, parseQuestionList(utf8(lines)).texts);
}

// The history list of a school: ordinals, dates and centuries in 30 questions.
void TestQuestionListReview::maturitaList()
{
    const QuestionFile file = readQuestionFile(QStringLiteral(KVZ_TEST_FIXTURES "/questions/maturita-dejepis.txt"));
    // The file must load before its text is split and indexed below.
    QVERIFY(file.loaded());
    const QStringList typed = file.text.split(u'\n');
    // The review gets UTF-8 lines from questionListLines, while `typed` keeps the same text as
    // QStrings for building expected wordings.
    const QuestionListReview review = reviewQuestionList(questionListLines(file.text));

    QVERIFY(review.needsLook());
    QCOMPARE(review.lineStart.parsed.texts.size(), 30);
    for (int n = 1; n <= 30; ++n) {
        const QString line = typed[n];   // the heading comes first
        // Everything after the first '.' is the wording, blank included; "3. Text" is expected as
        // "3: Text".
        const QString wording = line.mid(line.indexOf(u'.') + 1);
        QCOMPARE(QString::fromUtf8(review.lineStart.parsed.texts[n - 1]), QString::number(n) + u':' + wording);
    }
    // Splitting at every ordinal and date turns the 30 questions into 78 in the anywhere reading.
    QCOMPARE(review.anywhere.parsed.texts.size(), 78);
    // No question passes 255 bytes, so the lineStart reading records no cuts.
    QCOMPARE(review.lineStart.parsed.cuts.size(), 0);
    for (const QuestionListFinding &f : review.lineStart.findings)
        QCOMPARE(f.kind, Kind::NumberInsideLine);   // typed 1..30 in order, nothing cut
}

QTEST_APPLESS_MAIN(TestQuestionListReview)
#include "tst_question_list_review.moc"
