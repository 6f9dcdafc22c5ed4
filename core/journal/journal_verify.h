#pragma once

#include "files/generator_record.h"
#include "journal/journal_reading.h"
#include "journal/journal_replay.h"
#include "journal/journal_texts.h"

#include <QStringList>

namespace kvz {

// The outcome of checking a generator file against its journal.
struct JournalCheck
{
    bool holds = false;
    QStringList lines;     // what holds, up to the first place that does not, in Slovak
    QByteArray fingerprint;   // SHA-256 of the journal's last line, when it was read
};

// Checks the journal's chain, replays it and compares the history lists of
// `record` (the file's bytes `fileBytes`) with the lists at the last Save.
JournalCheck checkAgainstJournal(const TGeneratorRecord &record, QByteArrayView fileBytes,
                                 QByteArrayView journalBytes);

// The same for the file at `path` and its journal beside it; also says when
// either cannot be read.
JournalCheck verifyGeneratorFile(const QString &path);

// A chain problem in the user's words; empty when the chain holds.
QString chainProblemText(const JournalReading &reading);

// The history lists a record holds.
HistoryLists historyListsOf(const TGeneratorRecord &record);


} // namespace kvz
