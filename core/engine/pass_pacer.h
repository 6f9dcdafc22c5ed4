#pragma once

#include <QtGlobal>

namespace kvz {

// Keeps the START loop on a fixed beat: passes are due every `period`
// milliseconds from the start, so the time a pass takes and a late timer
// wake-up shorten the next wait instead of stretching the beat. A loop that
// fell behind by a whole period starts a fresh beat rather than catching up
// with a burst of passes.
class PassPacer
{
public:
    explicit PassPacer(int periodMilliseconds);

    // The beat starts at `now` (milliseconds of any steady clock); the first
    // pass after it is due one period later.
    void start(qint64 now);

    // How long to wait at `now` until the next pass is due; moves on to the
    // pass after it.
    int millisecondsToWait(qint64 now);

private:
    qint64 m_period;
    qint64 m_due = 0;
};

} // namespace kvz
