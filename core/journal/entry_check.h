#pragma once

#include "journal/journal_entry.h"

#include <QString>

namespace kvz {

// Whether every field of an entry that the replay, the protocol or the window
// reads has the type and the value it can have: a subject 1..10, the subjects of
// a draw in order and as many as it says, a drawn number inside its range,
// counts that are not negative, hashes of 64 hex digits. Fields the program
// does not read are let be. Empty when the entry holds; otherwise what does
// not, in Slovak, for the user.
QString entryFieldsProblem(const JournalEntry &entry);

} // namespace kvz
