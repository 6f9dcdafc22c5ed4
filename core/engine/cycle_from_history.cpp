/*
 * Rebuilds a subject's no-repeat cycle from its history list, and reads the range that decides
 * which recorded numbers belong to the cycle.
 */
#include "engine/cycle_from_history.h"

#include "engine/history_recording.h"
#include "engine/range_syntax.h"

#include <bitset>
#include <optional>

namespace kvz {

namespace {

// The number an item records: decimal digits only, 1 to 500.
std::optional<std::int32_t> recordedNumber(const QString &item)
{
    // More than three characters cannot be a question number, and the limit keeps the digit sum
    // small; "-", "---", signs and blanks all fail the digit test.
    if (item.isEmpty() || item.size() > 3)
        return std::nullopt;
    std::int32_t value = 0;
    for (QChar c : item) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value < kMinQuestionNumber || value > kMaxQuestionNumber)
        return std::nullopt;
    return value;
}

} // namespace

SubjectDraw cycleFromHistory(const QStringList &history, Range range)
{
    // lastIndexOf gives -1 without a marker, so the loop then starts at item 0.
    const qsizetype marker = history.lastIndexOf(kNewCycleMarker);
    std::bitset<kMaxQuestionNumber + 1> seen;
    SubjectDraw draw;
    for (qsizetype i = marker + 1; i < history.size(); ++i) {
        const auto n = recordedNumber(history.at(i));
        // The bitset drops a repeated number, so each number enters the cycle once.
        if (!n || *n < range.from || *n > range.to || seen.test(static_cast<size_t>(*n)))
            continue;
        seen.set(static_cast<size_t>(*n));
        // The counter is raised before setEntry, so each entry's place is the new count.
        ++draw.counter;
        draw.setEntry(draw.counter, *n);
    }
    return draw;
}

Range cycleRange(const QString &from, const QString &to)
{
    const auto isQuestionNumber = [](std::optional<std::int32_t> v) {
        return v && *v >= kMinQuestionNumber && *v <= kMaxQuestionNumber;
    };
    const auto a = convertInteger(from);
    const auto b = convertInteger(to);
    // Edits "20" and "10" give b < a, so the whole question range counts.
    if (!isQuestionNumber(a) || !isQuestionNumber(b) || *b < *a)
        return Range{kMinQuestionNumber, kMaxQuestionNumber};
    return Range{*a, *b};
}

} // namespace kvz
