#pragma once

#include <QList>
#include <QString>

// Figures of the whole benchmark process, read the way an outside observer
// would see them: CPU of every thread, peak resident memory.
namespace kvz::bench {

double processCpuSeconds();   // user + system time of all threads so far
double wallSeconds();         // monotonic clock
double peakRssMiB();          // VmHWM of this process
double residentMiB();         // VmRSS of this process now
double median(QList<double> values);
// "median [min-max]" with `decimals` places.
QString medianAndRange(const QList<double> &values, int decimals);

} // namespace kvz::bench
