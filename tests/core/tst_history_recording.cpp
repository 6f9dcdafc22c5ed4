#include "engine/history_recording.h"

#include <QTest>

using namespace kvz;

namespace {

// One STOP as the window would see it: the numbers on the labels ("" = inactive).
using Stop = QStringList;

// The history lists of ten subjects, written by a series of STOPs.
struct Histories
{
    GeneratorState state;
    std::array<QStringList, kSubjects> lists;

    void stop(bool repetitionAllowed, int count, const Stop &shown)
    {
        std::array<SubjectAtStop, kSubjects> seen;
        for (int k = 1; k <= kSubjects; ++k) {
            SubjectAtStop &s = seen[static_cast<size_t>(k - 1)];
            const QString label = k <= shown.size() ? shown[k - 1] : QString();
            s.active = !label.isEmpty();
            s.numberText = label;
            const QStringList &list = lists[static_cast<size_t>(k - 1)];
            s.historyCount = list.size();
            if (!list.isEmpty())
                s.firstItem = list.first();
        }
        const auto changes = recordStop(repetitionAllowed, count, seen, state);
        for (int k = 1; k <= kSubjects; ++k) {
            QStringList &list = lists[static_cast<size_t>(k - 1)];
            const HistoryChange &c = changes[static_cast<size_t>(k - 1)];
            if (c.replaceFirst)
                list[0] = c.first;
            list << c.appended;
        }
    }
};

} // namespace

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

        QTest::newRow("A: 12, 5, inactive, 7")
            << true << 1 << QList<QStringList>{{"12"}, {"5"}, {""}, {"7"}} << QStringList{}
            << QList<QStringList>{{"12,5,-,7,"}, {}};
        QTest::newRow("A: first STOP creates item 0")
            << true << 1 << QList<QStringList>{{"9"}} << QStringList{} << QList<QStringList>{{"9,"}, {}};
        QTest::newRow("A: continues an opened item 0")
            << true << 1 << QList<QStringList>{{"7"}} << QStringList{"12,5,"} << QList<QStringList>{{"12,5,7,"}, {}};
        QTest::newRow("A: item 0 from another layout is joined with a comma")
            << true << 1 << QList<QStringList>{{"12"}} << QStringList{"7", "3"}
            << QList<QStringList>{{"7,12,", "3"}, {}};
        QTest::newRow("A: item 0 holding a marker")
            << true << 1 << QList<QStringList>{{"4"}} << QStringList{"---"} << QList<QStringList>{{"---,4,"}, {}};
        QTest::newRow("B: three subjects, II inactive in the second cycle")
            << true << 3 << QList<QStringList>{{"4", "17", "2"}, {"9", "", "30"}} << QStringList{}
            << QList<QStringList>{{"4", "9"}, {"17", "-"}, {"2", "30"}, {}};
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
            if (!allowed && h.state.draw(1).counter == 3)
                h.state.draw(1).counter = 0;
            h.stop(allowed, count, stop);
        }
        for (int k = 1; k <= expected.size(); ++k)
            QCOMPARE(h.lists[static_cast<size_t>(k - 1)], expected[k - 1]);
    }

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
        h.state.draw(1).counter = 2;
        h.stop(true, 2, {"3", "7"});
        QCOMPARE(h.state.draw(1).counter, 2);
        QCOMPARE(h.state.draw(2).counter, 0);
    }

    void listsAboveTheCountAreNotTouched()
    {
        Histories h;
        h.lists[4] = QStringList{"9"};
        h.stop(true, 2, {"1", "2", "3", "4", "5"});
        h.stop(false, 3, {"1", "2", "3", "4", "5"});
        QCOMPARE(h.lists[3], QStringList{});
        QCOMPARE(h.lists[4], QStringList{"9"});
    }

    void switchingModesStartsNewCycles()
    {
        Histories h;
        h.stop(false, 1, {"2"});
        h.state.clearCounters();   // what the repetition switch does
        h.stop(false, 1, {"5"});
        QCOMPARE(h.lists[0], (QStringList{"2", "---", "5"}));
    }
};

QTEST_APPLESS_MAIN(HistoryRecordingTest)
#include "tst_history_recording.moc"
