#include "engine/event_loop_waits.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

using namespace kvz;

// The program's waits run the event loop: events arriving meanwhile are handled
// inside them, and a wait started inside another one (Save during a pass of the
// START loop) keeps its own time.
class EventLoopWaitsTest : public QObject
{
    Q_OBJECT

private slots:
    void eventsRunInsideTheWait()
    {
        EventLoopWaits waits;
        bool handled = false;
        QTimer::singleShot(5, this, [&] { handled = true; });
        QElapsedTimer clock;
        clock.start();
        waits.wait(60);
        QVERIFY(handled);
        QVERIFY2(clock.elapsed() >= 60, "the event cut the wait short");
    }

    void nestedWaitsKeepTheirOwnTime_data()
    {
        QTest::addColumn<int>("outer");
        QTest::addColumn<int>("innerStartsAt");
        QTest::addColumn<int>("inner");
        QTest::newRow("inner ends first") << 120 << 10 << 30;
        QTest::newRow("inner outlasts the outer") << 20 << 5 << 80;
        QTest::newRow("no wait at all inside") << 40 << 5 << 0;
    }

    void nestedWaitsKeepTheirOwnTime()
    {
        QFETCH(int, outer);
        QFETCH(int, innerStartsAt);
        QFETCH(int, inner);
        EventLoopWaits waits;
        QElapsedTimer clock;
        clock.start();
        qint64 innerStarted = -1;
        qint64 innerTook = -1;
        // When the inner wait really starts is measured: a timer may fire a
        // little early where the system's timers are coarse (Windows).
        QTimer::singleShot(innerStartsAt, this, [&] {
            innerStarted = clock.elapsed();
            QElapsedTimer innerClock;
            innerClock.start();
            waits.wait(inner);
            innerTook = innerClock.elapsed();
        });
        waits.wait(outer);
        const qint64 outerTook = clock.elapsed();

        QVERIFY(innerStarted >= 0);
        QVERIFY(innerTook >= inner);
        QVERIFY(outerTook >= outer);
        // A wait cannot return while one started inside it still runs.
        QVERIFY(outerTook >= innerStarted + inner);
    }
};

QTEST_GUILESS_MAIN(EventLoopWaitsTest)
#include "tst_event_loop_waits.moc"
