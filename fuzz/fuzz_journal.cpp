// The draw journal as the program reads it back: each line as an entry, the
// chain, the replay of the history lists and the exam protocol built from it.
// The SHA-256 chain stops almost every mutation at its first line, so the
// harness also chains the lines itself (as a forger would) and reads that
// journal too; the mutations then reach the fields of the entries.
//
// Checked: reading, replay and protocol never read outside a table or the
// data (AddressSanitizer, UndefinedBehaviorSanitizer); the entries handed on
// are those before the first problem, numbered from 1, each with fields the
// entry check lets through; the protocol has one row of picks per stop entry
// and names only subjects I to X.

#include "journal/entry_check.h"
#include "journal/exam_protocol.h"
#include "journal/journal_reading.h"
#include "journal/journal_replay.h"
#include "journal/journal_verify.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace kvz;

namespace {

[[noreturn]] void fail(const char *what)
{
    fprintf(stderr, "property broken: %s\n", what);
    abort();
}

// Every line that is a JSON object, renumbered and chained as the program writes it.
QByteArray chained(const QByteArray &bytes)
{
    QByteArray journal;
    QByteArray previous = kNoPreviousHash;
    const QDateTime start(QDate(2026, 6, 14), QTime(8, 0), QTimeZone(7200));
    int n = 0;
    for (const QByteArray &line : bytes.split('\n')) {
        QJsonObject object = QJsonDocument::fromJson(line).object();
        if (object.isEmpty())
            continue;
        const QString kind = object.take(QStringLiteral("kind")).toString();
        object.remove(QStringLiteral("n"));
        object.remove(QStringLiteral("time"));
        object.remove(QStringLiteral("prev"));
        ++n;
        const QByteArray entry = makeEntryLine(n, start.addSecs(n), kind, previous, object);
        previous = entryHash(entry);
        journal += entry + '\n';
    }
    return journal;
}

void check(const QByteArray &journal)
{
    const JournalReading reading = readJournal(journal);
    if (reading.entries.size() > reading.lineCount)
        fail("more entries than lines");
    if (!reading.holds() && chainProblemText(reading).isEmpty())
        fail("a problem without a sentence");
    int stops = 0;
    for (qsizetype i = 0; i < reading.entries.size(); ++i) {
        const JournalEntry &entry = reading.entries.at(i);
        if (entry.number != i + 1)
            fail("an entry handed on out of its place");
        if (!entryFieldsProblem(entry).isEmpty())
            fail("an invalid entry handed on");
        if (entry.kind == journal_kind::kStop)
            ++stops;
    }

    const JournalReplay replay = replayJournal(reading.entries);
    if (!replay.holds && replay.problem.isEmpty())
        fail("a replay that fails without a sentence");
    if (replay.draws > stops)
        fail("more draws than stop entries");

    const ExamProtocol protocol = examProtocolOf(reading.entries);
    if (protocol.draws != stops)
        fail("a protocol that does not count the stop entries");
    static const QStringList numerals{"I.", "II.", "III.", "IV.", "V.", "VI.", "VII.", "VIII.", "IX.", "X."};
    for (const ProtocolRow &row : protocol.rows) {
        for (const ProtocolPick &pick : row.picks) {
            if (!numerals.contains(pick.subject.section(u' ', 0, 0)))
                fail("a pick of a subject the program does not have");
        }
    }
    static const TGeneratorRecord emptyRecord;   // a record is large: made once
    const JournalCheck verified = checkAgainstJournal(emptyRecord, QByteArray(), journal);
    if (verified.lines.isEmpty())
        fail("a check that says nothing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 100'000)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QByteArray &line : bytes.split('\n')) {
        if (const auto entry = parseEntryLine(line); entry && entry->line != line)
            fail("an entry that does not keep its line");
    }
    check(bytes);
    check(chained(bytes));
    return 0;
}
