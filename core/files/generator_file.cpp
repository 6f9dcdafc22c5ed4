#include "files/generator_file.h"

#include "files/file_problem.h"
#include "files/file_texts.h"
#include "files/record_codec.h"
#include "files/record_layout.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvz {

namespace {

constexpr qsizetype kRecordSize = record_layout::kRecordSize;

// Reads up to `size` bytes; fewer only at the end of the file. -1 on an error.
qint64 readUpTo(QFile &file, char *out, qint64 size)
{
    qint64 total = 0;
    while (total < size) {
        const qint64 got = file.read(out + total, size - total);
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        total += got;
    }
    return total;
}

// ---- writing

// A file that may be written in a folder that allows no new file (the temporary
// one) is rewritten in place, but only when the disk has room for all of it:
// the old content is gone once the rewriting starts.
bool mayRewriteInPlace(const QFileInfo &target, qint64 size)
{
    if (!target.isFile() || !target.isWritable())
        return false;
    return !diskLacksRoom(target.absolutePath(), size - target.size());
}

FileProblem writeFailure(const QSaveFile &file, const QFileInfo &target, qint64 size, int error)
{
    // Qt counts a short write as a success; the next write finds the full disk.
    if (file.error() == QFileDevice::ResourceError)
        error = ENOSPC;
    return writeProblem(target, size, error, file.errorString());
}

// ---- reading

QString notAFileReason(const QFileInfo &info)
{
    if (!info.exists())
        return text::kReasonMissing;
    if (info.isDir())
        return text::kReasonFolder;
    if (!info.isFile())
        return text::kReasonNotRegular;
    return {};
}

QString openFailureReason(int error)
{
    switch (error) {
    case ENOENT:
        return text::kReasonMissing;
    case EACCES:
    case EPERM:
        return text::kReasonReadDenied;
    default:
        return readProblemReason(error, qt_error_string(error));
    }
}

QString sizeReason(qint64 size)
{
    if (size == 0)
        return text::kReasonEmptyFile;
    if (size % kRecordSize != 0)
        return text::kReasonPartialRecord;
    return {};
}

} // namespace

FileWriteResult writeGeneratorFile(const QString &path, QByteArrayView bytes)
{
    const QFileInfo target(path);
    const FileLeftOnDisk untouched = target.exists() ? FileLeftOnDisk::Unchanged : FileLeftOnDisk::Nothing;
    QSaveFile file(path);
    bool inPlace = false;
    if (!file.open(QIODevice::WriteOnly)) {
        const int error = errno;
        const FileProblem problem = writeProblem(target, bytes.size(), error, file.errorString());
        if (!mayRewriteInPlace(target, bytes.size()))
            return {false, problem.reason, untouched, problem.advice};
        // QSaveFile writes in place only when the temporary file is refused.
        file.setDirectWriteFallback(true);
        if (!file.open(QIODevice::WriteOnly))
            return {false, problem.reason, untouched, problem.advice};
        inPlace = true;
    }
    const FileLeftOnDisk left = inPlace ? FileLeftOnDisk::MaybeDamaged : untouched;

    qint64 written = 0;
    while (written < bytes.size()) {
        errno = 0;
        const qint64 n = file.write(bytes.data() + written, bytes.size() - written);
        if (n <= 0)
            break;
        written += n;
    }
    if (written < bytes.size()) {
        const int error = errno;
        const FileProblem problem = writeFailure(file, target, bytes.size(), error);
        file.cancelWriting();
        return {false, problem.reason, left, problem.advice};
    }
    errno = 0;
    if (!file.commit()) {
        const int error = errno;
        const FileProblem problem = writeFailure(file, target, bytes.size(), error);
        return {false, problem.reason, left, problem.advice};
    }
    return {true, {}, left, {}};
}

FileReadResult readGeneratorFile(const QString &path)
{
    FileReadResult result;
    // Looked at before it is opened: opening a pipe waits for a writer, and a
    // device never ends.
    result.reason = notAFileReason(QFileInfo(path));
    if (!result.reason.isEmpty())
        return result;

    // Whatever took the file's place since is not waited for either.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.reason = openFailureReason(errno);
        return result;
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        result.reason = readProblemReason(0, file.errorString());
        return result;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        result.reason = text::kReasonNotRegular;
        return result;
    }
    const qint64 size = status.st_size;
    result.reason = sizeReason(size);
    if (!result.reason.isEmpty())
        return result;

    QByteArray last(kRecordSize, Qt::Uninitialized);
    if (!file.seek(size - kRecordSize)) {
        result.reason = readProblemReason(0, file.errorString());
        return result;
    }
    const qint64 got = readUpTo(file, last.data(), kRecordSize);
    if (got < 0) {
        result.reason = readProblemReason(0, file.errorString());
        return result;
    }
    if (got < kRecordSize) {   // shortened while it was being read
        result.reason = text::kReasonPartialRecord;
        return result;
    }
    // One whole record always decodes.
    [[maybe_unused]] const RecordReadError error = decodeLastRecordInto(last, result.record);
    Q_ASSERT(error == RecordReadError::None);
    result.ok = true;
    return result;
}

} // namespace kvz
