#pragma once

#include "engine/command_states.h"
#include "engine/random_source.h"

#include <QtGlobal>
#include <map>

namespace kvz {

// The draw cycle's own state in the main window: the random source, whether
// the START loop runs, and what the controls it holds back were before it.
struct DrawCycle
{
    RandomSource random;
    bool drawing = false;     // the START loop is running
    qint64 passes = 0;        // passes of the START loop since start-up
    bool closing = false;     // the window was closed; a running loop must not touch it
    std::map<Control, bool> heldEnabled;
};

} // namespace kvz
