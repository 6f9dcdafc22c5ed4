/*
 * Tells whether a subject's draw cycle has used its whole range, and draws a number in the range
 * that avoids numbers already in the subject's table when repetition is forbidden.
 */
#include "engine/draw_rules.h"

#include <bitset>

namespace kvz {

bool cycleIsComplete(int k, bool active, Range range, std::int32_t counter)
{
    if (k == 1 && !active)
        return false;
    return range.size() == counter;
}

std::int32_t drawNumber(RandomSource &random, Range range, bool repetitionForbidden, SubjectDraw &draw)
{
    const std::int32_t n = range.size();
    if (!repetitionForbidden || draw.counter == 0)
        return random.draw(n) + range.from;

    std::bitset<kMaxQuestionNumber + 1> used;
    std::int32_t usedInRange = 0;
    for (int i = 1; i <= draw.counter; ++i) {
        const std::int32_t v = draw.entry(i);
        if (v >= range.from && v <= range.to && !used.test(static_cast<size_t>(v))) {
            used.set(static_cast<size_t>(v));
            ++usedInRange;
        }
    }
    // When every number of the range is recorded, e.g. 3, 4 and 5 for range 3..5, the cycle
    // restarts, so the retry loop below always finds a free number.
    if (usedInRange >= n) {
        draw.counter = 0;
        return random.draw(n) + range.from;
    }
    for (;;) {
        const std::int32_t candidate = random.draw(n) + range.from;
        if (!used.test(static_cast<size_t>(candidate)))
            return candidate;
    }
}

} // namespace kvz
