#include "files/generator_file_lock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#ifdef Q_OS_WIN
#include <windows.h>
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
// folder, a link) is never opened, and the file counts as not lockable.
bool lockPlaceUsable(const QString &lockPath)
{
    const QFileInfo info(lockPath);
    return (!info.exists() && !info.isSymLink()) || (info.isFile() && !info.isSymLink());
}

} // namespace

bool takeLockNow(QLockFile &lock)
{
    lock.setStaleLockTime(0);
    if (lock.tryLock(0))
        return true;
    return lock.error() == QLockFile::LockFailedError && lock.removeStaleLockFile() && lock.tryLock(0);
}

GeneratorFileLock::GeneratorFileLock() = default;
GeneratorFileLock::~GeneratorFileLock() = default;

QString GeneratorFileLock::lockPathOf(const QString &path)
{
    const QFileInfo info(sameFile(path));
    return info.dir().filePath(u'.' + info.fileName() + QStringLiteral(".lock"));
}

GeneratorFileLock::Result GeneratorFileLock::lock(const QString &path)
{
    const QString file = sameFile(path);
    if (m_lock && m_path == file)
        return Result::Locked;
    unlock();
    const QString lockPath = lockPathOf(file);
    if (!lockPlaceUsable(lockPath))
        return Result::NotPossible;
    auto lock = std::make_unique<QLockFile>(lockPath);
    if (!takeLockNow(*lock))
        return lock->error() == QLockFile::LockFailedError ? Result::TakenElsewhere : Result::NotPossible;
#ifdef Q_OS_WIN
    // The dot does not hide a file on Windows; the attribute does.
    const QString native = QDir::toNativeSeparators(lockPath);
    ::SetFileAttributesW(reinterpret_cast<const wchar_t *>(native.utf16()), FILE_ATTRIBUTE_HIDDEN);
#endif
    m_lock = std::move(lock);
    m_path = file;
    return Result::Locked;
}

bool GeneratorFileLock::isTakenElsewhere(const QString &path) const
{
    const QString file = sameFile(path);
    if (m_lock && m_path == file)
        return false;
    const QString lockPath = lockPathOf(file);
    if (!QFileInfo(lockPath).isFile() || !lockPlaceUsable(lockPath))
        return false;
    QLockFile probe(lockPath);
    if (takeLockNow(probe)) {
        probe.unlock();   // nobody held it
        return false;
    }
    return probe.error() == QLockFile::LockFailedError;
}

void GeneratorFileLock::unlock()
{
    m_lock.reset();
    m_path.clear();
}

} // namespace kvz
