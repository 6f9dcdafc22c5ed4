#pragma once

#include "app/generator_constants.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kvz {

// The draw journal: one JSON object a line, UTF-8, appended after every command
// that changes the draws. Every entry starts with the same four fields
//
//   {"n":12,"time":"2026-06-14T09:31:07.250+02:00","kind":"stop","prev":"<64 hex>",...}
//
// n counts the entries from 1, time is the local time with its offset from UTC,
// and prev is the SHA-256 of the previous line's bytes (64 zeros in the first
// entry), so that changing, dropping or reordering any line breaks the chain.
// The journal of "exam.kvz" is "exam.kvz.dennik" beside it. A file keeps one
// journal for good: Open, a restore, New over it and Save all continue it.

// The ten history lists, subject I first, item by item.
using HistoryLists = std::array<QStringList, kSubjects>;

namespace journal_kind {
inline const QString kNew = QStringLiteral("new");                // New: empty lists
inline const QString kOpen = QStringLiteral("open");              // Open: the lists as the file held them
inline const QString kRestored = QStringLiteral("restored");      // a copy became the generator: its lists
inline const QString kContinued = QStringLiteral("continued");    // older journals: Save under a new name
inline const QString kClose = QStringLiteral("close");            // the generator closed: saved or not
inline const QString kCut = QStringLiteral("cut");                // the line before was cut off while written
inline const QString kAside = QStringLiteral("aside");            // another journal found here was kept beside
inline const QString kStop = QStringLiteral("stop");              // STOP recorded a draw
inline const QString kClear = QStringLiteral("clear");            // CLEAR emptied the lists
inline const QString kReset = QStringLiteral("reset");            // RESET emptied the number displays
inline const QString kCycleEnd = QStringLiteral("cycle-end");     // the repetition switch ended every cycle
inline const QString kQuestions = QStringLiteral("questions");    // a question list was confirmed
inline const QString kSave = QStringLiteral("save");              // Save wrote the file
inline const QString kHeader = QStringLiteral("header");          // the protocol's header
inline const QString kClassList = QStringLiteral("class-list");   // the class list was set

// Every kind above, for what names them to the user.
inline const QStringList kAll = {kNew,  kOpen,     kRestored,  kContinued, kClose,  kCut,    kAside,    kStop,
                                 kClear, kReset,   kCycleEnd,  kQuestions, kSave,   kHeader, kClassList};
} // namespace journal_kind

// Field names of the entries besides the four every entry has.
namespace journal_field {
inline const QString kNumber = QStringLiteral("n");
inline const QString kTime = QStringLiteral("time");
inline const QString kKind = QStringLiteral("kind");
inline const QString kPrevious = QStringLiteral("prev");
inline const QString kLists = QStringLiteral("lists");            // open, restored, continued
inline const QString kFile = QStringLiteral("file");              // open, save
inline const QString kFileHash = QStringLiteral("fileSha256");    // save: SHA-256 of the written file
inline const QString kJournalState = QStringLiteral("journal");   // open: "found", "missing", "none"
inline const QString kWarning = QStringLiteral("warning");        // open: what did not match
inline const QString kReadOnly = QStringLiteral("readOnly");      // open: held only for reading, journaled apart
inline const QString kFrom = QStringLiteral("from");              // continued: the journal before
inline const QString kFromHash = QStringLiteral("fromLastHash");  // continued: its last entry's SHA-256
inline const QString kLayout = QStringLiteral("layout");          // stop: "A", "B" or "C"
inline const QString kCount = QStringLiteral("count");            // stop: subjects in use; questions: texts
inline const QString kPasses = QStringLiteral("passes");          // stop: passes of the draw loop
inline const QString kCandidate = QStringLiteral("candidate");    // stop: the candidate, may be empty
inline const QString kSubjectsField = QStringLiteral("subjects"); // stop: one object per subject in use
inline const QString kSubject = QStringLiteral("k");              // 1..10
inline const QString kName = QStringLiteral("name");
inline const QString kRangeFrom = QStringLiteral("from");
inline const QString kRangeTo = QStringLiteral("to");
inline const QString kActive = QStringLiteral("active");
inline const QString kDrawn = QStringLiteral("number");           // the number shown, "" when inactive
inline const QString kQuestion = QStringLiteral("question");      // its question text, "" when none
inline const QString kItems = QStringLiteral("items");            // what the list got, in order
inline const QString kJoined = QStringLiteral("joined");          // layout A: the entry joined the last item
inline const QString kRepetition = QStringLiteral("repetition");  // cycle-end: "allowed" or "forbidden"
inline const QString kTextsHash = QStringLiteral("sha256");       // questions: SHA-256 of the texts
inline const QString kNames = QStringLiteral("names");            // class-list: the names, in order
inline const QString kSource = QStringLiteral("source");          // restored: "crash" or "kept"
inline const QString kCopyTime = QStringLiteral("copyTime");      // restored: when the copy was made
inline const QString kDrawCounts = QStringLiteral("draws");       // restored: numbers per subject in the lists
inline const QString kSaved = QStringLiteral("saved");            // close: whether the file holds the generator
inline const QString kLength = QStringLiteral("length");          // cut: bytes of the cut line
inline const QString kLineCount = QStringLiteral("lines");        // aside: lines of the journal set aside
} // namespace journal_field

inline const QByteArray kNoPreviousHash(64, '0');

struct JournalEntry
{
    int number = 0;          // n
    QDateTime time;
    QString kind;
    QByteArray previous;     // prev, 64 lower-case hex digits
    QJsonObject fields;      // every field of the line, the four above included
    QByteArray line;         // the line's bytes as stored, without its line end
};

// The journal of a generator file: "<file>.dennik".
QString journalPathFor(const QString &generatorFile);

// SHA-256 of a line's bytes, 64 lower-case hex digits.
QByteArray entryHash(QByteArrayView line);

// The line of an entry (without its line end): the four fields first, then
// `fields`, which must not repeat them.
QByteArray makeEntryLine(int number, const QDateTime &time, const QString &kind, const QByteArray &previous,
                         const QJsonObject &fields);

// The entry of one line; nothing when the line is not a JSON object with the
// four fields of every entry.
std::optional<JournalEntry> parseEntryLine(QByteArrayView line);

// Every line of `bytes` that is an entry, in order; lines that are not are passed over.
QList<JournalEntry> entriesOf(QByteArrayView bytes);

// A moment as the journal writes it: local time with its offset from UTC.
QString journalTimeText(const QDateTime &moment);

// A SHA-256 for reading aloud and for the command line: sixteen groups of
// four hex digits joined by "-".
QString groupedHash(const QByteArray &hex);

QJsonArray listsToJson(const HistoryLists &lists);
HistoryLists listsFromJson(const QJsonArray &array);

// SHA-256 of a subject's question texts, one text a line.
QByteArray questionTextsHash(const QStringList &texts);

} // namespace kvz
