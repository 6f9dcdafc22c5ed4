#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace kvz {

// The lock on the generator file a window has open: a lock file beside it
// (".<name>.lock"), held while the window holds the file, so that another
// window (of this or another instance) learns that the file is taken and does
// not write over it. Where the folder takes no lock file (a read-only folder,
// a shared folder without the right to write), the lock goes to a folder of
// the program's own, named after the file's path, so that such a file is
// locked too.
class GeneratorFileLock
{
public:
    // `ownFolder` holds the locks of files whose folder takes none; empty
    // leaves such files unlocked.
    explicit GeneratorFileLock(const QString &ownFolder = {});
    ~GeneratorFileLock();
    GeneratorFileLock(const GeneratorFileLock &) = delete;
    GeneratorFileLock &operator=(const GeneratorFileLock &) = delete;

    enum class Result {
        Locked,           // held here
        TakenElsewhere,   // a running window holds it
        OddPlace,         // the lock's place holds no plain file: a folder, a pipe, a link
        NotPossible,      // no lock could be made anywhere
    };

    // Locks `path`, giving up the file held before. A file that is not
    // locked here is held by nothing afterwards.
    Result lock(const QString &path);
    // What lock(`path`) would find, without taking it: Locked when nothing
    // stands in the way (always for the file held here).
    Result probe(const QString &path) const;
    bool isTakenElsewhere(const QString &path) const { return probe(path) == Result::TakenElsewhere; }
    void unlock();
    QString path() const { return m_path; }

    // The lock's place beside the file.
    static QString lockPathOf(const QString &path);
    // The lock's place in `ownFolder`, for a file whose folder takes none.
    static QString ownLockPathOf(const QString &ownFolder, const QString &path);

private:
    QString m_ownFolder;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

// Takes `lock` at once, or tells that it is held. A lock file left by a holder
// that ended is taken over even when it names a running process: process
// numbers are used again (after a restart of the computer, and at once under
// Wine), so the lock of an instance that crashed may name this very process.
// The system's own hold on the file tells the two apart: a holder that runs
// keeps the file open and locked, and such a file cannot be removed.
bool takeLockNow(QLockFile &lock);

// Whether a running holder keeps the lock file at `lockPath` open and locked.
// The file is only looked at, never written, so that this also answers in a
// read-only folder, where a lock left by a crash cannot be removed.
bool lockFileIsHeld(const QString &lockPath);

} // namespace kvz
