/*
 * Checks which passes of a spin FramePacer paints. After start sets the origin, frameDue(t), with
 * t in nanoseconds, answers whether the pass at t gets painted, so that about one pass per screen
 * refresh is drawn. Rates of zero or below are treated as 60 Hz, and a second start begins a new
 * count.
 */
#include "engine/frame_pacer.h"

#include <QTest>

using namespace kvz;

// Which passes of the spin are painted: each row gives the screen's refresh
// rate, the moments (ms after the start) at which passes were drawn, and which
// of them are painted.
class FramePacerTest : public QObject
{
    Q_OBJECT

private slots:
    void frames_data()
    {
        QTest::addColumn<double>("refreshRate");
        QTest::addColumn<QList<int>>("passes");
        QTest::addColumn<QList<bool>>("painted");

        // Six of the ten passes are painted (0, 20, 40, 60, 70 and 90 ms), matching six refreshes
        // of about 16.7 ms in 100 ms. The 10 ms pass falls within the same refresh as the 0 ms
        // one.
        QTest::newRow("60 Hz, a pass every 10 ms: six frames in 100 ms, one per refresh")
            << 60.0 << QList<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90}
            << QList<bool>{true, false, true, false, true, false, true, true, false, true};
        QTest::newRow("unknown rate counts as 60 Hz") << 0.0 << QList<int>{0, 10, 20} << QList<bool>{true, false, true};
        QTest::newRow("a negative rate too") << -1.0 << QList<int>{0, 10, 20} << QList<bool>{true, false, true};
        QTest::newRow("144 Hz: every pass") << 144.0 << QList<int>{0, 10, 20, 30} << QList<bool>{true, true, true, true};
        QTest::newRow("30 Hz: every third or fourth pass")
            << 30.0 << QList<int>{0, 10, 20, 30, 40, 50, 60, 70}
            << QList<bool>{true, false, false, false, true, false, false, true};
        QTest::newRow("passes late: each still painted once")
            << 60.0 << QList<int>{0, 40, 41, 90} << QList<bool>{true, true, false, true};
        // 5, 6 and 16 ms all lie in the first 16.7 ms refresh from the origin, so only 5 is
        // painted; 17 opens the next one.
        QTest::newRow("two passes in the same refresh: the first only")
            << 60.0 << QList<int>{5, 6, 16, 17} << QList<bool>{true, false, false, true};
    }

    void frames()
    {
        QFETCH(double, refreshRate);
        QFETCH(QList<int>, passes);
        QFETCH(QList<bool>, painted);

        FramePacer pacer(refreshRate);
        pacer.start(0);
        QList<bool> got;
        for (int ms : passes)
            got << pacer.frameDue(qint64(ms) * 1000000);
        QCOMPARE(got, painted);
    }

    void restartBeginsANewCount()
    {
        FramePacer pacer(60);
        pacer.start(0);
        QVERIFY(pacer.frameDue(1000000));
        // The new origin is 2 ms. The pass at 3 ms is the first after it, and 4 ms falls in the
        // same refresh.
        pacer.start(2000000);
        QVERIFY(pacer.frameDue(3000000));
        QVERIFY(!pacer.frameDue(4000000));
    }
};

QTEST_GUILESS_MAIN(FramePacerTest)
#include "tst_frame_pacer.moc"
