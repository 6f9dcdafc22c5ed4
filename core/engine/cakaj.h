#pragma once

namespace kvz {

// Waits `milliseconds` while the event loop goes on: every event that arrives
// meanwhile (STOP, the clock, repaints, a close request) is handled inside the
// wait. The thread sleeps between events instead of spinning. It never ends
// before its time.
void CAKAJ(int milliseconds);

} // namespace kvz
