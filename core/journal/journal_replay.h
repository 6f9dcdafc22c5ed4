#pragma once

#include "journal/journal_entry.h"

#include <QList>
#include <optional>

namespace kvz {

// Where two sets of history lists first differ.
struct ListDifference
{
    int subject = 0;       // 1..10
    int item = 0;          // 1-based; one past the shorter list when one is longer
    QString expected;      // as the journal has it; empty when the list ends there
    QString found;         // as the other lists have it; empty when the list ends there
};

std::optional<ListDifference> firstDifference(const HistoryLists &expected, const HistoryLists &found);

// The history lists rebuilt from a journal's entries, entry by entry.
struct JournalReplay
{
    bool holds = true;
    int problemEntry = 0;      // the entry that does not hold
    QString problem;           // what, in Slovak, for the user

    HistoryLists lists;        // after the last entry
    int draws = 0;             // stop entries
    bool startsFromFile = false;  // the first entry took the lists of a file without journal
    int lastSave = 0;          // the last save entry, 0 when none
    HistoryLists listsAtLastSave;
    int drawsAtLastSave = 0;
    QByteArray fileHashAtLastSave;
    bool fileListsKnown = false;  // an Open of a file without journal or a Save told what the file holds
    HistoryLists fileLists;       // the lists the file holds, as far as the journal knows
    QList<int> restores;          // entries that brought a copy back
};

// Replays the entries. New and CLEAR empty the lists; Open, a restored copy and
// a continued journal take the lists the entry names. An Open that is not the
// first entry must find them as the journal left them or as the file held them
// (draws that were not saved are gone with the generator); a restore may come
// anywhere and brings the copy's lists, which its entry gives whole. Every STOP
// adds what its entry says it added, which must match the layout and the
// numbers drawn.
JournalReplay replayJournal(const QList<JournalEntry> &entries);

} // namespace kvz
