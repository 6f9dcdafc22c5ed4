/*
 * Checks a generator file against the journal kept beside it and turns every finding into a line
 * of user text. verifyGeneratorFile reads the file, both as a parsed record and as raw bytes, and
 * then reads its journal. checkAgainstJournal then reads the journal's chain, replays its entries
 * and compares the replayed history lists with the lists the record holds. It stops at the first
 * thing that does not hold. With a fingerprint, findFingerprint looks for it among the read
 * entries and tells what was appended after it.
 */
#include "journal/journal_verify.h"

#include "app/date_time_text.h"
#include "app/ui_texts.h"
#include "app/bounded_file.h"
#include "files/generator_file.h"
#include "journal/journal_texts.h"

#include <QCryptographicHash>

#include <algorithm>

namespace kvz {

namespace tx = journal_text;

QString chainProblemText(const JournalReading &reading)
{
    switch (reading.problem) {
    case ChainProblem::None:
        return {};
    case ChainProblem::Empty:
        return tx::kChainEmpty;
    case ChainProblem::TornLastLine:
        return tx::kChainTorn.arg(reading.problemLine);
    case ChainProblem::Unreadable:
        return tx::kChainUnreadable.arg(reading.problemLine);
    case ChainProblem::WrongNumber:
        return tx::kChainWrongNumber.arg(reading.problemLine);
    case ChainProblem::BrokenChain:
        return tx::kChainBroken.arg(reading.problemLine).arg(reading.problemLine - 1);
    case ChainProblem::InvalidEntry:
        return tx::kChainInvalidEntry.arg(reading.problemLine).arg(reading.entryProblem);
    }
    // A problem value that no case lists gives an empty text.
    return {};
}

HistoryLists historyListsOf(const TGeneratorRecord &record)
{
    HistoryLists lists;
    // Subjects are numbered from 1, so subject k fills list k-1, and each item is decoded from
    // UTF-8.
    for (int k = 1; k <= kSubjects; ++k) {
        for (const QByteArray &item : record.subject(k).history)
            lists[static_cast<size_t>(k - 1)] << QString::fromUtf8(item);
    }
    return lists;
}

JournalCheck checkAgainstJournal(const TGeneratorRecord &record, QByteArrayView fileBytes,
                                 QByteArrayView journalBytes)
{
    JournalCheck check;
    const JournalReading reading = readJournal(journalBytes);
    // The fingerprint is set whenever any line was read, so a check that fails further down still
    // carries it.
    if (reading.lineCount > 0)
        check.fingerprint = reading.lastHash();
    if (!reading.holds()) {
        check.lines << chainProblemText(reading);
        return check;
    }
    check.lines << tx::kChainHolds;
    for (int line : reading.cutLines)
        check.lines << tx::kChainCut.arg(line).arg(line + 1);

    const JournalReplay replay = replayJournal(reading.entries);
    if (!replay.holds) {
        check.lines << tx::kReplayFails.arg(replay.problemEntry).arg(replay.problem);
        return check;
    }
    check.lines << tx::kReplayHolds.arg(replay.draws);
    // This assumes that a reading which holds has at least one entry.
    const JournalEntry &first = reading.entries.first();
    if (replay.startsFromFile)
        check.lines << tx::kStartsFromFile;
    if (first.kind == journal_kind::kRestored)
        check.lines << tx::kStartsFromBackup;
    for (const JournalEntry &entry : reading.entries) {
        if (entry.kind == journal_kind::kRestored) {
            // The copy time is parsed as ISO with milliseconds; when that fails, the entry's own
            // time is shown instead.
            const QDateTime copied = QDateTime::fromString(entry.fields.value(journal_field::kCopyTime).toString(),
                                                           Qt::ISODateWithMs);
            check.lines << tx::kRestoredFromCopy.arg(entry.number)
                               .arg(slovakMomentText(copied.isValid() ? copied : entry.time));
        } else if (entry.kind == journal_kind::kAside) {
            check.lines << tx::kJournalSetAside.arg(entry.number).arg(entry.fields.value(journal_field::kFile).toString());
        }
    }
    if (first.kind == journal_kind::kContinued) {
        check.lines << tx::kContinues.arg(first.fields.value(journal_field::kFrom).toString(),
                                          groupedHash(first.fields.value(journal_field::kFromHash).toString().toLatin1()));
    }

    const HistoryLists inFile = historyListsOf(record);
    const QByteArray fileHash = QCryptographicHash::hash(fileBytes, QCryptographicHash::Sha256).toHex();
    // lastSave is the number of the last Save entry, and 0 means the journal has no Save.
    const bool savedAtAll = replay.lastSave > 0;
    // The checks run from the strongest agreement to the weakest: the file's bytes match the last
    // Save exactly, then the history matches the lists at the last Save, then it matches the
    // current replay or the replay's file lists when known. Only when all of these fail is a
    // difference reported.
    if (savedAtAll && fileHash == replay.fileHashAtLastSave) {
        // Found by its number: a cut line has a number but no entry.
        const auto save = std::find_if(reading.entries.cbegin(), reading.entries.cend(),
                                       [&](const JournalEntry &e) { return e.number == replay.lastSave; });
        check.lines << tx::kFileExact.arg(replay.lastSave).arg(slovakMomentText(save->time));
    } else if (savedAtAll && !firstDifference(replay.listsAtLastSave, inFile)) {
        check.lines << tx::kFileHistoryHolds.arg(replay.lastSave);
    } else if (!firstDifference(replay.lists, inFile)
               || (replay.fileListsKnown && !firstDifference(replay.fileLists, inFile))) {
        check.lines << tx::kFileHistoryHoldsUnsaved;
    } else {
        // The file should hold what the last Save wrote.
        const HistoryLists &expected = savedAtAll ? replay.listsAtLastSave : replay.lists;
        // The branches above already found a difference against these very lists, so
        // firstDifference has a value here.
        const ListDifference d = *firstDifference(expected, inFile);
        // An empty item, for example past the end of a shorter list, is shown as the missing-item
        // text.
        auto shown = [](const QString &item) { return item.isEmpty() ? tx::kMissingItem : item; };
        check.lines << tx::kFileHistoryDiffers.arg(text::romanNumeral(d.subject)).arg(d.item)
                           .arg(shown(d.found), shown(d.expected));
        // Returns with holds still false, so later lines such as the fingerprint are not added.
        return check;
    }
    // Draws made after the Save are mentioned only when the file does not already match the
    // current replay: draws 10 and drawsAtLastSave 7 gives 3.
    if (savedAtAll && replay.draws > replay.drawsAtLastSave && firstDifference(replay.lists, inFile))
        check.lines << tx::kDrawsAfterSave.arg(replay.draws - replay.drawsAtLastSave);
    for (const JournalEntry &entry : reading.entries) {
        if (entry.kind == journal_kind::kHeader)
            check.lines << tx::kProtocolFingerprint.arg(entry.number).arg(groupedHash(entryHash(entry.line)));
    }
    check.lines << tx::kFingerprint.arg(reading.lineCount).arg(groupedHash(check.fingerprint));
    check.lines << tx::kCompareFingerprint;
    // This is the only place where holds becomes true.
    check.holds = true;
    return check;
}

QString journalKindText(const QString &kind)
{
    static const QList<std::pair<QString, QString>> names = {
        {journal_kind::kNew, tx::kKindNew},           {journal_kind::kOpen, tx::kKindOpen},
        {journal_kind::kRestored, tx::kKindRestored}, {journal_kind::kContinued, tx::kKindContinued},
        {journal_kind::kStop, tx::kKindStop},         {journal_kind::kClear, tx::kKindClear},
        {journal_kind::kReset, tx::kKindReset},       {journal_kind::kCycleEnd, tx::kKindCycleEnd},
        {journal_kind::kQuestions, tx::kKindQuestions}, {journal_kind::kSave, tx::kKindSave},
        {journal_kind::kHeader, tx::kKindHeader},     {journal_kind::kClassList, tx::kKindClassList},
        {journal_kind::kClose, tx::kKindClose},       {journal_kind::kCut, tx::kKindCut},
        {journal_kind::kAside, tx::kKindAside},
    };
    // A linear search of a short fixed list; a kind it does not contain is returned unchanged.
    for (const auto &[known, text] : names) {
        if (kind == known)
            return text;
    }
    return kind;
}

namespace {

// "žrebovanie 3×, uloženie 1×": the kinds of `entries`, in the order they first come.
QString kindsText(const QList<JournalEntry> &entries)
{
    QStringList kinds;
    QList<int> counts;
    for (const JournalEntry &entry : entries) {
        // The kinds are kept in order of first appearance, so stop, save, stop gives two stops and
        // then one save.
        const qsizetype at = kinds.indexOf(entry.kind);
        if (at < 0) {
            kinds << entry.kind;
            counts << 1;
        } else {
            ++counts[at];
        }
    }
    QStringList parts;
    for (qsizetype i = 0; i < kinds.size(); ++i)
        parts << tx::kKindCount.arg(journalKindText(kinds.at(i))).arg(counts.at(i));
    return parts.join(QStringLiteral(", "));
}

} // namespace

QByteArray fingerprintDigits(const QString &typed)
{
    QByteArray digits;
    for (QChar c : typed) {
        // Dashes, spaces and colons are only grouping, so the same hash typed in groups of four or
        // without separators reduces to the same digits.
        if (c == u'-' || c == u' ' || c == u':')
            continue;
        const QChar lower = c.toLower();
        // Any other character that is not a hex digit makes the whole input malformed.
        if (!((lower >= u'0' && lower <= u'9') || (lower >= u'a' && lower <= u'f')))
            return {};
        digits += char(lower.unicode());
    }
    // Exactly 64 hex digits are required; 63 or 65 digits give an empty result, which the caller
    // reports as malformed.
    return digits.size() == 64 ? digits : QByteArray();
}

FingerprintMatch findFingerprint(const JournalReading &reading, const QString &fingerprint)
{
    FingerprintMatch match;
    const QByteArray digits = fingerprintDigits(fingerprint);
    if (digits.isEmpty()) {
        match.lines << tx::kFingerprintMalformed.arg(fingerprint);
        return match;
    }
    // Only entries whose chain holds from the first one: a line past a break
    // may be unchanged itself, but what it stands for is not.
    const QList<JournalEntry> &entries = reading.entries;
    // The first entry whose line hash equals the digits is taken, and the search ends there.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const JournalEntry &entry = entries.at(i);
        if (entryHash(entry.line) != digits)
            continue;
        match.found = true;
        match.entry = entry.number;
        match.lines << tx::kFingerprintFound.arg(groupedHash(digits)).arg(entry.number)
                           .arg(slovakMomentText(entry.time)).arg(reading.lineCount);
        const QList<JournalEntry> after = entries.mid(i + 1);
        // The "nothing after" message is given only when the entry is the last one and the chain
        // holds; with a broken chain the problem is reported instead.
        if (after.isEmpty() && reading.holds()) {
            match.lines << tx::kFingerprintNothingAfter;
            return match;
        }
        if (!after.isEmpty())
            match.lines << tx::kFingerprintAfter.arg(after.size()).arg(kindsText(after));
        // Draws are counted as stop entries.
        const auto draws = std::count_if(after.begin(), after.end(),
                                         [](const JournalEntry &e) { return e.kind == journal_kind::kStop; });
        if (draws > 0)
            match.lines << tx::kFingerprintDrawsAfter.arg(draws);
        if (!reading.holds())
            match.lines << tx::kFingerprintChainAfter.arg(chainProblemText(reading));
        return match;
    }
    match.lines << tx::kFingerprintNotFound.arg(groupedHash(digits));
    return match;
}

JournalCheck verifyGeneratorFile(const QString &path, const QString &fingerprint)
{
    JournalCheck check;
    // The file is read twice: once as a parsed record for its history lists and once as raw bytes
    // for the hash comparison.
    const FileReadResult read = readGeneratorFile(path);
    if (!read.ok) {
        check.lines << tx::kVerifyFileUnreadable.arg(read.reason);
        return check;
    }
    const FileContent file = readFileOfKind(path, FileKind::GeneratorFile);
    if (!file.ok()) {
        check.lines << tx::kVerifyFileUnreadable.arg(file.reason);
        return check;
    }

    const QString journalPath = journalPathFor(path);
    const FileContent journal = readFileOfKind(journalPath, FileKind::Journal);
    // A missing journal gets its own message, separate from a journal that exists but is refused.
    if (journal.refusal == FileRefusal::Missing) {
        check.lines << tx::kVerifyJournalMissing.arg(journalPath);
        return check;
    }
    if (!journal.ok()) {
        check.lines << tx::kVerifyJournalRefused.arg(journalPath, journal.reason);
        return check;
    }
    const QByteArray &journalBytes = journal.bytes;
    const QByteArray &fileBytes = file.bytes;
    // The count is the number of newlines, plus one when the last line has no newline: "a\nb"
    // gives 2, and empty bytes give 0.
    const qsizetype lines = journalBytes.count('\n') + (journalBytes.endsWith('\n') || journalBytes.isEmpty() ? 0 : 1);
    check = checkAgainstJournal(read.record, fileBytes, journalBytes);
    // Prepended so that the line naming the journal comes first in the report.
    check.lines.prepend(tx::kVerifyJournal.arg(journalPath).arg(lines));
    // The default argument is a null string, so only a caller who passes a fingerprint gets a
    // search; an empty but non-null one is searched and reported as malformed.
    if (!fingerprint.isNull()) {
        const FingerprintMatch match = findFingerprint(readJournal(journalBytes), fingerprint);
        check.lines << match.lines;
        check.fingerprintFound = match.found;
    }
    return check;
}

} // namespace kvz
