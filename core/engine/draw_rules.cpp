#include "engine/draw_rules.h"

#include <bitset>

namespace kvz {

namespace {

using NumberSet = std::bitset<kMaxQuestionNumber + 1>;

// The numbers of `range` among table entries 1..counter, and how many there are.
// Entries outside the range (left from before a range edit) do not count.
std::int32_t usedInRange(Range range, const SubjectDraw &draw, NumberSet &used)
{
    std::int32_t count = 0;
    for (int i = 1; i <= draw.counter; ++i) {
        const std::int32_t v = draw.entry(i);
        if (v >= range.from && v <= range.to && !used.test(static_cast<size_t>(v))) {
            used.set(static_cast<size_t>(v));
            ++count;
        }
    }
    return count;
}

} // namespace

bool cycleIsComplete(int k, bool active, Range range, const SubjectDraw &draw)
{
    if (k == 1 && !active)
        return false;
    if (draw.counter == 0)
        return false;
    NumberSet used;
    return usedInRange(range, draw, used) >= range.size();
}

std::int32_t drawNumber(RandomSource &random, Range range, bool repetitionForbidden, SubjectDraw &draw)
{
    const std::int32_t n = range.size();
    if (!repetitionForbidden || draw.counter == 0)
        return random.draw(n) + range.from;

    NumberSet used;
    if (usedInRange(range, draw, used) >= n) {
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
