#pragma once

#include "app/journal_carry.h"
#include "files/generator_record.h"
#include "journal/exam_protocol.h"
#include "journal/journal_entry.h"
#include "journal/journal_writer.h"
#include "journal/stop_record.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace kvz {

// A copy that became the generator, as its restore entry tells it.
struct RestoredCopy
{
    bool afterCrash = false;   // the copy for a restart; otherwise one kept for 14 days
    QDateTime written;         // when the copy was made
    QString fileName;          // the file the generator was last saved to or opened from; empty when none
    JournalCarry carry;        // the journal the generator was writing, when the copy knows it
    QList<int> drawCounts;     // drawn numbers per subject in use
    bool readOnly = false;     // another window holds the file: its journal is not written to
};

// The journal of the open generator, one per file and continued for good. A
// generator without a file name writes its journal into a folder of the
// program's own (the pending folder); the first Save carries it, with every
// entry as it was, beside the file. Open, a restore and Save continue the
// file's journal; a journal file is only ever appended to.
//
// The keeper holds the journal as it should be on the disk, and knows how much
// of it is there. An entry that cannot be written waits in memory (and, through
// carry(), in the copy for a restart) and goes to the disk, in order, with the
// next entry that can be written. When the place of the journal holds another
// one than this, the other one is renamed to stay beside it and an entry says so.
//
// Each call that adds an entry returns false when the journal could not be
// written; errorString() says why. The entry is kept all the same.
class JournalKeeper
{
public:
    explicit JournalKeeper(const QString &pendingFolder);

    // New: a journal of its own in the pending folder.
    bool startNew(const QDateTime &time);
    // A copy became the generator: the journal it names is continued (the file's
    // journal when it names only the file), else a new one starts in the pending
    // folder. The entry gives the lists the copy brought back.
    bool startRestored(const RestoredCopy &copy, const HistoryLists &lists, const QDateTime &time);
    // Open: the journal beside `path` is read and checked against the file's
    // record; what does not hold is kept as warning(). The open entry is added
    // either way. `hadJournal` says whether the program knows the file to have
    // had one (it saved it with one). A file held `readOnly` (another window
    // holds it) gets nothing appended: its journal goes on in a copy in the
    // pending folder, which a Save under another name moves beside that file.
    bool startOpened(const QString &path, const TGeneratorRecord &record, QByteArrayView fileBytes, bool hadJournal,
                     const QDateTime &time, bool readOnly = false);
    // The generator closes; `saved` says whether its file holds it. A pending
    // journal goes with it unless the generator was kept for a later restore.
    bool close(bool saved, bool keptForRestore, const QDateTime &time);
    // Forgets the journal without an entry.
    void end();
    // Pending journals older than the kept copies that might continue them go.
    void removeOldPending(const QDateTime &now);
    static constexpr int kPendingKeptDays = 15;

    bool recordStop(const StopRecord &stop, const HistoryLists &after, const QDateTime &time);
    bool recordClear(const QDateTime &time);
    bool recordReset(const QDateTime &time);
    bool recordCycleEnd(bool repetitionAllowed, const QDateTime &time);
    bool recordQuestions(int subject, const QStringList &texts, const QDateTime &time);
    bool recordHeader(const ProtocolHeader &header, const QDateTime &time);
    bool recordClassList(const QStringList &names, const QDateTime &time);
    // Save wrote `fileBytes` to `path`. A Save under another name than the
    // journal's (the first Save of a new generator too) writes the whole
    // journal beside the new file and goes on there.
    bool saved(const QString &path, QByteArrayView fileBytes, const HistoryLists &lists, const QDateTime &time);
    // Tries again to write the entries that wait.
    bool writeWaiting();

    bool isOpen() const { return !m_path.isEmpty(); }
    bool isPending() const { return m_pending; }
    QString path() const { return m_path; }
    QString warning() const { return m_warning; }
    // Something the user should hear once that is no fault of the file: a cut
    // line set aside, another journal kept beside. Taken by the caller.
    QString takeNotice();
    // Open found no journal beside a file that the program saved with one.
    bool journalMissing() const { return m_journalMissing; }
    QString errorString() const { return m_error; }
    // Entries that are not on the disk yet.
    int waitingCount() const;
    JournalCarry carry() const;
    // The entries, parsed once and then kept up to date with each new line;
    // one whose fields do not hold is left out.
    const QList<JournalEntry> &entries() const;
    const HistoryLists &lists() const { return m_lists; }
    ProtocolHeader header() const { return ProtocolHeader::fromJson(m_header); }
    // The journal as it should be on the disk.
    const QByteArray &bytes() const { return m_bytes; }

private:
    bool begin(const QString &path, bool pending, const QByteArray &bytes, const QString &kind,
               const QJsonObject &fields, const QDateTime &time, qint64 onDisk = -1);
    void takeOver(const QByteArray &bytes);
    void addLine(const QString &kind, const QJsonObject &fields, const QDateTime &time);
    bool add(const QString &kind, const QJsonObject &fields, const QDateTime &time);
    bool write();
    bool makeRoom();
    QString pendingName(const QString &prefix, const QDateTime &time) const;

    QString m_pendingFolder;
    JournalWriter m_writer;
    QString m_path;
    bool m_pending = false;
    QString m_movedFrom;        // a pending journal that goes once this one is written
    QByteArray m_bytes;         // the journal as it should be on disk
    qint64 m_onDisk = 0;        // how much of it is there; -1 when its place cannot even be read
    int m_lineCount = 0;
    QByteArray m_lastHash = kNoPreviousHash;
    QJsonObject m_header;       // the last header entry's fields
    HistoryLists m_lists;
    QString m_warning;
    QString m_notice;
    QString m_error;
    bool m_journalMissing = false;
    mutable QList<JournalEntry> m_entries;   // of m_bytes, while m_entriesKnown
    mutable bool m_entriesKnown = false;
};

} // namespace kvz
