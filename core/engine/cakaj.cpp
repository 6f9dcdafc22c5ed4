#include "engine/cakaj.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace kvz {

void CAKAJ(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    // Windows' timers count in ticks of the system clock and may fire up to a
    // tick early: the wait goes on until its whole time has passed. The event
    // loop runs at least once, so a wait of 0 still handles what is pending.
    qint64 left = milliseconds;
    do {
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(std::max<qint64>(left, 0)), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        left = milliseconds - clock.elapsed();
    } while (left > 0);
}

} // namespace kvz
