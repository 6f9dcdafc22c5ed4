#pragma once

#include "app/generator_state.h"

#include <QString>
#include <QStringList>
#include <array>

namespace kvz {

// What STOP sees of one subject.
struct SubjectAtStop
{
    bool active = true;
    QString numberText;     // the number label's text
    qsizetype historyCount = 0;
    QString lastItem;       // the last item of the history list, when there is one
};

// What STOP does to one subject's history list.
struct HistoryChange
{
    bool replaceLast = false;    // the last item becomes `last`
    QString last;
    QStringList appended;        // new items at the end, in order
    bool scrollToLast = false;
};

enum class HistoryLayout {
    A,   // repetition allowed, one subject: every entry joins one growing item
    B,   // repetition allowed, two or more subjects: one item per subject and STOP
    C,   // repetition forbidden: numbers with the "-" and "---" markers
};

HistoryLayout historyLayout(bool repetitionAllowed, int subjectCount);

// Records the numbers shown at STOP for subjects 1..subjectCount; lists of the
// other subjects are not touched. Updates the used-number counters and tables.
std::array<HistoryChange, kSubjects> recordStop(bool repetitionAllowed, int subjectCount,
                                                 const std::array<SubjectAtStop, kSubjects> &subjects,
                                                 GeneratorState &state);

// Whether a history item holds layout-A entries ("12,5,-,"): only they end in ",".
bool isLayoutAItem(const QString &item);

inline const QString kInactiveMarker = QStringLiteral("-");
inline const QString kNewCycleMarker = QStringLiteral("---");

} // namespace kvz
