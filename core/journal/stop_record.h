#pragma once

#include "journal/journal_entry.h"

#include <QJsonObject>
#include <array>

namespace kvz {

// What one subject showed when STOP recorded a draw.
struct StopSubject
{
    QString name;
    QString from;         // the range edits as typed
    QString to;
    bool active = true;
    QString number;       // the number label, empty when inactive
    QString question;     // the question text of that number, empty when none
};

// A draw as STOP recorded it.
struct StopRecord
{
    bool repetitionAllowed = false;
    int count = 1;                  // subjects in use
    qint64 passes = 0;              // passes of the draw loop in this draw
    QString candidate;
    std::array<StopSubject, kSubjects> subjects;
};

// The fields of the draw's stop entry. What each subject's list got is read
// from the lists before and after STOP: new items at the end, or, in the
// one-subject layout, an entry joined to the last item.
QJsonObject stopFields(const StopRecord &stop, const HistoryLists &before, const HistoryLists &after);

} // namespace kvz
