/*
 * Checks the drawing engine from a fixed start. A default RandomSource yields a known sequence,
 * and draw(n) scales each 32-bit output onto 0..n-1. A SubjectDraw holds a counter and a table of
 * numbers drawn so far in entries 1..counter; the tests fill it directly through setEntry.
 * cycleIsComplete judges from that table whether every number of the current range is used.
 * drawNumber, when repetition is forbidden, avoids used numbers and restarts the cycle when none
 * are left.
 */
#include "engine/draw_rules.h"
#include "engine/random_source.h"

#include <QTest>
#include <set>

using namespace kvz;

// Registers std::vector<int> as a meta-type, which QTest columns and QFETCH need for that type.
Q_DECLARE_METATYPE(std::vector<int>)

class DrawRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // Pins the first three outputs of a default-constructed source, so any change to the generator
    // or its start state fails here first.
    void firstOutputsOfSeedZero()
    {
        RandomSource random;
        QCOMPARE(random.next(), 2357136044u);
        QCOMPARE(random.next(), 2546248239u);
        QCOMPARE(random.next(), 3071714933u);
    }

    void drawMapsOutputOntoRange()
    {
        // floor(x * n / 2^32) of the same outputs as above
        RandomSource random;
        // 2357136044 × 10 = 23571360440, and 23571360440 / 4294967296 ≈ 5.49, floored to 5.
        QCOMPARE(random.draw(10), static_cast<int>((2357136044ull * 10) >> 32));   // 5
        QCOMPARE(random.draw(500), static_cast<int>((2546248239ull * 500) >> 32)); // 296
        // With n = 1, the product of any output stays below 2^32, so the result is always 0.
        QCOMPARE(random.draw(1), 0);
    }

    // One source serves every n, so 10000 successive outputs are checked, each against its own
    // range.
    void drawStaysInRange()
    {
        RandomSource random;
        for (int n : {1, 2, 3, 7, 500}) {
            for (int i = 0; i < 2000; ++i) {
                const int v = random.draw(n);
                QVERIFY2(v >= 0 && v < n, qPrintable(QStringLiteral("%1 of %2").arg(v).arg(n)));
            }
        }
    }

    void cycleIsComplete_data()
    {
        QTest::addColumn<int>("subject");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<std::vector<int>>("used");   // table entries 1..counter
        QTest::addColumn<bool>("complete");

        // The rows show subject 1 inactive as incomplete even with every number used, while
        // subjects 2 and 10 count as complete when inactive.
        QTest::newRow("I active, all used") << 1 << true << 1 << 3 << std::vector<int>{2, 3, 1} << true;
        QTest::newRow("I inactive, all used") << 1 << false << 1 << 3 << std::vector<int>{2, 3, 1} << false;
        QTest::newRow("II inactive, all used") << 2 << false << 1 << 3 << std::vector<int>{1, 2, 3} << true;
        QTest::newRow("X inactive, all used") << 10 << false << 4 << 4 << std::vector<int>{4} << true;
        QTest::newRow("I active, some used") << 1 << true << 1 << 3 << std::vector<int>{3, 1} << false;
        // A counter of 0 means nothing is used yet, so the cycle is not complete.
        QTest::newRow("V active, fresh") << 5 << true << 1 << 10 << std::vector<int>{} << false;
        // After a range edit in the middle of a cycle the counter says nothing
        // about the new range: only its own numbers count.
        QTest::newRow("narrowed 1..10 to 2..3 after 9 and 3") << 1 << true << 2 << 3 << std::vector<int>{9, 3}
                                                              << false;
        // The 9 lies outside 2..3 and is ignored; 3 and 2 are both there, so the cycle is
        // complete.
        QTest::newRow("narrowed, every new number used") << 1 << true << 2 << 3 << std::vector<int>{9, 3, 2} << true;
        QTest::newRow("moved to 4..6 after 1, 2, 3") << 3 << true << 4 << 6 << std::vector<int>{1, 2, 3} << false;
        QTest::newRow("widened 1..3 to 1..5 after 1..3") << 2 << true << 1 << 5 << std::vector<int>{1, 2, 3}
                                                         << false;
        // Every number of 2..3 is among the used ones, so the narrowed range is complete at once.
        QTest::newRow("narrowed inside the used numbers") << 4 << true << 2 << 3 << std::vector<int>{1, 2, 3, 4}
                                                          << true;
    }

    void cycleIsComplete()
    {
        QFETCH(int, subject);
        QFETCH(bool, active);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(std::vector<int>, used);
        QFETCH(bool, complete);
        SubjectDraw draw;
        // The counter takes the number of used entries, which fill table positions 1..counter in
        // order.
        draw.counter = static_cast<int>(used.size());
        for (size_t i = 0; i < used.size(); ++i)
            draw.setEntry(static_cast<int>(i + 1), used[i]);
        QCOMPARE(kvz::cycleIsComplete(subject, active, Range{from, to}, draw), complete);
    }

    void forbiddenDrawAvoidsUsedNumbers_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<std::vector<int>>("used");
        QTest::addColumn<std::vector<int>>("allowed");
        QTest::addColumn<int>("counterAfter");

        // The draw returns the only unused number and leaves the counter as it was: 2 here, 499 in
        // the next row.
        QTest::newRow("1..3 with 1 and 2 used") << 1 << 3 << std::vector<int>{1, 2} << std::vector<int>{3} << 2;
        // 1..500 without 250, so the single free number must be found among 500.
        QTest::newRow("only 499 of 500 left") << 1 << 500 << [] {
            std::vector<int> v;
            for (int i = 1; i <= 500; ++i)
                if (i != 250)
                    v.push_back(i);
            return v;
        }() << std::vector<int>{250} << 499;
        // 1 and 2 are both used, so the cycle restarts: the counter drops to 0 and either number
        // may come.
        QTest::newRow("narrowed range used up: cycle starts anew") << 1 << 2 << std::vector<int>{1, 2, 5}
                                                                    << std::vector<int>{1, 2} << 0;
        QTest::newRow("moved range with room") << 5 << 7 << std::vector<int>{1, 2, 5, 6} << std::vector<int>{7} << 4;
        // The single number 5 is used, so the cycle restarts and 5 is drawn again.
        QTest::newRow("single number used: cycle starts anew") << 5 << 5 << std::vector<int>{5, 3}
                                                               << std::vector<int>{5} << 0;
    }

    void forbiddenDrawAvoidsUsedNumbers()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(std::vector<int>, used);
        QFETCH(std::vector<int>, allowed);
        QFETCH(int, counterAfter);

        RandomSource random;
        const std::set<int> allowedSet(allowed.begin(), allowed.end());
        // 200 draws share one source but rebuild the table each round, so many different outputs
        // meet the same used numbers.
        for (int round = 0; round < 200; ++round) {
            SubjectDraw draw;
            draw.counter = static_cast<int>(used.size());
            for (size_t i = 0; i < used.size(); ++i)
                draw.setEntry(static_cast<int>(i + 1), used[i]);
            const int n = drawNumber(random, Range{from, to}, true, draw);
            QVERIFY2(allowedSet.count(n), qPrintable(QString::number(n)));
            QCOMPARE(draw.counter, counterAfter);
        }
    }

    // With repetition allowed, the table is not consulted: all of 1..3 appear in 200 draws, and
    // the counter stays 2.
    void usedNumbersAreIgnoredWhenRepetitionIsAllowed()
    {
        RandomSource random;
        SubjectDraw draw;
        draw.counter = 2;
        draw.setEntry(1, 1);
        draw.setEntry(2, 2);
        std::set<int> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(drawNumber(random, Range{1, 3}, false, draw));
        QCOMPARE(seen, (std::set<int>{1, 2, 3}));
        QCOMPARE(draw.counter, 2);
    }

    void freshCycleMayDrawAnything()
    {
        RandomSource random;
        SubjectDraw draw;   // counter 0: the stale table is not read
        draw.setEntry(1, 1);
        draw.setEntry(2, 2);
        std::set<int> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(drawNumber(random, Range{1, 3}, true, draw));
        QCOMPARE(seen, (std::set<int>{1, 2, 3}));
    }

    void sameSequenceAsPlainMapping()
    {
        // With nothing used, the draw consumes exactly one output per number.
        RandomSource a, b;
        SubjectDraw draw;
        // 3..42 holds 40 numbers. Two sources with the same start make draw(40) + 3 equal to the
        // engine's number at each step.
        for (int i = 0; i < 50; ++i)
            QCOMPARE(drawNumber(a, Range{3, 42}, true, draw), b.draw(40) + 3);
    }
};

// No application object is created; these tests need no event loop.
QTEST_APPLESS_MAIN(DrawRulesTest)
#include "tst_draw_rules.moc"
