/*
 * Tests recordStop, the rule that turns one STOP's labels into changes of the subjects' history
 * lists. It covers three layouts. In layout A, with repetition allowed and one subject, all
 * numbers build up in one comma-ended item. In layout B, with repetition allowed and several
 * subjects, each draw is its own item. In layout C, with repetition forbidden, each draw is its
 * own item, and a "---" marker opens a new cycle tracked in the GeneratorState draw table.
 * Histories keeps one GeneratorState and the lists across calls, so each row's STOPs run in order
 * and each sees what the ones before it left.
 */
#include "engine/history_recording.h"

#include <QTest>

using namespace kvz;

namespace {

// One STOP as the window would see it: the numbers on the labels ("" = inactive).
using Stop = QStringList;

// The history lists of ten subjects, written by a series of STOPs.
struct Histories
{
    // The draw table the rule reads and updates between STOPs; the tests set its counters directly
    // to act as START or the repetition switch would.
    GeneratorState state;
    // Index k - 1 holds subject k's list.
    std::array<QStringList, kSubjects> lists;

    // Fills a SubjectAtStop for all kSubjects subjects, not just `count`, so labels past `shown`
    // give inactive subjects with an empty number.
    void stop(bool repetitionAllowed, int count, const Stop &shown)
    {
        std::array<SubjectAtStop, kSubjects> seen;
        for (int k = 1; k <= kSubjects; ++k) {
            SubjectAtStop &s = seen[static_cast<size_t>(k - 1)];
            const QString label = k <= shown.size() ? shown[k - 1] : QString();
            s.active = !label.isEmpty();
            s.numberText = label;
            // historyCount and lastItem let the rule choose between extending the last item and
            // starting a new one; for example, "12,5," is extended and "3" is not.
            const QStringList &list = lists[static_cast<size_t>(k - 1)];
            s.historyCount = list.size();
            if (!list.isEmpty())
                s.lastItem = list.last();
        }
        // The rule returns one HistoryChange per subject and may update the draw counters held in
        // `state`.
        const auto changes = recordStop(repetitionAllowed, count, seen, state);
        for (int k = 1; k <= kSubjects; ++k) {
            QStringList &list = lists[static_cast<size_t>(k - 1)];
            const HistoryChange &c = changes[static_cast<size_t>(k - 1)];
            // Replacing must come before appending, or last() would point at a new item;
            // "continues an opened item 0" ends as the single item "12,5,7,", so that change
            // replaces the last item and appends nothing.
            if (c.replaceLast)
                list.last() = c.last;
            // `appended` may hold several items from one STOP, such as "---" followed by "8".
            list << c.appended;
        }
    }
};

} // namespace

// Lets QTest data columns hold QList<QStringList>.
Q_DECLARE_METATYPE(QList<QStringList>)

class HistoryRecordingTest : public QObject
{
    Q_OBJECT

private slots:
    void layouts_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<QStringList>>("stops");
        QTest::addColumn<QStringList>("initialFirstList");
        QTest::addColumn<QList<QStringList>>("expected");   // lists of subjects 1..count+1

        // Four STOPs grow one item: "12,", then "12,5,", then "12,5,-,", then "12,5,-,7,", with
        // "-" standing for the inactive STOP.
        QTest::newRow("A: 12, 5, inactive, 7")
            << true << 1 << QList<QStringList>{{"12"}, {"5"}, {""}, {"7"}} << QStringList{}
            << QList<QStringList>{{"12,5,-,7,"}, {}};
        QTest::newRow("A: first STOP creates item 0")
            << true << 1 << QList<QStringList>{{"9"}} << QStringList{} << QList<QStringList>{{"9,"}, {}};
        QTest::newRow("A: continues an opened item 0")
            << true << 1 << QList<QStringList>{{"7"}} << QStringList{"12,5,"} << QList<QStringList>{{"12,5,7,"}, {}};
        // Items without a trailing comma came from another layout, so the run starts a new item
        // instead of extending "3".
        QTest::newRow("A: after items of another layout, a new last item")
            << true << 1 << QList<QStringList>{{"12"}, {"5"}} << QStringList{"7", "3"}
            << QList<QStringList>{{"7", "3", "12,5,"}, {}};
        QTest::newRow("A: after a marker, a new last item")
            << true << 1 << QList<QStringList>{{"4"}} << QStringList{"---"} << QList<QStringList>{{"---", "4,"}, {}};
        QTest::newRow("A: continues a layout-A item that is not item 0")
            << true << 1 << QList<QStringList>{{"9"}} << QStringList{"7", "3,"} << QList<QStringList>{{"7", "3,9,"}, {}};
        QTest::newRow("B: three subjects, II inactive in the second cycle")
            << true << 3 << QList<QStringList>{{"4", "17", "2"}, {"9", "", "30"}} << QStringList{}
            << QList<QStringList>{{"4", "9"}, {"17", "-"}, {"2", "30"}, {}};
        // The draws 2, 3 and 1 use up the range; layouts() then resets the counter to 0, so the
        // second 3 begins a new cycle behind "---".
        QTest::newRow("C: range 1..3 used up, then 3")
            << false << 1 << QList<QStringList>{{"2"}, {"3"}, {"1"}, {"3"}} << QStringList{}
            << QList<QStringList>{{"2", "3", "1", "---", "3"}, {}};
        QTest::newRow("C: first draw ever has no marker")
            << false << 2 << QList<QStringList>{{"5", "6"}} << QStringList{}
            << QList<QStringList>{{"5"}, {"6"}, {}};
        QTest::newRow("C: inactive subject gets a dash and keeps its cycle")
            << false << 1 << QList<QStringList>{{"1"}, {""}, {"2"}} << QStringList{}
            << QList<QStringList>{{"1", "-", "2"}, {}};
        QTest::newRow("C: the same number as last recorded adds nothing")
            << false << 1 << QList<QStringList>{{"4"}, {"4"}} << QStringList{} << QList<QStringList>{{"4"}, {}};
        // The list already has items but the counters are empty, so the first draw opens its cycle
        // with a marker.
        QTest::newRow("C: opened list starts a new cycle with a marker")
            << false << 1 << QList<QStringList>{{"8"}} << QStringList{"3", "5"}
            << QList<QStringList>{{"3", "5", "---", "8"}, {}};
    }

    void layouts()
    {
        QFETCH(bool, allowed);
        QFETCH(int, count);
        QFETCH(QList<QStringList>, stops);
        QFETCH(QStringList, initialFirstList);
        QFETCH(QList<QStringList>, expected);

        Histories h;
        h.lists[0] = initialFirstList;
        // A cycle of range 1..3 that was used up is restarted by START before the next draw.
        for (const QStringList &stop : stops) {
            // A counter of 3 matches the 1..3 range of the C rows; only forbidden rows are reset,
            // because allowed recording leaves the counters alone.
            if (!allowed && h.state.draw(1).counter == 3)
                h.state.draw(1).counter = 0;
            h.stop(allowed, count, stop);
        }
        // One list past the count is compared too, which shows that it stays empty.
        for (int k = 1; k <= expected.size(); ++k)
            QCOMPARE(h.lists[static_cast<size_t>(k - 1)], expected[k - 1]);
    }

    // Each STOP with the settings of its moment; the first number of a stop is the
    // subject count, "F" before it means repetition forbidden.
    void mixedLayoutsKeepDrawOrder_data()
    {
        QTest::addColumn<QList<QStringList>>("stops");
        QTest::addColumn<QStringList>("expected");   // subject I's list

        // "8,7," is layout A. The two-subject STOP gives the separate item "4". The next
        // single-subject STOP cannot extend "4", so it opens "1,".
        QTest::newRow("counts 1, 1, 2, 1: draws 8, 7, 4, 1")
            << QList<QStringList>{{"1", "8"}, {"1", "7"}, {"2", "4", "6"}, {"1", "1"}}
            << QStringList{"8,7,", "4", "1,"};
        QTest::newRow("two layout-A runs around one layout-B draw")
            << QList<QStringList>{{"1", "5"}, {"2", "6", "9"}, {"1", "7"}, {"1", ""}, {"1", "8"}}
            << QStringList{"5,", "6", "7,-,8,"};
        // The counters are cleared before every STOP, and a forbidden draw after a non-empty list
        // always starts with "---".
        QTest::newRow("layout A after layout C")
            << QList<QStringList>{{"1", "3"}, {"F1", "4"}, {"1", "5"}, {"F1", "6"}}
            << QStringList{"3,", "---", "4", "5,", "---", "6"};
    }

    void mixedLayoutsKeepDrawOrder()
    {
        QFETCH(QList<QStringList>, stops);
        QFETCH(QStringList, expected);
        Histories h;
        // Taken by value so that takeFirst can strip the count off this copy.
        for (QStringList stop : stops) {
            QString count = stop.takeFirst();
            const bool forbidden = count.startsWith(u'F');
            if (forbidden)
                count.remove(0, 1);
            // What switching between the repetition modes does to the cycles.
            h.state.clearCounters();
            h.stop(!forbidden, count.toInt(), stop);
        }
        QCOMPARE(h.lists[0], expected);
    }

    // In forbidden mode, draw(k).counter counts the draws of the current cycle and entry(i) keeps
    // the i-th number. Subject 1 ends with 2 draws, 3 and 1. Subject 2 keeps only its 7.
    void forbiddenRecordingKeepsTheCycleTable()
    {
        Histories h;
        h.stop(false, 2, {"3", "7"});
        h.stop(false, 2, {"1", ""});
        QCOMPARE(h.state.draw(1).counter, 2);
        QCOMPARE(h.state.draw(1).entry(1), 3);
        QCOMPARE(h.state.draw(1).entry(2), 1);
        QCOMPARE(h.state.draw(2).counter, 1);   // the inactive STOP changed nothing
        QCOMPARE(h.state.draw(2).entry(1), 7);
    }

    void allowedRecordingLeavesCountersAlone()
    {
        Histories h;
        // A non-zero counter is set beforehand to show that allowed recording neither raises nor
        // clears it.
        h.state.draw(1).counter = 2;
        h.stop(true, 2, {"3", "7"});
        QCOMPARE(h.state.draw(1).counter, 2);
        QCOMPARE(h.state.draw(2).counter, 0);
    }

    void listsAboveTheCountAreNotTouched()
    {
        Histories h;
        // Subject 5 is seeded and receives labels in both STOPs, yet the counts of 2 and 3 keep it
        // and subject 4 out of reach.
        h.lists[4] = QStringList{"9"};
        h.stop(true, 2, {"1", "2", "3", "4", "5"});
        h.stop(false, 3, {"1", "2", "3", "4", "5"});
        QCOMPARE(h.lists[3], QStringList{});
        QCOMPARE(h.lists[4], QStringList{"9"});
    }

    void switchingModesStartsNewCycles()
    {
        Histories h;
        // A single draw does not use up any range; only the cleared counters make the second draw
        // open a new cycle.
        h.stop(false, 1, {"2"});
        h.state.clearCounters();   // what the repetition switch does
        h.stop(false, 1, {"5"});
        QCOMPARE(h.lists[0], (QStringList{"2", "---", "5"}));
    }
};

// Runs without an application object.
QTEST_APPLESS_MAIN(HistoryRecordingTest)
#include "tst_history_recording.moc"
