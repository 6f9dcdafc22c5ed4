/*
 * Turns the numbers shown at STOP into history-list changes, choosing one of three layouts from
 * the repetition setting and the subject count. Layouts A and B only build list items. Layout C
 * also writes each newly recorded number into the subject's used-number table in state and
 * advances its counter. The returned array only describes the edits; entries past subjectCount
 * stay default and empty.
 */
#include "engine/history_recording.h"

namespace kvz {

HistoryLayout historyLayout(bool repetitionAllowed, int subjectCount)
{
    if (!repetitionAllowed)
        return HistoryLayout::C;
    return subjectCount == 1 ? HistoryLayout::A : HistoryLayout::B;
}

bool isLayoutAItem(const QString &item)
{
    return item.endsWith(u',');
}

std::array<HistoryChange, kSubjects> recordStop(bool repetitionAllowed, int subjectCount,
                                                 const std::array<SubjectAtStop, kSubjects> &subjects,
                                                 GeneratorState &state)
{
    std::array<HistoryChange, kSubjects> changes{};
    switch (historyLayout(repetitionAllowed, subjectCount)) {
    case HistoryLayout::A: {
        // The list reads in the order of the draws: the entry joins the last item
        // when that is a layout-A item, else it starts a new last item. A list of
        // layout-A draws alone is one growing item 0.
        const SubjectAtStop &s = subjects[0];
        // An inactive subject is recorded as "-," so that the item still ends in a comma and later
        // entries keep joining it.
        const QString entry = s.active ? s.numberText + u',' : QStringLiteral("-,");
        HistoryChange &change = changes[0];
        if (s.historyCount > 0 && isLayoutAItem(s.lastItem)) {
            change.replaceLast = true;
            change.last = s.lastItem + entry;
        } else {
            change.appended << entry;
            // A list that was empty gets its first item without a scroll.
            change.scrollToLast = s.historyCount > 0;
        }
        break;
    }
    case HistoryLayout::B:
        for (int k = 1; k <= subjectCount; ++k) {
            const SubjectAtStop &s = subjects[static_cast<size_t>(k - 1)];
            HistoryChange &change = changes[static_cast<size_t>(k - 1)];
            // Layout B keeps no table: the counter and entries are left as they are.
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
            // The label text is read as a decimal number; a text that does not parse gives 0.
            const std::int32_t n = s.numberText.toInt();
            // Counter 0 begins a cycle: "---" separates it from earlier history unless the list is
            // empty, and the number becomes table entry 1.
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
