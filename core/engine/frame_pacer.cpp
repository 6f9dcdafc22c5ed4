/*
 * Numbers refresh periods from the spin's start and reports a frame as due only when a pass falls
 * in a period that has not been painted yet.
 */
#include "engine/frame_pacer.h"

#include <cmath>

namespace kvz {

namespace {

constexpr double kUnknownRefreshRate = 60.0;

} // namespace

FramePacer::FramePacer(double refreshRate)
{
    const double rate = std::isfinite(refreshRate) && refreshRate > 0 ? refreshRate : kUnknownRefreshRate;
    // Example: 60 Hz gives 1e9 / 60 rounded, a period of 16666667 ns.
    m_period = static_cast<qint64>(std::llround(1e9 / rate));
}

void FramePacer::start(qint64 nowNanoseconds)
{
    m_start = nowNanoseconds;
    m_lastPeriod = -1;
}

bool FramePacer::frameDue(qint64 nowNanoseconds)
{
    // A reading before the start counts as period 0; start sets the last period to -1, so the
    // first pass is always due.
    const qint64 period = nowNanoseconds < m_start ? 0 : (nowNanoseconds - m_start) / m_period;
    if (period == m_lastPeriod)
        return false;
    m_lastPeriod = period;
    return true;
}

} // namespace kvz
