#pragma once

#include "files/generator_file.h"
#include "recovery/recovery_copy.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

class QLockFile;

namespace kvz {

// The folder of the copies: the user's application data folder.
QString recoveryFolder();

// A copy kept after its generator ended without being saved.
struct KeptCopy
{
    QString path;
    CopyReadResult read;   // read.copy when read.ok
};

// The copies of every instance of the program, in one folder:
//
//   obnova-<id>.zaloha   the generator of a running instance, one file written
//                        whole (recovery_copy.h) that replaces its predecessor
//                        only once it is complete
//   obnova-<id>.lock     held by the running instance that writes it
//   zalohy/              copies of generators that ended without being saved,
//                        kept for 14 days
//   odlozene/            files that cannot be used, kept for 14 days
//
// Each instance writes only under an id of its own. A copy whose lock nobody
// holds belongs to an instance that ended unexpectedly: an orphan, offered at
// start-up. Anything at a lock's place that is not a plain file is removed or
// passed over, never opened.
//
// write() may run on another thread than the rest, but never at the same time
// as the other members.
class RecoveryStore
{
public:
    static constexpr int kKeptDays = 14;
    static constexpr int kMostKeptCopies = 60;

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
    QString copyPath() const { return copyPathOf(m_id); }
    QString copyPathOf(const QString &id) const;

    // Replaces this instance's copy with `bytes` (copyBytes()), all or nothing.
    FileWriteResult write(QByteArrayView bytes);
    // Removes this instance's copy; the lock stays.
    void remove();

    // Ids of orphans, the most recently written first. Each stays locked by this
    // store until it is adopted, dropped, kept, put aside or released. Leftovers
    // of writes that were cut off are removed.
    QStringList claimOrphans();
    // Reads an orphan completely; nothing of a copy that is damaged is returned.
    CopyReadResult read(const QString &id) const;
    // The orphan's copy becomes this instance's.
    bool adopt(const QString &id);
    void drop(const QString &id);
    // The orphan's copy becomes a kept copy.
    void keepOrphan(const QString &id);
    // Moves the orphan's copy to "odlozene"; returns its new path.
    QString putAside(const QString &id);
    void release(const QString &id);

    // ---- kept copies
    // Writes `bytes` as a new kept copy.
    FileWriteResult keep(QByteArrayView bytes);
    // Every kept copy, the newest first; damaged ones too, with the reason.
    QList<KeptCopy> keptCopies() const;
    // Removes kept and put-aside files older than kKeptDays before `now`, and
    // the oldest kept copies beyond kMostKeptCopies.
    void removeExpired(const QDateTime &now);
    QString keptFolder() const;
    QString asideFolder() const;

private:
    QString pathOf(const QString &id, const char *suffix) const;
    QString newKeptPath() const;
    void removeLeftovers(const QString &id) const;

    QString m_folder;
    QString m_id;
    QString m_error;
    std::unique_ptr<QLockFile> m_lock;
    std::map<QString, std::unique_ptr<QLockFile>> m_orphanLocks;
};

// A part of a file name no other file of any instance gets: the moment, the
// process and a serial number.
QString uniqueStamp();
// Reads a copy file: only a plain file, never waiting for a writer.
CopyReadResult readCopyFile(const QString &path);
// A lock at `path`, taken at once or not at all. Something at `path` that is not
// a plain file (a folder too) is removed first (or, when it cannot be, no lock is
// taken), so a pipe or a device there never blocks. The lock is never stale by its age.
std::unique_ptr<QLockFile> tryLockPlain(const QString &path);

} // namespace kvz
