#pragma once

#include "files/generator_file.h"
#include "files/generator_record.h"
#include "recovery/recovery_note.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

class QLockFile;

namespace kvz {

// The folder of the recovery files: the user's application data folder.
QString recoveryFolder();

struct RecoveryReadResult
{
    bool ok = false;
    QString reason;            // why the file cannot be used, for the user
    TGeneratorRecord record;   // when ok
    RecoveryNote note;         // when ok
};

// The recovery files of every instance of the program, in one folder:
//
//   <id>.kvz    the generator as one normal generator file record
//   <id>.txt    its note (recovery_note.h)
//   <id>.lock   held by the running instance that writes <id>.kvz
//
// Each instance writes only under an id of its own. Files whose lock nobody holds
// belong to an instance that ended without removing them: orphans, offered at
// start-up. Files that cannot be used are moved to the folder "odlozene" below.
//
// write() may run on another thread than the rest, but never at the same time
// as the other members.
class RecoveryStore
{
public:
    explicit RecoveryStore(const QString &folder);
    ~RecoveryStore();   // unlocks; the files stay
    RecoveryStore(const RecoveryStore &) = delete;
    RecoveryStore &operator=(const RecoveryStore &) = delete;

    // Takes a new id and locks it. False when the folder cannot be used; errorString() says why.
    bool claim();
    bool isClaimed() const { return m_lock != nullptr; }
    QString errorString() const { return m_error; }
    QString folder() const { return m_folder; }
    QString id() const { return m_id; }
    QString recordPath() const { return recordPathOf(m_id); }
    QString recordPathOf(const QString &id) const;

    // Replaces this instance's record and then its note, each only once it is whole.
    FileWriteResult write(QByteArrayView recordBytes, const QString &fileName, const QDateTime &written);
    // Removes this instance's files; the lock stays.
    void remove();
    // Leaves this instance's files to a later start as an orphan and claims a new id.
    void retire();

    // Ids of orphans, the most recently written first. Each stays locked by this
    // store until it is adopted, dropped, put aside or released. Leftovers of
    // writes that were cut off are removed.
    QStringList claimOrphans();
    // Reads an orphan completely; nothing of a file that is damaged is returned.
    RecoveryReadResult read(const QString &id) const;
    // The orphan's files become this instance's.
    bool adopt(const QString &id);
    void drop(const QString &id);
    // Moves the orphan's files to "odlozene"; returns the record's new path.
    QString putAside(const QString &id);
    void release(const QString &id);

private:
    QString pathOf(const QString &id, const char *suffix) const;
    void removeLeftovers(const QString &id) const;

    QString m_folder;
    QString m_id;
    QString m_error;
    std::unique_ptr<QLockFile> m_lock;
    std::map<QString, std::unique_ptr<QLockFile>> m_orphanLocks;
};

} // namespace kvz
