#pragma once

#include <QtGlobal>

namespace kvz {

// Decides when the spinning numbers are painted. The START loop draws a pass
// every 10 ms, faster than most screens show a new picture; painting every pass
// would cost a round of painting for pictures nobody sees. A frame is due at
// most once in each refresh period of the screen, counted from the start of
// the spin, and the first pass is painted at once.
class FramePacer
{
public:
    // The screen's refresh rate in frames per second; 0, negative or unknown
    // counts as 60.
    explicit FramePacer(double refreshRate);

    void start(qint64 nowNanoseconds);
    // Whether the pass drawn at `now` is painted: true for the first pass in a
    // refresh period, false for the others.
    bool frameDue(qint64 nowNanoseconds);

    qint64 periodNanoseconds() const { return m_period; }

private:
    qint64 m_period;
    qint64 m_start = 0;
    qint64 m_lastPeriod = -1;
};

} // namespace kvz
