/*
 * Splits a journal's bytes into lines and walks them in order, carrying the SHA-256 of each
 * accepted line as the prev that the next entry must name. The first line that fails stops the
 * walk, so entries holds only what came before it. A line that does not parse can still pass
 * through isCutLine, which looks one line ahead for the cut entry that sets it aside.
 */
#include "journal/journal_reading.h"

#include "journal/entry_check.h"

#include <algorithm>

namespace kvz {

namespace {

// Whether `line`, which is no entry, is the beginning of entry `number` after
// `previous` whose writing was cut off, and the line after it says so.
bool isCutLine(QByteArrayView line, int number, const QByteArray &previous, QByteArrayView next)
{
    // The prefix an entry in this place would begin with, e.g. {"n":7, for number 7; since a cut
    // line may stop anywhere, it passes whether it extends this prefix or is itself a shorter
    // piece of it.
    const QByteArray start = QByteArrayLiteral("{\"n\":") + QByteArray::number(number) + ',';
    if (!line.startsWith(start) && !start.startsWith(line.toByteArray()))
        return false;
    const QByteArray prevKey = QByteArrayLiteral(",\"prev\":\"");
    // When the cut reached the prev field, the part written must match the start of the expected
    // hash; the min keeps the slice inside the line when the hash itself was cut short.
    const qsizetype at = line.indexOf(prevKey);
    if (at >= 0) {
        const QByteArrayView given = line.sliced(at + prevKey.size()).first(
            std::min<qsizetype>(previous.size(), line.size() - at - prevKey.size()));
        if (!previous.startsWith(given))
            return false;
    }
    // The line is set aside only when the next line is a cut entry numbered one past it and
    // chained to this exact line's hash.
    const std::optional<JournalEntry> cut = parseEntryLine(next);
    return cut && cut->kind == journal_kind::kCut && cut->number == number + 1 && cut->previous == entryHash(line);
}

} // namespace

JournalReading readJournal(QByteArrayView bytes)
{
    JournalReading reading;
    if (bytes.isEmpty()) {
        reading.problem = ChainProblem::Empty;
        return reading;
    }
    // Splitting stops at the end of the bytes, so a final line end yields no empty line: "a\nb\n"
    // and "a\nb" both give two lines, the second with endsTorn set.
    reading.endsTorn = !bytes.endsWith('\n');
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', start);
        const qsizetype stop = end < 0 ? bytes.size() : end;
        lines.append(bytes.sliced(start, stop - start));
        start = stop + 1;
    }
    reading.lineCount = int(lines.size());
    // bytes is not empty here, so lines has at least one element.
    reading.lastLine = lines.last().toByteArray();

    QByteArray previous = kNoPreviousHash;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = int(i + 1);
        const bool last = i + 1 == lines.size();
        auto fail = [&](ChainProblem problem) {
            reading.problem = problem;
            reading.problemLine = lineNumber;
            return reading;
        };
        // A torn last line is reported before any parsing and is never handed on as an entry.
        if (last && reading.endsTorn)
            return fail(ChainProblem::TornLastLine);
        const std::optional<JournalEntry> entry = parseEntryLine(lines.at(i));
        // The cut line keeps its place in the numbering and its hash becomes previous, so the cut
        // entry after it chains onto it.
        if (!entry && !last && isCutLine(lines.at(i), lineNumber, previous, lines.at(i + 1))) {
            reading.cutLines << lineNumber;
            previous = entryHash(lines.at(i));
            continue;
        }
        if (!entry)
            return fail(ChainProblem::Unreadable);
        if (entry->number != lineNumber)
            return fail(ChainProblem::WrongNumber);
        if (entry->previous != previous)
            return fail(ChainProblem::BrokenChain);
        reading.entryProblem = entryFieldsProblem(*entry);
        if (!reading.entryProblem.isEmpty())
            return fail(ChainProblem::InvalidEntry);
        previous = entryHash(lines.at(i));
        reading.entries.append(*entry);
    }
    return reading;
}

} // namespace kvz
