/*
 * Keeps the one process-wide probe in an atomic pointer; writeStep() loads it once and calls it
 * only when it is set.
 */
#include "files/write_steps.h"

#include <atomic>

namespace kvz {

namespace {

std::atomic<WriteStepProbe> g_probe{nullptr};

} // namespace

void setWriteStepProbe(WriteStepProbe probe)
{
    g_probe.store(probe);
}

void writeStep()
{
    if (const WriteStepProbe probe = g_probe.load())
        probe();
}

} // namespace kvz
