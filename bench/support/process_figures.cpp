/*
 * Reads process figures from Linux clocks and /proc/self/status and sums up lists of runs: CPU and
 * wall time come from clock_gettime, memory from the VmHWM and VmRSS lines in MiB, and median and
 * medianAndRange turn each list into the figures the benchmarks print.
 */
#include "bench/support/process_figures.h"

#include <QFile>
#include <algorithm>
#include <ctime>

namespace kvz::bench {

namespace {

double clockSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    // Seconds and nanoseconds joined into one double, e.g. 2 s and 500000000 ns give 2.5.
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

} // namespace

double processCpuSeconds()
{
    return clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

double wallSeconds()
{
    return clockSeconds(CLOCK_MONOTONIC);
}

namespace {

// A "Vm...:" figure of /proc/self/status in MiB.
double statusMiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read /proc/self/status");
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The figure after the field name is in kB, e.g. "VmRSS:   51200 kB" gives 51200 / 1024 =
        // 50 MiB.
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    // qFatal ends the process; the return only satisfies the compiler.
    qFatal("no %s in /proc/self/status", field.constData());
    return 0;
}

} // namespace

double peakRssMiB()
{
    return statusMiB("VmHWM:");
}

double residentMiB()
{
    return statusMiB("VmRSS:");
}

double median(QList<double> values)
{
    Q_ASSERT(!values.isEmpty());
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    // Sorting works on a copy, so the caller's order stays; an even count averages the middle two,
    // e.g. 1,2,3,4 gives 2.5.
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

QString medianAndRange(const QList<double> &values, int decimals)
{
    Q_ASSERT(!values.isEmpty());
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return QStringLiteral("%1 [%2-%3]")
        .arg(median(values), 0, 'f', decimals)
        .arg(*low, 0, 'f', decimals)
        .arg(*high, 0, 'f', decimals);
}

} // namespace kvz::bench
