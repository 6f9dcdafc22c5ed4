/*
 * Turns the numbers shown at STOP into changes to each subject's history list, choosing a layout
 * from the repetition switch and the subject count. recordStop reads one SubjectAtStop per subject
 * and returns one HistoryChange per subject for the caller to apply to its lists. In layout C it
 * also extends the used-number table in GeneratorState, so that table follows the visible list.
 */
#include "engine/history_recording.h"

namespace kvz {

HistoryLayout historyLayout(bool repetitionAllowed, int subjectCount)
{
    if (!repetitionAllowed)
        return HistoryLayout::C;
    return subjectCount == 1 ? HistoryLayout::A : HistoryLayout::B;
}

QString appendLayoutAEntry(const QString &firstItem, const QString &entry)
{
    // An empty item 0, or one ending in a comma, takes the entry as it is: "12,5," plus "7," gives
    // "12,5,7,", while "12" gives "12,7,".
    if (firstItem.isEmpty() || firstItem.endsWith(u','))
        return firstItem + entry;
    return firstItem + u',' + entry;
}

std::array<HistoryChange, kSubjects> recordStop(bool repetitionAllowed, int subjectCount,
                                                 const std::array<SubjectAtStop, kSubjects> &subjects,
                                                 GeneratorState &state)
{
    std::array<HistoryChange, kSubjects> changes{};
    switch (historyLayout(repetitionAllowed, subjectCount)) {
    case HistoryLayout::A: {
        const SubjectAtStop &s = subjects[0];
        const QString entry = s.active ? s.numberText + u',' : QStringLiteral("-,");
        HistoryChange &change = changes[0];
        // The first STOP on an empty list creates item 0; later ones rewrite item 0 instead of
        // adding items.
        if (s.historyCount == 0) {
            change.appended << entry;
        } else {
            change.replaceFirst = true;
            change.first = appendLayoutAEntry(s.firstItem, entry);
        }
        break;
    }
    case HistoryLayout::B:
        for (int k = 1; k <= subjectCount; ++k) {
            const SubjectAtStop &s = subjects[static_cast<size_t>(k - 1)];
            HistoryChange &change = changes[static_cast<size_t>(k - 1)];
            change.appended << (s.active ? s.numberText : kInactiveMarker);
            change.scrollToLast = true;
        }
        break;
    case HistoryLayout::C:
        for (int k = 1; k <= subjectCount; ++k) {
            const SubjectAtStop &s = subjects[static_cast<size_t>(k - 1)];
            HistoryChange &change = changes[static_cast<size_t>(k - 1)];
            SubjectDraw &draw = state.draw(k);
            if (!s.active) {
                change.appended << kInactiveMarker;
                change.scrollToLast = true;
                continue;
            }
            const std::int32_t n = s.numberText.toInt();
            // A counter of 0 starts a new cycle: the "---" marker separates it from earlier
            // entries, except in an empty list.
            if (draw.counter == 0) {
                if (s.historyCount > 0)
                    change.appended << kNewCycleMarker;
                draw.counter = 1;
                draw.setEntry(1, n);
            } else if (n == draw.entry(draw.counter)) {
                continue;   // the same number as last recorded: nothing to record
            } else {
                ++draw.counter;
                draw.setEntry(draw.counter, n);
            }
            change.appended << s.numberText;
            change.scrollToLast = true;
        }
        break;
    }
    return changes;
}

} // namespace kvz
