#pragma once

#include "app/generator_constants.h"
#include "engine/random_source.h"

#include <QString>
#include <QtGlobal>
#include <array>

namespace kvz {

// The draw cycle's own state: the random source and whether the START loop runs.
struct DrawCycle
{
    RandomSource random;
    bool drawing = false;     // the START loop is running
    qint64 passes = 0;        // passes of the START loop since start-up
    bool closing = false;     // the window was closed; a running loop must not touch it
    // The numbers of the last pass, subject k at k - 1 (empty: inactive), and
    // how many subjects the pass drew; the labels show them at the next frame.
    std::array<QString, kSubjects> drawn{};
    int drawnCount = 0;
    qint64 frames = 0;        // times the labels were given new numbers since start-up
};

} // namespace kvz
