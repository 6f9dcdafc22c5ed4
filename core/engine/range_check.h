#pragma once

#include "app/generator_constants.h"

#include <QString>
#include <array>
#include <optional>

namespace kvz {

struct RangeTexts
{
    QString from;
    QString to;
};

enum class RangeEdit { From, To };
enum class RangeProblem { BadValue, BadRange };

struct RangeCheckFailure
{
    int subject = 1;          // 1..10
    RangeEdit edit = RangeEdit::From;
    RangeProblem problem = RangeProblem::BadValue;
};

// START's checks over all ten subjects in order; the first failure is reported.
// A value converts by the number syntax and lies in 1..500; "to" is not below "from".
std::optional<RangeCheckFailure> checkRanges(const std::array<RangeTexts, kSubjects> &ranges);

} // namespace kvz
