#include "journal/journal_keeper.h"

#include "app/bounded_file.h"
#include "journal/journal_reading.h"
#include "journal/journal_texts.h"
#include "journal/journal_verify.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

namespace kvz {

namespace f = journal_field;

JournalKeeper::JournalKeeper(const QString &pendingFolder)
    : m_pendingFolder(pendingFolder)
{
}

bool JournalKeeper::begin(const QString &path, bool pending, const QByteArray &bytes, const QString &kind,
                          const QJsonObject &fields, const QDateTime &time)
{
    const JournalReading reading = readJournal(bytes);
    m_path = path;
    m_pending = pending;
    m_bytes = bytes;
    m_lineCount = reading.lineCount;
    m_lastHash = reading.lastHash();
    m_needsLineEnd = !bytes.isEmpty() && reading.endsTorn;
    m_entries = reading.entries;
    m_unwritten = bytes.isEmpty();   // a new journal's file is made by its first entry
    if (m_unwritten)
        m_bytes.clear();
    return add(kind, fields, time);
}

bool JournalKeeper::add(const QString &kind, const QJsonObject &fields, const QDateTime &time)
{
    if (m_path.isEmpty())
        return true;   // no generator open
    const QByteArray line = makeEntryLine(m_lineCount + 1, time, kind, m_lastHash, fields);
    const QByteArray bytes = (m_needsLineEnd ? QByteArrayLiteral("\n") : QByteArray()) + line + '\n';
    m_bytes += bytes;
    ++m_lineCount;
    m_lastHash = entryHash(line);
    m_needsLineEnd = false;
    if (const auto entry = parseEntryLine(line))
        m_entries.append(*entry);
    // After a failure the whole journal is written again, so that no entry is missing.
    const bool written = m_unwritten ? m_writer.replace(m_path, m_bytes) : m_writer.append(m_path, bytes);
    m_unwritten = !written;
    return written;
}

bool JournalKeeper::startNew(const QDateTime &time)
{
    end();
    m_lists = {};
    m_warning.clear();
    const QString name = QStringLiteral("novy-%1-%2.dennik")
                             .arg(time.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
                             .arg(QCoreApplication::applicationPid());
    return begin(QDir(m_pendingFolder).filePath(name), true, {}, journal_kind::kNew, {}, time);
}

bool JournalKeeper::startRestored(const HistoryLists &lists, const QDateTime &time)
{
    end();
    m_lists = lists;
    m_warning.clear();
    const QString name = QStringLiteral("obnoveny-%1-%2.dennik")
                             .arg(time.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
                             .arg(QCoreApplication::applicationPid());
    return begin(QDir(m_pendingFolder).filePath(name), true, {}, journal_kind::kRestored,
                 {{f::kLists, listsToJson(lists)}}, time);
}

bool JournalKeeper::startOpened(const QString &path, const TGeneratorRecord &record, QByteArrayView fileBytes,
                                bool hadJournal, const QDateTime &time)
{
    end();
    m_lists = historyListsOf(record);
    m_warning.clear();
    m_journalMissing = false;
    const QString journalPath = journalPathFor(path);
    const FileContent journal = readFileOfKind(journalPath, FileKind::Journal);
    QByteArray bytes;
    QString state = QStringLiteral("none");
    if (journal.refusal != FileRefusal::Missing) {
        state = QStringLiteral("found");
        if (!journal.ok()) {
            m_warning = journal_text::kVerifyJournalRefused.arg(QDir::toNativeSeparators(journalPath), journal.reason);
        } else {
            bytes = journal.bytes;
            const JournalCheck check = checkAgainstJournal(record, fileBytes, bytes);
            if (!check.holds)
                m_warning = journal_text::kOpenedNotMatching.arg(check.lines.last());
        }
    } else if (hadJournal) {
        state = QStringLiteral("missing");
        m_journalMissing = true;
        m_warning = journal_text::kOpenedJournalMissing.arg(QDir::toNativeSeparators(journalPath));
    }
    QJsonObject fields{{f::kFile, path}, {f::kJournalState, state}, {f::kLists, listsToJson(m_lists)}};
    if (!m_warning.isEmpty())
        fields.insert(f::kWarning, m_warning);
    return begin(journalPath, false, bytes, journal_kind::kOpen, fields, time);
}

void JournalKeeper::end()
{
    if (m_pending && !m_path.isEmpty())
        QFile::remove(m_path);
    m_path.clear();
    m_pending = false;
    m_entries.clear();
    m_bytes.clear();
    m_lineCount = 0;
    m_lastHash = kNoPreviousHash;
}

bool JournalKeeper::recordStop(const StopRecord &stop, const HistoryLists &after, const QDateTime &time)
{
    const QJsonObject fields = stopFields(stop, m_lists, after);
    m_lists = after;
    return add(journal_kind::kStop, fields, time);
}

bool JournalKeeper::recordClear(const QDateTime &time)
{
    m_lists = {};
    return add(journal_kind::kClear, {}, time);
}

bool JournalKeeper::recordReset(const QDateTime &time)
{
    return add(journal_kind::kReset, {}, time);
}

bool JournalKeeper::recordCycleEnd(bool repetitionAllowed, const QDateTime &time)
{
    return add(journal_kind::kCycleEnd,
               {{f::kRepetition, repetitionAllowed ? QStringLiteral("allowed") : QStringLiteral("forbidden")}}, time);
}

bool JournalKeeper::recordQuestions(int subject, const QStringList &texts, const QDateTime &time)
{
    return add(journal_kind::kQuestions,
               {{f::kSubject, subject}, {f::kCount, int(texts.size())},
                {f::kTextsHash, QString::fromLatin1(questionTextsHash(texts))}},
               time);
}

bool JournalKeeper::recordHeader(const ProtocolHeader &header, const QDateTime &time)
{
    return add(journal_kind::kHeader, header.toJson(), time);
}

ProtocolHeader JournalKeeper::header() const
{
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries.at(i).kind == journal_kind::kHeader)
            return ProtocolHeader::fromJson(m_entries.at(i).fields);
    }
    return {};
}

bool JournalKeeper::saved(const QString &path, QByteArrayView fileBytes, const HistoryLists &lists,
                          const QDateTime &time)
{
    if (m_path.isEmpty())
        return true;
    const QJsonObject fields{
        {f::kFile, path},
        {f::kFileHash, QString::fromLatin1(QCryptographicHash::hash(fileBytes, QCryptographicHash::Sha256).toHex())}};
    const QString journalPath = journalPathFor(path);
    m_lists = lists;
    if (m_pending) {
        // The journal moves beside the file: written there whole, then gone from the pending folder.
        const QString pendingPath = m_path;
        m_path = journalPath;
        m_pending = false;
        m_unwritten = true;
        const bool written = add(journal_kind::kSave, fields, time);
        if (written)
            QFile::remove(pendingPath);
        return written;
    }
    if (QFileInfo(m_path) == QFileInfo(journalPath) || m_path == journalPath)
        return add(journal_kind::kSave, fields, time);

    // Another name: the new file's journal follows this one.
    const QJsonObject continued{{f::kFrom, m_path},
                                {f::kFromHash, QString::fromLatin1(m_lastHash)},
                                {f::kLists, listsToJson(lists)}};
    m_entries.clear();
    bool written = begin(journalPath, false, {}, journal_kind::kContinued, continued, time);
    written = add(journal_kind::kSave, fields, time) && written;
    return written;
}

} // namespace kvz
