#include "engine/pass_pacer.h"

#include <QTest>

using namespace kvz;

// The START loop's beat: each row is the clock (ms) at which the loop asks for
// its wait after a pass, and the waits it must get. The beat starts at 0 with
// a period of 10 ms.
class PassPacerTest : public QObject
{
    Q_OBJECT

private slots:
    void waits_data()
    {
        QTest::addColumn<QList<qint64>>("asks");
        QTest::addColumn<QList<int>>("waits");

        QTest::newRow("passes take 3 ms: the wait is the rest of the period")
            << QList<qint64>{3, 13, 23} << QList<int>{7, 7, 7};
        QTest::newRow("a late wake-up shortens the next wait")
            << QList<qint64>{3, 16, 23} << QList<int>{7, 4, 7};
        QTest::newRow("a pass due in the past runs at once, then the beat resumes")
            << QList<qint64>{3, 24, 27, 33} << QList<int>{7, 0, 3, 7};
        QTest::newRow("a whole period behind: a fresh beat, no burst of passes")
            << QList<qint64>{3, 45, 58} << QList<int>{7, 10, 7};
        QTest::newRow("asked exactly when the pass is due: no wait")
            << QList<qint64>{10, 20} << QList<int>{0, 0};
    }

    void waits()
    {
        QFETCH(QList<qint64>, asks);
        QFETCH(QList<int>, waits);

        PassPacer pacer(10);
        pacer.start(0);
        QList<int> got;
        for (qint64 now : asks)
            got << pacer.millisecondsToWait(now);
        QCOMPARE(got, waits);
    }

    void average_period_stays_on_the_beat()
    {
        // A thousand passes, each taking 4 ms and waking up to 2 ms late:
        // the loop still makes one pass every 10 ms on average.
        PassPacer pacer(10);
        qint64 now = 0;
        pacer.start(now);
        for (int pass = 0; pass < 1000; ++pass) {
            now += 4;
            now += pacer.millisecondsToWait(now) + pass % 3;
        }
        QVERIFY2(now >= 9990 && now <= 10010, qPrintable(QString::number(now)));
    }
};

QTEST_GUILESS_MAIN(PassPacerTest)
#include "tst_pass_pacer.moc"
