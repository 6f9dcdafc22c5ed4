/*
 * Checks that a subject's draw state, meaning its counter and the numbers used in the current
 * cycle, can be rebuilt from the subject's history list. cycleFromHistory reads the list's items
 * within a range, cycleIsComplete says whether the next START begins a new cycle, and cycleRange
 * turns the two range edits into a Range. The last test draws numbers with drawNumber and records
 * them through recordStop as STOP does. After each draw it compares the state rebuilt from the
 * lists with the live one held in GeneratorState.
 */
#include "engine/cycle_from_history.h"
#include "engine/draw_rules.h"
#include "engine/history_recording.h"
#include "engine/random_source.h"

#include <QTest>

#include <algorithm>
#include <vector>

using namespace kvz;

// Lets a QTest column and QFETCH carry a vector of numbers.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// The table is read through entry with indexes 1..counter, so a counter of 0 gives an empty list.
std::vector<int> usedNumbers(const SubjectDraw &draw)
{
    std::vector<int> used;
    for (int i = 1; i <= draw.counter; ++i)
        used.push_back(draw.entry(i));
    return used;
}

// Whether the next START continues both alike: the same numbers used, or a
// complete cycle where the other has just been ended (counter 0).
bool sameCycle(const SubjectDraw &rebuilt, const SubjectDraw &live, Range range)
{
    // The same numbers in the same order count as the same cycle.
    if (usedNumbers(rebuilt) == usedNumbers(live))
        return true;
    // A live counter of 0 against a rebuilt complete cycle means the live draw has just reset at a
    // cycle's end while the list still holds the whole cycle; in both cases the next START starts
    // afresh.
    return live.counter == 0 && cycleIsComplete(2, true, range, rebuilt);
}

QStringList numberItems(const std::vector<int> &numbers)
{
    QStringList items;
    for (int n : numbers)
        items << QString::number(n);
    return items;
}

// 1..500 in a shuffled order, every number once.
std::vector<int> wholeRangeShuffled()
{
    // For example, i = 0 gives 4, i = 1 gives 11 and i = 71 gives 1; multiplying by a number
    // coprime to the modulus permutes the residues, so each value appears once.
    std::vector<int> numbers;
    for (int i = 0; i < kMaxQuestionNumber; ++i)
        numbers.push_back((i * 7 + 3) % kMaxQuestionNumber + 1);   // 7 and 500 share no factor
    return numbers;
}

} // namespace

class CycleFromHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void usedNumbersOfTheList_data()
    {
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<std::vector<int>>("used");
        // complete is what cycleIsComplete, asked about an active subject, answers for the rebuilt
        // draw.
        QTest::addColumn<bool>("complete");   // START begins a new cycle

        // Layout C items are plain numbers, with "---" where a new cycle began; only items after
        // the last marker count, so a marker at the end leaves nothing used.
        QTest::newRow("empty list") << QStringList{} << 1 << 10 << std::vector<int>{} << false;
        QTest::newRow("layout C, cycle under way") << QStringList{"2", "3"} << 1 << 3 << std::vector<int>{2, 3}
                                                   << false;
        QTest::newRow("layout C, after the last marker")
            << QStringList{"2", "3", "1", "---", "3", "---", "1", "2"} << 1 << 3 << std::vector<int>{1, 2} << false;
        QTest::newRow("layout C, complete cycle") << QStringList{"2", "3", "1"} << 1 << 3 << std::vector<int>{2, 3, 1}
                                                  << true;
        QTest::newRow("marker last: a new cycle has begun") << QStringList{"1", "2", "---"} << 1 << 3
                                                            << std::vector<int>{} << false;
        // Layout B repeats numbers across cycles and writes "-" for an inactive draw; each number
        // counts once in the order first seen, e.g. 4 - 4 7 7 1 gives 4, 7, 1.
        QTest::newRow("\"-\" items do not count") << QStringList{"-", "5", "-", "-", "2", "-"} << 1 << 10
                                                  << std::vector<int>{5, 2} << false;
        QTest::newRow("layout B, numbers come again") << QStringList{"4", "-", "4", "7", "7", "1"} << 1 << 10
                                                      << std::vector<int>{4, 7, 1} << false;
        QTest::newRow("layout B covering the range") << QStringList{"2", "2", "1", "-", "1"} << 1 << 2
                                                     << std::vector<int>{2, 1} << true;
        // Numbers outside the range are skipped, so 1..2 is already covered by 1 and 2 even with 8
        // between them.
        QTest::newRow("narrowed range: numbers outside do not count")
            << QStringList{"9", "2", "8", "5"} << 1 << 5 << std::vector<int>{2, 5} << false;
        QTest::newRow("narrowed range already covered") << QStringList{"1", "8", "2"} << 1 << 2
                                                        << std::vector<int>{1, 2} << true;
        QTest::newRow("moved range") << QStringList{"1", "2", "3", "5"} << 4 << 6 << std::vector<int>{5} << false;
        // An item with a comma, as layout A writes them, is ignored whole.
        QTest::newRow("layout-A items do not count") << QStringList{"12,5,-,", "3", "4,"} << 1 << 20
                                                     << std::vector<int>{3} << false;
        // Only 06 passes, read as 6; zero, numbers over 500, letters, an empty item, a leading
        // space and a plus sign are all rejected.
        QTest::newRow("only plain numbers 1..500 count") << QStringList{"0", "501", "abc", "", " 4", "+5", "06"} << 1
                                                       << 500 << std::vector<int>{6} << false;
        // Every number of 1..500 appears once with no marker, so the used list equals the whole
        // shuffle and the cycle is complete.
        QTest::newRow("500 items, one whole cycle") << numberItems(wholeRangeShuffled()) << 1 << 500
                                                    << wholeRangeShuffled() << true;
        {
            // The marker goes in before item 400, so items 400..498 of the shuffle follow it;
            // dropping the last item keeps 500 in all and leaves 99 numbers used, short of a full
            // cycle.
            QStringList items = numberItems(wholeRangeShuffled());
            items.insert(400, QStringLiteral("---"));
            items.removeLast();   // 500 items in all
            const std::vector<int> all = wholeRangeShuffled();
            QTest::newRow("500 items, a new cycle near the end")
                << items << 1 << 500 << std::vector<int>(all.begin() + 400, all.end() - 1) << false;
        }
        {
            // Numbers run through 1..23 and every fifth item is "-"; since 23 and 5 share no
            // factor, each number still appears active, and the size check confirms all 23 before
            // the row is added, with 1..30 left incomplete.
            QStringList items;
            std::vector<int> used;
            for (int i = 0; i < 500; ++i) {
                const int n = i % 23 + 1;
                const bool inactive = i % 5 == 4;
                items << (inactive ? QStringLiteral("-") : QString::number(n));
                if (!inactive && std::find(used.begin(), used.end(), n) == used.end())
                    used.push_back(n);   // in the order first drawn
            }
            QCOMPARE(used.size(), size_t(23));
            QTest::newRow("500 items of layout B") << items << 1 << 30 << used << false;
        }
    }

    void usedNumbersOfTheList()
    {
        QFETCH(QStringList, history);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(std::vector<int>, used);
        QFETCH(bool, complete);
        const SubjectDraw draw = cycleFromHistory(history, Range{from, to});
        QCOMPARE(usedNumbers(draw), used);
        // The subject number 2 and active true are passed as fixed arguments.
        QCOMPARE(cycleIsComplete(2, true, Range{from, to}, draw), complete);
    }

    void rangeOfTheEdits_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("plain") << "3" << "25" << 3 << 25;
        // The edits accept a leading space and plus, and hex written with $ or x: $A is 10 and x1F
        // is 31.
        QTest::newRow("number syntax") << " +$A" << "x1F" << 10 << 31;
        QTest::newRow("single number") << "7" << "7" << 7 << 7;
        // An empty edit, reversed edges or an edge over 500 all fall back to the whole 1..500.
        QTest::newRow("empty: every number") << "" << "10" << 1 << 500;
        QTest::newRow("to below from: every number") << "9" << "2" << 1 << 500;
        QTest::newRow("beyond 500: every number") << "1" << "501" << 1 << 500;
    }

    void rangeOfTheEdits()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, first);
        QFETCH(int, last);
        const Range range = cycleRange(from, to);
        QCOMPARE(range.from, first);
        QCOMPARE(range.to, last);
    }

    // Drawn and recorded as STOP does, the lists give back the counters and
    // tables the draws left, at every step and through new cycles.
    void agreesWithTheRecordedDraws_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("draws");
        // The draw counts exceed the range sizes, so each run passes cycle ends; with the single
        // number 7, every draw completes a cycle.
        QTest::newRow("1..3") << 1 << 3 << 10;
        QTest::newRow("single number") << 7 << 7 << 4;
        QTest::newRow("3..30") << 3 << 30 << 70;
    }

    void agreesWithTheRecordedDraws()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, draws);
        const Range range{from, to};
        RandomSource random;
        GeneratorState state;
        // These stand in for the two history lists and grow by what recordStop appends for each
        // subject.
        QStringList first, second;   // subject II is inactive in every third draw
        for (int i = 0; i < draws; ++i) {
            std::array<SubjectAtStop, kSubjects> seen{};
            for (int k = 1; k <= 2; ++k) {
                SubjectDraw &draw = state.draw(k);
                SubjectAtStop &at = seen[static_cast<size_t>(k - 1)];
                // Subject 1 is always active and subject 2 skips every third draw, so its list
                // also gets inactive items.
                at.active = k == 1 || i % 3 != 2;
                // As START does, a complete cycle resets the counter before the next number is
                // drawn.
                if (cycleIsComplete(k, at.active, range, draw))
                    draw.counter = 0;
                if (at.active)
                    at.numberText = QString::number(drawNumber(random, range, true, draw));
                // The history's length before this draw is appended.
                at.historyCount = (k == 1 ? first : second).size();
            }
            // Records both subjects and returns, per subject, the items to append; the first
            // argument stays false throughout.
            const auto changes = recordStop(false, 2, seen, state);
            first << changes[0].appended;
            second << changes[1].appended;
            // After every draw the rebuilt state must match the live one; on failure the message
            // shows the whole list.
            QVERIFY2(sameCycle(cycleFromHistory(first, range), state.draw(1), range), qPrintable(first.join(u' ')));
            QVERIFY2(sameCycle(cycleFromHistory(second, range), state.draw(2), range),
                     qPrintable(second.join(u' ')));
        }
        // Makes sure subject 1's run crossed at least one cycle end, so the marker handling was
        // exercised.
        QVERIFY(first.contains(kNewCycleMarker));
    }
};

// Runs the suite without creating any application object.
QTEST_APPLESS_MAIN(CycleFromHistoryTest)
#include "tst_cycle_from_history.moc"
