#pragma once

#include "files/generator_record.h"
#include "journal/exam_protocol.h"
#include "journal/journal_entry.h"
#include "journal/journal_writer.h"
#include "journal/stop_record.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace kvz {

// The journal of the open generator. A new generator's journal waits in a
// folder of the program's own (the pending folder) until the first Save writes
// it beside the file; an opened file's journal is continued beside it. Every
// entry is kept in memory too, so that a journal that could not be written
// goes to the disk whole at the next Save.
//
// Each call that adds an entry returns false when the journal could not be
// written; errorString() says why. The entry is kept all the same.
class JournalKeeper
{
public:
    explicit JournalKeeper(const QString &pendingFolder);

    // New: a journal of its own in the pending folder.
    bool startNew(const QDateTime &time);
    // A kept copy became the generator: like New, starting from its lists.
    bool startRestored(const HistoryLists &lists, const QDateTime &time);
    // Open: the journal beside `path` is read and checked against the file's
    // record; what does not hold is kept as warning(). The open entry is added
    // either way. `hadJournal` says whether the program knows the file to have
    // had one (it saved it with one). A file held `readOnly` (another window
    // holds it) gets nothing appended: its journal goes on in a copy in the
    // pending folder, which a Save under another name moves beside that file.
    bool startOpened(const QString &path, const TGeneratorRecord &record, QByteArrayView fileBytes, bool hadJournal,
                     const QDateTime &time, bool readOnly = false);
    // The generator was closed; a journal still pending is removed with it.
    void end();

    bool recordStop(const StopRecord &stop, const HistoryLists &after, const QDateTime &time);
    bool recordClear(const QDateTime &time);
    bool recordReset(const QDateTime &time);
    bool recordCycleEnd(bool repetitionAllowed, const QDateTime &time);
    bool recordQuestions(int subject, const QStringList &texts, const QDateTime &time);
    bool recordHeader(const ProtocolHeader &header, const QDateTime &time);
    bool recordClassList(const QStringList &names, const QDateTime &time);
    // Save wrote `fileBytes` to `path`. The first Save moves a pending journal
    // beside the file; a Save under another name than the journal's starts the
    // new file's journal with an entry that names the old one.
    bool saved(const QString &path, QByteArrayView fileBytes, const HistoryLists &lists, const QDateTime &time);

    bool isOpen() const { return !m_path.isEmpty(); }
    bool isPending() const { return m_pending; }
    QString path() const { return m_path; }
    QString warning() const { return m_warning; }
    // Open found no journal beside a file that the program saved with one.
    bool journalMissing() const { return m_journalMissing; }
    QString errorString() const { return m_writer.errorString(); }
    const QList<JournalEntry> &entries() const { return m_entries; }
    const HistoryLists &lists() const { return m_lists; }
    ProtocolHeader header() const;
    QByteArray bytes() const { return m_bytes; }

private:
    bool begin(const QString &path, bool pending, const QByteArray &bytes, const QString &kind,
               const QJsonObject &fields, const QDateTime &time);
    bool add(const QString &kind, const QJsonObject &fields, const QDateTime &time);

    QString m_pendingFolder;
    JournalWriter m_writer;
    QString m_path;
    bool m_pending = false;
    bool m_unwritten = false;   // an entry did not reach the disk
    QByteArray m_bytes;         // the journal as it should be on disk
    int m_lineCount = 0;
    QByteArray m_lastHash = kNoPreviousHash;
    bool m_needsLineEnd = false;   // the last line is torn: the next entry begins a line
    QList<JournalEntry> m_entries;  // the whole entries, in order
    HistoryLists m_lists;
    QString m_warning;
    bool m_journalMissing = false;
};

} // namespace kvz
