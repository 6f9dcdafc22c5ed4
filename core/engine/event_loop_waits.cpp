/*
 * Each wait of the Waits interface runs CAKAJ for its milliseconds.
 */
#include "engine/event_loop_waits.h"

#include "engine/cakaj.h"

namespace kvz {

void EventLoopWaits::wait(int milliseconds)
{
    CAKAJ(milliseconds);
}

} // namespace kvz
