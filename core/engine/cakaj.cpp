#include "engine/cakaj.h"

#include <QEventLoop>
#include <QTimer>

namespace kvz {

void CAKAJ(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace kvz
