#include "files/generator_file.h"

#include "app/bounded_file.h"
#include "app/native_name.h"
#include "app/system_error.h"
#include "files/file_problem.h"
#include "files/file_texts.h"
#include "files/record_codec.h"
#include "files/record_layout.h"
#include "files/write_steps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kvz {

namespace {

constexpr qsizetype kRecordSize = record_layout::kRecordSize;
static_assert(kLargestGeneratorFile % kRecordSize == 0, "a generator file read whole holds whole records");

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

// The generator's own words for a file that is no generator file at all.
QString notAFileReason(const RegularFile &file)
{
    switch (file.refusal()) {
    case FileRefusal::Folder:
        return text::kReasonFolder;
    case FileRefusal::NotRegular:
    case FileRefusal::LinkNotRegular:
        return text::kReasonNotRegular;
    default:
        return file.reason(FileKind::GeneratorFile);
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

namespace {

enum class InPlace { Never, WhenFolderRefuses };

// Pieces small enough that a test ending the program at every step sees the
// file cut at many places.
constexpr qint64 kPiece = 16 * 1024;

#ifndef Q_OS_WIN
// Writes all of `bytes` to `fd` in pieces; false with errno set when the disk took fewer.
bool writePieces(int fd, QByteArrayView bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        writeStep();
        const ssize_t n = ::write(fd, bytes.data() + written, size_t(qMin(kPiece, bytes.size() - written)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        written += n;
    }
    return true;
}

// A name that Qt's file classes cannot spell (its bytes are no UTF-8) is
// written through its bytes, the way QSaveFile writes any other: a temporary
// file beside it, flushed to the device, then renamed over it. Such a file is
// never rewritten in place.
FileWriteResult writeByNativeName(const QString &path, QByteArrayView bytes)
{
    const QByteArray target = nativeName(path);
    const QFileInfo shown(path);
    struct stat old {};
    const bool existed = ::stat(target.constData(), &old) == 0;
    const FileLeftOnDisk untouched = existed ? FileLeftOnDisk::Unchanged : FileLeftOnDisk::Nothing;
    auto failed = [&](int error) {
        const FileProblem problem = writeProblem(shown, bytes.size(), error, qt_error_string(error));
        return FileWriteResult{false, problem.reason, untouched, problem.advice};
    };
    writeStep();
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return failed(errno);
    // The new file keeps the old one's permissions; a new one gets the usual ones.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = existed ? (old.st_mode & 07777) : (0666 & ~mask);
    const bool ok = ::fchmod(fd, mode) == 0 && writePieces(fd, bytes) && (writeStep(), ::fsync(fd) == 0);
    const int error = errno;
    if (::close(fd) != 0 && ok) {
        const int closeError = errno;
        ::unlink(temporary.constData());
        return failed(closeError);
    }
    if (!ok) {
        ::unlink(temporary.constData());
        return failed(error);
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.constData());
        return failed(renameError);
    }
    writeStep();
    return {true, {}, untouched, {}};
}
#endif

FileWriteResult writeFile(const QString &path, QByteArrayView bytes, InPlace inPlacePolicy, InPlaceGuard *guard)
{
#ifndef Q_OS_WIN
    if (holdsRawBytes(path))
        return writeByNativeName(path, bytes);
#endif
    const QFileInfo target(path);
    const FileLeftOnDisk untouched = target.exists() ? FileLeftOnDisk::Unchanged : FileLeftOnDisk::Nothing;
    writeStep();
    QSaveFile file(path);
    bool inPlace = false;
    if (!file.open(QIODevice::WriteOnly)) {
        const int error = lastSystemError();
        const FileProblem problem = writeProblem(target, bytes.size(), error, file.errorString());
        if (inPlacePolicy == InPlace::Never || !mayRewriteInPlace(target, bytes.size()))
            return {false, problem.reason, untouched, problem.advice};
        // The old content goes where a rewrite cut off cannot reach it first.
        if (guard && !guard->keepOldContent(path, bytes))
            return {false, text::kReasonNoRoomForOldContent, untouched, problem.advice};
        // QSaveFile writes in place only when the temporary file is refused.
        file.setDirectWriteFallback(true);
        if (!file.open(QIODevice::WriteOnly))
            return {false, problem.reason, untouched, problem.advice};
        inPlace = true;
    }
    const FileLeftOnDisk left = inPlace ? FileLeftOnDisk::MaybeDamaged : untouched;

    qint64 written = 0;
    while (written < bytes.size()) {
        writeStep();
        clearSystemError();
        const qint64 n = file.write(bytes.data() + written, qMin(kPiece, bytes.size() - written));
        if (n <= 0)
            break;
        written += n;
    }
    if (written < bytes.size()) {
        const int error = lastSystemError();
        const FileProblem problem = writeFailure(file, target, bytes.size(), error);
        file.cancelWriting();
        return {false, problem.reason, left, problem.advice};
    }
    writeStep();
    clearSystemError();
    if (!file.commit()) {
        const int error = lastSystemError();
        const FileProblem problem = writeFailure(file, target, bytes.size(), error);
        return {false, problem.reason, left, problem.advice};
    }
    writeStep();
    if (inPlace && guard)
        guard->rewritten(path);
    return {true, {}, left, {}};
}

} // namespace

FileWriteResult writeGeneratorFile(const QString &path, QByteArrayView bytes, InPlaceGuard *guard)
{
    return writeFile(path, bytes, InPlace::WhenFolderRefuses, guard);
}

FileWriteResult writeFileWhole(const QString &path, QByteArrayView bytes)
{
    return writeFile(path, bytes, InPlace::Never, nullptr);
}

FileReadResult readGeneratorFile(const QString &path)
{
    FileReadResult result;
    RegularFile opened(path);
    if (!opened.isOpen()) {
        result.reason = heldOpenElsewhere(path) ? text::kReasonHeldOpenRead : notAFileReason(opened);
        return result;
    }
    QFile &file = opened.file();
    const qint64 size = opened.size();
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
