#include "files/file_problem.h"

#include "files/file_texts.h"

#include <QDir>
#include <QStorageInfo>

#include <cerrno>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace kvz {

namespace {

// The system's own words as the last resort: without a trailing full stop,
// in parentheses after the program's sentence.
QString withSystemText(const QString &sentence, const QString &systemText)
{
    QString detail = systemText.trimmed();
    while (detail.endsWith(u'.'))
        detail.chop(1);
    if (detail.isEmpty())
        return sentence + u'.';
    return sentence + QStringLiteral(" (") + detail + QStringLiteral(").");
}

bool isDiskFull(int error)
{
#ifdef EDQUOT
    return error == ENOSPC || error == EDQUOT;
#else
    return error == ENOSPC;   // Windows has no disk quota error of its own
#endif
}

bool isAccessDenied(int error)
{
    return error == EACCES || error == EPERM;
}

} // namespace

bool diskLacksRoom(const QString &folder, qint64 needed)
{
    const QStorageInfo storage(folder);
    return storage.isValid() && storage.bytesAvailable() < needed;
}

bool heldOpenElsewhere(const QString &path)
{
#ifdef Q_OS_WIN
    // Asking for the right to delete it, sharing everything: refused only by
    // a handle that shares no deleting (or nothing at all).
    const QString native = QDir::toNativeSeparators(path);
    const HANDLE handle = ::CreateFileW(reinterpret_cast<const wchar_t *>(native.utf16()), DELETE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        ::CloseHandle(handle);
        return false;
    }
    return ::GetLastError() == ERROR_SHARING_VIOLATION;
#else
    Q_UNUSED(path);
    return false;
#endif
}

FileProblem writeProblem(const QFileInfo &target, qint64 /*size*/, int error, const QString &systemText)
{
    const QString folder = target.absolutePath();
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir() || error == ENOTDIR)
        return {text::kReasonNoFolder.arg(QDir::toNativeSeparators(folder)), text::kAdviceNoFolder};
    const QStorageInfo storage(folder);
    if (error == EROFS || (storage.isValid() && storage.isReadOnly()))
        return {text::kReasonReadOnly, text::kAdviceElsewhere};
    if (target.exists() && heldOpenElsewhere(target.absoluteFilePath()))
        return {text::kReasonHeldOpenWrite, text::kAdviceHeldOpen};
    if (isAccessDenied(error))
        return {text::kReasonWriteDenied, text::kAdviceElsewhere};
    // Only the system's own word: some file systems report no free room at all
    // (network and virtual ones), and a write there fails for other reasons.
    if (isDiskFull(error))
        return {text::kReasonDiskFull, text::kAdviceDiskFull};
    if (!folderInfo.isWritable() || (target.exists() && !target.isWritable()))
        return {text::kReasonWriteDenied, text::kAdviceElsewhere};
    return {withSystemText(text::kReasonWriteFailed, systemText), text::kAdviceOtherPlace};
}

QString readProblemReason(int error, const QString &systemText)
{
    if (error == ENOENT || error == ENOTDIR)
        return text::kReasonMissing;
    if (isAccessDenied(error))
        return text::kReasonReadDenied;
    return withSystemText(text::kReasonReadFailed, systemText);
}

} // namespace kvz
