#pragma once

namespace kvz {

// The pauses of the main window's commands (the beat of the START loop, the
// steps of Save and Open), behind one seam so that tests can step through
// them without waiting for the clock.
class Waits
{
public:
    virtual ~Waits() = default;

    // Returns after `milliseconds`; every event that arrives meanwhile (STOP,
    // the clock, repaints, a close request) is handled inside the wait. Waits
    // nest: a command run inside a wait may wait in turn.
    virtual void wait(int milliseconds) = 0;
};

} // namespace kvz
