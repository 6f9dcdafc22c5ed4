#pragma once

#include "app/waits.h"

namespace kvz {

// The program's waits: each one is CAKAJ, a local event loop that sleeps
// between events until its own time is up.
class EventLoopWaits final : public Waits
{
public:
    void wait(int milliseconds) override;
};

} // namespace kvz
