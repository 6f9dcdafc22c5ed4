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
    bool fingerprintFound = false;   // the protocol's fingerprint asked for is a state of the journal
};

// Checks the journal's chain, replays it and compares the history lists of
// `record` (the file's bytes `fileBytes`) with the lists at the last Save.
JournalCheck checkAgainstJournal(const TGeneratorRecord &record, QByteArrayView fileBytes,
                                 QByteArrayView journalBytes);

// Where the fingerprint of a printed protocol stands in a journal.
struct FingerprintMatch
{
    bool found = false;
    int entry = 0;         // the entry whose SHA-256 it is, when found
    QStringList lines;     // what was found, in Slovak
};

// The 64 lower-case hex digits of a fingerprint as the user typed it (any
// grouping, any case); empty when it holds anything else.
QByteArray fingerprintDigits(const QString &typed);

// Looks for `fingerprint` among the entries whose chain holds from the first
// one: the protocol printed with that entry showed the journal as it stood
// then. Changing, dropping or adding any entry up to that one, that one
// included, leaves the fingerprint unfound. Says what was appended after it.
// The Slovak name of an entry's kind ("žrebovanie" for "stop"); an unknown kind as it stands.
QString journalKindText(const QString &kind);

FingerprintMatch findFingerprint(const JournalReading &reading, const QString &fingerprint);

// The same for the file at `path` and its journal beside it; also says when
// either cannot be read. With a `fingerprint`, looks for it too.
JournalCheck verifyGeneratorFile(const QString &path, const QString &fingerprint = {});

// A chain problem in the user's words; empty when the chain holds.
QString chainProblemText(const JournalReading &reading);

// The history lists a record holds.
HistoryLists historyListsOf(const TGeneratorRecord &record);


} // namespace kvz
