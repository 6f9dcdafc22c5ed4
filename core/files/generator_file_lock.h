#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace kvz {

// The lock on the generator file a window has open: a lock file beside it
// (".<name>.lock"), held while the window holds the file, so that another
// window (of this or another instance) learns that the file is taken and does
// not write over it. Where the folder allows no lock file (a shared folder
// without the right to write), the file stays unlocked.
class GeneratorFileLock
{
public:
    GeneratorFileLock();
    ~GeneratorFileLock();
    GeneratorFileLock(const GeneratorFileLock &) = delete;
    GeneratorFileLock &operator=(const GeneratorFileLock &) = delete;

    enum class Result { Locked, TakenElsewhere, NotPossible };

    // Locks `path`, giving up the file held before. A file taken elsewhere is
    // not locked, and nothing is held afterwards.
    Result lock(const QString &path);
    // Whether another window holds `path` (false for the file held here).
    bool isTakenElsewhere(const QString &path) const;
    void unlock();
    QString path() const { return m_path; }

    static QString lockPathOf(const QString &path);

private:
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

} // namespace kvz
