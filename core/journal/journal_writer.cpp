#include "journal/journal_writer.h"

#include "app/system_error.h"
#include "journal/journal_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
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
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QFileInfo place(path);
    const bool existed = place.exists();
    // A pipe at the journal's place would hold the program for ever, a device
    // would swallow the entries: only a plain file (or none) is written to.
    if (existed && !place.isFile()) {
        m_error = journal_text::kReasonNotAPlainFile;
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        m_error = journal_text::kReasonNotWritten;
        return false;
    }
    const qint64 before = file.size();
    clearSystemError();
    if (!writeAll(file, bytes) || !syncToDevice(file)) {
        m_error = reasonOf(lastSystemError());
        // What reached the file is taken back; what could not reach it is gone from the buffer.
        file.close();
        if (!existed && before == 0)
            QFile::remove(path);
        else
            QFile::resize(path, before);
        return false;
    }
    return true;
}

bool JournalWriter::rename(const QString &path, const QString &to)
{
    m_error.clear();
    if (faults().renameFails || !QFile::rename(path, to)) {
        m_error = journal_text::kReasonNotRenamed;
        return false;
    }
    return true;
}

} // namespace kvz
