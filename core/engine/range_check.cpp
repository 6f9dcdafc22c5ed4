/*
 * Validates the from and to texts of every subject in order and stops at the first text that fails
 * to convert, lies outside the question numbers, or makes an empty range.
 */
#include "engine/range_check.h"

#include "engine/range_syntax.h"

namespace kvz {

namespace {
// Rejects texts that do not convert as well as values outside
// kMinQuestionNumber..kMaxQuestionNumber.
std::optional<std::int32_t> questionNumber(const QString &text)
{
    const auto value = convertInteger(text);
    if (!value || *value < kMinQuestionNumber || *value > kMaxQuestionNumber)
        return std::nullopt;
    return value;
}
} // namespace

std::optional<RangeCheckFailure> checkRanges(const std::array<RangeTexts, kSubjects> &ranges)
{
    for (int k = 1; k <= kSubjects; ++k) {
        const RangeTexts &r = ranges[static_cast<size_t>(k - 1)];
        // From is checked before to, so a subject with both texts bad reports From.
        const auto from = questionNumber(r.from);
        if (!from)
            return RangeCheckFailure{k, RangeEdit::From, RangeProblem::BadValue};
        const auto to = questionNumber(r.to);
        if (!to)
            return RangeCheckFailure{k, RangeEdit::To, RangeProblem::BadValue};
        // Equal ends pass: from 7 to 7 is a one-number range.
        if (*to < *from)
            return RangeCheckFailure{k, RangeEdit::To, RangeProblem::BadRange};
    }
    return std::nullopt;
}

} // namespace kvz
