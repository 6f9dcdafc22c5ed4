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
    QString firstItem;      // item 0 of the history list, when there is one
};

// What STOP does to one subject's history list.
struct HistoryChange
{
    bool replaceFirst = false;   // item 0 becomes `first`
    QString first;
    QStringList appended;        // new items at the end, in order
    bool scrollToLast = false;
};

enum class HistoryLayout {
    A,   // repetition allowed, one subject: every entry joins item 0
    B,   // repetition allowed, two or more subjects: one item per subject and STOP
    C,   // repetition forbidden: numbers with the "-" and "---" markers
};

HistoryLayout historyLayout(bool repetitionAllowed, int subjectCount);

// Records the numbers shown at STOP for subjects 1..subjectCount; lists of the
// other subjects are not touched. Updates the used-number counters and tables.
std::array<HistoryChange, kSubjects> recordStop(bool repetitionAllowed, int subjectCount,
                                                 const std::array<SubjectAtStop, kSubjects> &subjects,
                                                 GeneratorState &state);

// Item 0 of layout A after appending `entry` ("12," or "-,"). An item 0 that does
// not end in "," came from another layout; it is joined with a comma so two
// numbers never run together.
QString appendLayoutAEntry(const QString &firstItem, const QString &entry);

inline const QString kInactiveMarker = QStringLiteral("-");
inline const QString kNewCycleMarker = QStringLiteral("---");

} // namespace kvz
