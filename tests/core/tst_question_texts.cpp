/*
 * Checks the path of a question list between editor text and GeneratorState. questionListLines
 * splits editor text into UTF-8 lines. applyQuestionList parses those lines into row k of OTAZKYX,
 * sets kon(k) and returns the count as text. questionEditorLines turns a row's non-placeholder
 * texts back into editor lines. The last test runs that loop twice to show that reopening and
 * confirming a list changes no slot.
 */
#include "app/generator_state.h"
#include "results/question_texts.h"

#include <QTest>

#include "support/utf8_lines.h"

using kvz::testing::utf8;

using kvz::GeneratorState;

namespace {

QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("%1) Otázka číslo %1").arg(i));
    return lines;
}

// Gives row k some texts of an earlier confirmation and KON[k] a count.
void fillRow(GeneratorState &state, int k, int count, const QByteArray &mark)
{
    for (int n = 1; n <= count; ++n)
        state.OTAZKYX.setText(k, n, QByteArray::number(n) + ": " + mark);
    state.kon(k) = count;
}

// All kQuestions slots are read, so placeholder slots appear as "w".
QStringList rowTexts(const GeneratorState &state, int k)
{
    QStringList texts;
    for (int n = 1; n <= kvz::kQuestions; ++n)
        texts.append(QString::fromUtf8(state.OTAZKYX.text(k, n)));
    return texts;
}

} // namespace

class TestQuestionTexts : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void apply_data();
    void apply();
    void applyLeavesOtherSubjects();
    void editorLinesSkipPlaceholders();
    void reopenAndConfirmKeepsSlots();
};

void TestQuestionTexts::lines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QByteArray>>("expected");

    QTest::newRow("empty text has no line") << QString() << QList<QByteArray>{};
    QTest::newRow("one line") << QStringLiteral("1) Kto?") << utf8({"1) Kto?"});
    QTest::newRow("two lines") << QStringLiteral("1) Prvá\n2) Druhá") << utf8({"1) Prvá", "2) Druhá"});
    // A final line end yields one more empty line, and "\r\n" counts as a single line end.
    QTest::newRow("line end at the end") << QStringLiteral("a\n") << utf8({"a", ""});
    QTest::newRow("only a line end") << QStringLiteral("\n") << utf8({"", ""});
    QTest::newRow("carriage return belongs to the line end") << QStringLiteral("a\r\nb") << utf8({"a", "b"});
}

void TestQuestionTexts::lines()
{
    QFETCH(QString, text);
    QFETCH(QList<QByteArray>, expected);
    QCOMPARE(kvz::questionListLines(text), expected);
}

void TestQuestionTexts::apply_data()
{
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QString>("toText");
    QTest::addColumn<int>("kon");
    QTest::addColumn<QStringList>("texts");   // slots 1..kon; the rest must hold "w"

    // With no lines at all the returned text is "10", unlike "0" for lines without a number; kon
    // becomes 0 in both cases.
    QTest::newRow("no lines") << QList<QByteArray>{} << "10" << 0 << QStringList{};
    QTest::newRow("no question number") << utf8({"Úvod", ""}) << "0" << 0 << QStringList{};
    QTest::newRow("two questions") << utf8({"1) Prvá otázka", "2) Druhá otázka"}) << "2" << 2
                                   << QStringList{"1: Prvá otázka", "2: Druhá otázka"};
    QStringList texts;
    for (int i = 1; i <= 500; ++i)
        texts.append(QStringLiteral("%1: Otázka číslo %1").arg(i));
    // The 501st question is dropped: the returned count and kon are both 500.
    QTest::newRow("501 questions") << utf8(numberedLines(501)) << "500" << 500 << texts;
}

void TestQuestionTexts::apply()
{
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QString, toText);
    QFETCH(int, kon);
    QFETCH(QStringList, texts);

    GeneratorState state;
    const int k = 3;
    // Forty old texts in the row let the test see that every slot past the new kon is reset to
    // "w".
    fillRow(state, k, 40, "staré");   // an earlier, longer list

    QCOMPARE(kvz::applyQuestionList(state, k, lines), toText);
    QCOMPARE(state.kon(k), kon);
    const QStringList row = rowTexts(state, k);
    QCOMPARE(row.mid(0, kon), texts);
    // Slots past kon must read the placeholder, with no leftover "staré" text.
    for (int n = kon + 1; n <= kvz::kQuestions; ++n)
        QCOMPARE(row[n - 1], QStringLiteral("w"));
}

void TestQuestionTexts::applyLeavesOtherSubjects()
{
    GeneratorState state;
    for (int k = 1; k <= kvz::kSubjects; ++k)
        fillRow(state, k, 7, "predmet " + QByteArray::number(k));
    GeneratorState before;
    for (int k = 1; k <= kvz::kSubjects; ++k)
        fillRow(before, k, 7, "predmet " + QByteArray::number(k));

    // Subjects 10 and 1 are changed, with 501 questions and with no lines, on purpose.
    kvz::applyQuestionList(state, 10, utf8(numberedLines(501)));
    kvz::applyQuestionList(state, 1, {});

    // Rows 2 to 9 sit between the two changed subjects and must keep their texts and kon.
    for (int k = 2; k <= 9; ++k) {
        QCOMPARE(state.kon(k), 7);
        QCOMPARE(rowTexts(state, k), rowTexts(before, k));
    }
}

void TestQuestionTexts::editorLinesSkipPlaceholders()
{
    GeneratorState state;
    // A fresh state's row holds only placeholders, so there is nothing to show.
    QVERIFY(kvz::questionEditorLines(state, 2).isEmpty());

    // A row read from a file need not be filled without gaps.
    state.OTAZKYX.setText(2, 1, "1: Prvá");
    state.OTAZKYX.setText(2, 4, "4: Štvrtá");
    state.OTAZKYX.setText(2, 500, "500: Posledná");
    QCOMPARE(kvz::questionEditorLines(state, 2), (QStringList{"1: Prvá", "4: Štvrtá", "500: Posledná"}));
}

void TestQuestionTexts::reopenAndConfirmKeepsSlots()
{
    GeneratorState state;
    const QStringList typed{"Úvod", "1) Prvá otázka", "s pokračovaním", "2) Vymenujte 3 zákony",
                            "3) a" + QString(130, QChar(u'ž'))};
    const QString toText = kvz::applyQuestionList(state, 5, utf8(typed));
    const QStringList stored = rowTexts(state, 5);
    QCOMPARE(toText, QStringLiteral("3"));
    // "3: a" is 4 bytes, and 125 letters of 2 bytes make 254; a 126th letter would reach 256.
    QCOMPARE(state.OTAZKYX.text(5, 3).size(), 254);   // "3: a" and 125 whole letters

    const QString shown = kvz::questionEditorLines(state, 5).join(u'\n');
    // Parsing the shown "N: ..." texts again must give the same count and the same slots.
    QCOMPARE(kvz::applyQuestionList(state, 5, kvz::questionListLines(shown)), toText);
    QCOMPARE(rowTexts(state, 5), stored);
    QCOMPARE(state.kon(5), 3);
}

QTEST_APPLESS_MAIN(TestQuestionTexts)
#include "tst_question_texts.moc"
