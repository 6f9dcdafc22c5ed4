#include "files/generator_file_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kvz {

namespace {

QString sameFile(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// A lock file that is a plain file or none; anything else (a pipe, a device, a
// folder, a link) is never opened.
bool lockPlaceUsable(const QString &lockPath)
{
    const QFileInfo info(lockPath);
    return (!info.exists() && !info.isSymLink()) || (info.isFile() && !info.isSymLink());
}

void hide(const QString &lockPath)
{
#ifdef Q_OS_WIN
    // The dot does not hide a file on Windows; the attribute does.
    const QString native = QDir::toNativeSeparators(lockPath);
    ::SetFileAttributesW(reinterpret_cast<const wchar_t *>(native.utf16()), FILE_ATTRIBUTE_HIDDEN);
#else
    Q_UNUSED(lockPath);
#endif
}

// The locks in the program's own folder are the program's: whatever else
// stands at a lock's place there goes, and so do the locks that instances
// which ended left behind, whichever file they were for.
void clearOwnFolder(const QString &folder, const QString &lockPath)
{
    const QFileInfo place(lockPath);
    if (place.isDir() && !place.isSymLink())
        QDir(lockPath).removeRecursively();
    else if (!lockPlaceUsable(lockPath))
        QFile::remove(lockPath);
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden)) {
        const QString other = dir.filePath(name);
        if (other == lockPath || lockFileIsHeld(other))
            continue;
        QLockFile left(other);
        if (takeLockNow(left))
            left.unlock();   // removes it
    }
}

} // namespace

bool takeLockNow(QLockFile &lock)
{
    lock.setStaleLockTime(0);
    if (lock.tryLock(0))
        return true;
    return lock.error() == QLockFile::LockFailedError && lock.removeStaleLockFile() && lock.tryLock(0);
}

bool lockFileIsHeld(const QString &lockPath)
{
#ifdef Q_OS_WIN
    // A holder keeps the file open for writing and shares it for reading only.
    const QString native = QDir::toNativeSeparators(lockPath);
    const HANDLE handle = ::CreateFileW(reinterpret_cast<const wchar_t *>(native.utf16()), GENERIC_READ,
                                        FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_SHARING_VIOLATION;
    ::CloseHandle(handle);
    return false;
#else
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat status {};
    bool held = false;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
        held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);   // gives up the lock taken in passing
    return held;
#endif
}

GeneratorFileLock::GeneratorFileLock(const QString &ownFolder)
    : m_ownFolder(ownFolder)
{
}

GeneratorFileLock::~GeneratorFileLock() = default;

QString GeneratorFileLock::lockPathOf(const QString &path)
{
    const QFileInfo info(sameFile(path));
    return info.dir().filePath(u'.' + info.fileName() + QStringLiteral(".lock"));
}

QString GeneratorFileLock::ownLockPathOf(const QString &ownFolder, const QString &path)
{
    const QByteArray name = QCryptographicHash::hash(sameFile(path).toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir(ownFolder).filePath(QString::fromLatin1(name.left(32)) + QStringLiteral(".lock"));
}

GeneratorFileLock::Result GeneratorFileLock::lock(const QString &path)
{
    const QString file = sameFile(path);
    if (m_lock && m_path == file)
        return Result::Locked;
    unlock();
    const QString besidePath = lockPathOf(file);
    if (!lockPlaceUsable(besidePath))
        return Result::OddPlace;
    auto lock = std::make_unique<QLockFile>(besidePath);
    if (!takeLockNow(*lock)) {
        // A lock file that stays is either held, or left by a crash in a
        // folder that no longer lets it be removed; otherwise the folder
        // takes no lock file at all. Both of the latter lock in the own folder.
        if (lock->error() == QLockFile::LockFailedError && lockFileIsHeld(besidePath))
            return Result::TakenElsewhere;
        if (m_ownFolder.isEmpty() || !QDir().mkpath(m_ownFolder))
            return Result::NotPossible;
        const QString ownPath = ownLockPathOf(m_ownFolder, file);
        clearOwnFolder(m_ownFolder, ownPath);
        lock = std::make_unique<QLockFile>(ownPath);
        if (!takeLockNow(*lock))
            return lock->error() == QLockFile::LockFailedError ? Result::TakenElsewhere : Result::NotPossible;
    } else {
        hide(besidePath);
    }
    m_lock = std::move(lock);
    m_path = file;
    return Result::Locked;
}

GeneratorFileLock::Result GeneratorFileLock::probe(const QString &path) const
{
    const QString file = sameFile(path);
    if (m_lock && m_path == file)
        return Result::Locked;
    const QString besidePath = lockPathOf(file);
    if (!lockPlaceUsable(besidePath))
        return Result::OddPlace;
    if (lockFileIsHeld(besidePath))
        return Result::TakenElsewhere;
    if (!m_ownFolder.isEmpty() && lockFileIsHeld(ownLockPathOf(m_ownFolder, file)))
        return Result::TakenElsewhere;
    return Result::Locked;
}

void GeneratorFileLock::unlock()
{
    m_lock.reset();
    m_path.clear();
}

} // namespace kvz
