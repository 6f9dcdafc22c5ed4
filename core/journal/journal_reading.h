#pragma once

#include "journal/journal_entry.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace kvz {

// Where a journal's chain first fails to hold.
enum class ChainProblem {
    None,
    Empty,         // no entry at all
    TornLastLine,  // the last line has no line end: its writing was cut off (a power cut)
    Unreadable,    // a line that is not an entry (edited, or a torn line written over)
    WrongNumber,   // an entry whose n is not its place (a line dropped, added or moved)
    BrokenChain,   // an entry whose prev is not the SHA-256 of the line before it
    InvalidEntry,  // an entry in the chain with a field no entry of the program can have
};

struct JournalReading
{
    QList<JournalEntry> entries;        // the entries before the first problem, in order
    ChainProblem problem = ChainProblem::None;
    int problemLine = 0;                // 1-based line of the problem
    QString entryProblem;               // InvalidEntry: what, in Slovak
    QByteArray lastLine;                // the last line's bytes, whole or torn
    int lineCount = 0;                  // lines, a torn last line included
    QList<int> cutLines;                // lines cut off while written, each set aside by the cut entry after it

    bool holds() const { return problem == ChainProblem::None; }
    // SHA-256 of the last line: the journal's fingerprint, and the next entry's prev.
    QByteArray lastHash() const { return lineCount == 0 ? kNoPreviousHash : entryHash(lastLine); }
    // Whether the bytes end in the middle of a line, so that a line end must come first.
    bool endsTorn = false;
};

// Reads a journal's bytes and checks the chain line by line, up to the first
// line that does not hold, and every field of each entry (entry_check.h), so
// that no entry handed on can make its reader look outside a table. A torn
// last line is reported, never dropped. A line that is not an entry holds only
// as a line cut off while it was written: it begins as an entry in its place
// would, and a cut entry follows on it.
JournalReading readJournal(QByteArrayView bytes);

} // namespace kvz
