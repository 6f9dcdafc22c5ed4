#pragma once

#include "app/generator_state.h"
#include "engine/random_source.h"

#include <cstdint>

namespace kvz {

struct Range
{
    std::int32_t from = 1;
    std::int32_t to = 10;
    std::int32_t size() const { return to - from + 1; }
};

// New-cycle test made by START for subject k: the cycle is complete when every
// number of the range is among table entries 1..counter. Entries outside the
// range, left from before the range was edited, do not count. Subject I alone
// also requires its Active box.
bool cycleIsComplete(int k, bool active, Range range, const SubjectDraw &draw);

// One number for an active subject. With repetition forbidden and a cycle under
// way, numbers among table entries 1..counter are drawn again. When the range was
// changed mid-cycle and has no number left outside the table, the cycle counts as
// complete (counter := 0) and the number is drawn freely.
std::int32_t drawNumber(RandomSource &random, Range range, bool repetitionForbidden, SubjectDraw &draw);

} // namespace kvz
