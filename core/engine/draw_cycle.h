#pragma once

#include "engine/random_source.h"

#include <QtGlobal>

namespace kvz {

// The draw cycle's own state: the random source and whether the START loop runs.
struct DrawCycle
{
    RandomSource random;
    bool drawing = false;     // the START loop is running
    qint64 passes = 0;        // passes of the START loop since start-up
    bool closing = false;     // the window was closed; a running loop must not touch it
};

} // namespace kvz
