#pragma once

#include <QList>

// Figures of the whole benchmark process, read the way an outside observer
// would see them: CPU of every thread, peak resident memory.
namespace kvz::bench {

double processCpuSeconds();   // user + system time of all threads so far
double wallSeconds();         // monotonic clock
double peakRssMiB();          // VmHWM of this process
double median(QList<double> values);

} // namespace kvz::bench
