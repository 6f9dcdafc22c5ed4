/*
 * Keeps due times on a grid of whole periods counted from start.
 */
#include "engine/pass_pacer.h"

#include <algorithm>

namespace kvz {

PassPacer::PassPacer(int periodMilliseconds)
    : m_period(periodMilliseconds)
{
    Q_ASSERT(periodMilliseconds > 0);
}

void PassPacer::start(qint64 now)
{
    m_due = now + m_period;
}

int PassPacer::millisecondsToWait(qint64 now)
{
    // Example: period 10, due 100, now 125: being 25 late is at least a period, so due resets to
    // 135 and the wait is 10.
    if (now - m_due >= m_period)
        m_due = now + m_period;
    const qint64 wait = std::max<qint64>(0, m_due - now);
    m_due += m_period;
    return static_cast<int>(wait);
}

} // namespace kvz
