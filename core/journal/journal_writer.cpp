#include "journal/journal_writer.h"

#include "app/native_name.h"
#include "app/system_error.h"
#include "journal/journal_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kvz {

namespace {

// Everything written to `file` reaches the device.
bool syncToDevice(QFile &file)
{
    if (JournalWriter::faults().flushFails) {
        errno = ENOSPC;
        return false;
    }
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return ::_commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// Writes all of `bytes`; false when the file took fewer.
bool writeAll(QFile &file, QByteArrayView bytes)
{
    const qint64 limit = JournalWriter::faults().shortWriteAfter;
    if (limit >= 0 && limit < bytes.size()) {
        file.write(bytes.data(), limit);
        file.flush();
        errno = ENOSPC;
        return false;
    }
    return file.write(bytes.data(), bytes.size()) == bytes.size();
}

// Opens `path` for appending, made when missing; through its bytes when Qt's
// file classes cannot spell its name.
bool openForAppend(QFile &file, const QString &path)
{
#ifndef Q_OS_WIN
    if (holdsRawBytes(path)) {
        const int fd = ::open(nativeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return false;
        if (file.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle))
            return true;
        ::close(fd);
        return false;
    }
#endif
    file.setFileName(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append);
}

// The file at `path` is cut back to `size` bytes, or removed when `size` is -1.
void takeBack(const QString &path, qint64 size)
{
#ifndef Q_OS_WIN
    if (holdsRawBytes(path)) {
        const QByteArray native = nativeName(path);
        // Unanswered, like QFile's below: the keeper compares what it finds with what it wrote.
        const int done = size < 0 ? ::unlink(native.constData()) : ::truncate(native.constData(), size);
        Q_UNUSED(done);
        return;
    }
#endif
    if (size < 0)
        QFile::remove(path);
    else
        QFile::resize(path, size);
}

QString reasonOf(int error)
{
    return error == ENOSPC ? journal_text::kReasonNoSpace : journal_text::kReasonNotWritten;
}

} // namespace

JournalWriteFaults &JournalWriter::faults()
{
    static JournalWriteFaults playing;
    return playing;
}

bool JournalWriter::append(const QString &path, QByteArrayView bytes)
{
    m_error.clear();
    const QString folder = QFileInfo(path).absolutePath();
    // A folder whose name Qt cannot spell is there already: the file in it was opened.
    if (!holdsRawBytes(folder))
        QDir().mkpath(folder);
    const PlaceStatus place = placeStatus(path);
    const bool existed = place.exists;
    // A pipe at the journal's place would hold the program for ever, a device
    // would swallow the entries: only a plain file (or none) is written to.
    if (existed && !place.isFile) {
        m_error = journal_text::kReasonNotAPlainFile;
        return false;
    }
    QFile file;
    if (!openForAppend(file, path)) {
        m_error = journal_text::kReasonNotWritten;
        return false;
    }
    const qint64 before = file.size();
    clearSystemError();
    if (!writeAll(file, bytes) || !syncToDevice(file)) {
        m_error = reasonOf(lastSystemError());
        // What reached the file is taken back; what could not reach it is gone from the buffer.
        file.close();
        takeBack(path, !existed && before == 0 ? -1 : before);
        return false;
    }
    return true;
}

bool JournalWriter::rename(const QString &path, const QString &to)
{
    m_error.clear();
    bool renamed = false;
#ifndef Q_OS_WIN
    if (holdsRawBytes(path) || holdsRawBytes(to))
        renamed = !faults().renameFails && ::rename(nativeName(path).constData(), nativeName(to).constData()) == 0;
    else
#endif
        renamed = !faults().renameFails && QFile::rename(path, to);
    if (!renamed) {
        m_error = journal_text::kReasonNotRenamed;
        return false;
    }
    return true;
}

} // namespace kvz
