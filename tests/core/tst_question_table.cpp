/*
 * Checks QuestionTable, which holds byte texts by row and question slot and reads "w" for every
 * slot never set. hasText() is false only when a slot reads as exactly that placeholder; an empty
 * or "ww" text counts as a text. setText() cuts to 255 bytes without splitting a UTF-8 letter, and
 * text() and textView() read back the same bytes. clearRow() resets one row to the placeholder and
 * leaves the others alone.
 */
#include "app/question_table.h"

#include <QTest>

using namespace kvz;

// The table keeps no storage for rows that hold only the placeholder; what it
// reads back must not show that.
class QuestionTableTest : public QObject
{
    Q_OBJECT

private slots:
    void freshTableReadsPlaceholderEverywhere()
    {
        const QuestionTable table;
        // Rows 11 and 40 and slots 1 to 500 all read the placeholder on a fresh table.
        for (int row : {1, 10, 11, 40})
            for (int n : {1, 250, 500}) {
                QCOMPARE(table.text(row, n), QByteArray("w"));
                QVERIFY(!table.hasText(row, n));
            }
    }

    void storedTextsReadBack_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<bool>("hasText");
        QTest::newRow("text") << QByteArray("7: Kto napísal Hájnikovu ženu?") << QByteArray("7: Kto napísal Hájnikovu ženu?") << true;
        QTest::newRow("placeholder") << QByteArray("w") << QByteArray("w") << false;
        // hasText() is no emptiness test: only the exact "w" counts as placeholder.
        QTest::newRow("empty is a text") << QByteArray() << QByteArray() << true;
        QTest::newRow("placeholder-like") << QByteArray("ww") << QByteArray("ww") << true;
        QTest::newRow("cut at 255 bytes") << QByteArray(300, 'a') << QByteArray(255, 'a') << true;
        // 254 bytes plus the two-byte "ž" make 256, so the whole letter is dropped and 254 bytes
        // remain.
        QTest::newRow("cut before a split character") << QByteArray(254, 'a') + QByteArray("ž")
                                                      << QByteArray(254, 'a') << true;
    }

    void storedTextsReadBack()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, read);
        QFETCH(bool, hasText);
        QuestionTable table;
        table.setText(3, 17, stored);
        QCOMPARE(table.text(3, 17), read);
        // The view must show the same bytes as the copy returned by text().
        QCOMPARE(table.textView(3, 17), QByteArrayView(read));
        QCOMPARE(table.hasText(3, 17), hasText);
        // Neighbours in the row and other rows keep the placeholder.
        QCOMPARE(table.text(3, 16), QByteArray("w"));
        QCOMPARE(table.text(3, 500), QByteArray("w"));
        QCOMPARE(table.text(4, 17), QByteArray("w"));
    }

    void placeholderOverwritesAText()
    {
        QuestionTable table;
        table.setText(2, 1, "1: Prvá");
        // Storing "w" turns the slot back into a placeholder slot, so hasText() becomes false.
        table.setText(2, 1, "w");
        QVERIFY(!table.hasText(2, 1));
        QCOMPARE(table.text(2, 1), QByteArray("w"));
    }

    void clearRowLeavesOtherRows()
    {
        QuestionTable table;
        table.setText(1, 1, "1: Prvá");
        table.setText(2, 500, "500: Posledná");
        table.clearRow(1);
        QVERIFY(!table.hasText(1, 1));
        QCOMPARE(table.text(2, 500), QByteArray("500: Posledná"));
        // A slot other than the cleared one is set, to show that slot 1 stays empty after
        // clearRow.
        table.setText(1, 2, "2: Druhá");   // a cleared row takes texts again
        QCOMPARE(table.text(1, 2), QByteArray("2: Druhá"));
        QCOMPARE(table.text(1, 1), QByteArray("w"));
    }
};

QTEST_APPLESS_MAIN(QuestionTableTest)
#include "tst_question_table.moc"
