#include "journal/journal_verify.h"

#include "app/date_time_text.h"
#include "app/ui_texts.h"
#include "app/bounded_file.h"
#include "files/generator_file.h"
#include "journal/journal_texts.h"

#include <QCryptographicHash>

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
    return {};
}

HistoryLists historyListsOf(const TGeneratorRecord &record)
{
    HistoryLists lists;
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
    if (reading.lineCount > 0)
        check.fingerprint = reading.lastHash();
    if (!reading.holds()) {
        check.lines << chainProblemText(reading);
        return check;
    }
    check.lines << tx::kChainHolds;

    const JournalReplay replay = replayJournal(reading.entries);
    if (!replay.holds) {
        check.lines << tx::kReplayFails.arg(replay.problemEntry).arg(replay.problem);
        return check;
    }
    check.lines << tx::kReplayHolds.arg(replay.draws);
    const JournalEntry &first = reading.entries.first();
    if (replay.startsFromFile)
        check.lines << tx::kStartsFromFile;
    if (first.kind == journal_kind::kRestored)
        check.lines << tx::kStartsFromBackup;
    if (first.kind == journal_kind::kContinued) {
        check.lines << tx::kContinues.arg(first.fields.value(journal_field::kFrom).toString(),
                                          groupedHash(first.fields.value(journal_field::kFromHash).toString().toLatin1()));
    }

    const HistoryLists inFile = historyListsOf(record);
    const QByteArray fileHash = QCryptographicHash::hash(fileBytes, QCryptographicHash::Sha256).toHex();
    const bool savedAtAll = replay.lastSave > 0;
    if (savedAtAll && fileHash == replay.fileHashAtLastSave) {
        const JournalEntry &save = reading.entries.at(replay.lastSave - 1);
        check.lines << tx::kFileExact.arg(replay.lastSave).arg(slovakMomentText(save.time));
    } else if (savedAtAll && !firstDifference(replay.listsAtLastSave, inFile)) {
        check.lines << tx::kFileHistoryHolds.arg(replay.lastSave);
    } else if (!firstDifference(replay.lists, inFile)) {
        check.lines << tx::kFileHistoryHoldsUnsaved;
    } else {
        // The file should hold what the last Save wrote.
        const HistoryLists &expected = savedAtAll ? replay.listsAtLastSave : replay.lists;
        const ListDifference d = *firstDifference(expected, inFile);
        auto shown = [](const QString &item) { return item.isEmpty() ? tx::kMissingItem : item; };
        check.lines << tx::kFileHistoryDiffers.arg(text::romanNumeral(d.subject)).arg(d.item)
                           .arg(shown(d.found), shown(d.expected));
        return check;
    }
    if (savedAtAll && replay.draws > replay.drawsAtLastSave && firstDifference(replay.lists, inFile))
        check.lines << tx::kDrawsAfterSave.arg(replay.draws - replay.drawsAtLastSave);
    for (const JournalEntry &entry : reading.entries) {
        if (entry.kind == journal_kind::kHeader)
            check.lines << tx::kProtocolFingerprint.arg(entry.number).arg(groupedHash(entryHash(entry.line)));
    }
    check.lines << tx::kFingerprint.arg(reading.lineCount).arg(groupedHash(check.fingerprint));
    check.lines << tx::kCompareFingerprint;
    check.holds = true;
    return check;
}

JournalCheck verifyGeneratorFile(const QString &path)
{
    JournalCheck check;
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
    const qsizetype lines = journalBytes.count('\n') + (journalBytes.endsWith('\n') || journalBytes.isEmpty() ? 0 : 1);
    check = checkAgainstJournal(read.record, fileBytes, journalBytes);
    check.lines.prepend(tx::kVerifyJournal.arg(journalPath).arg(lines));
    return check;
}

} // namespace kvz
