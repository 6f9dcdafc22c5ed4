/*
 * Opens a file for reading only after checking that its path names a regular file, checks again on
 * the open descriptor, and reads the file whole within a size limit set for each kind of file.
 * RegularFile's constructor records a refusal at the first check that fails. readAll may later add
 * TooLarge or ReadFailed. reason turns whichever refusal stands into a sentence for the user, and
 * readFileOfKind chains the three steps for a one-shot read. RegularFile owns the descriptor and
 * wraps it in a QFile that does not close it, so the destructor closes the QFile first and the
 * descriptor after it.
 */
#include "app/bounded_file.h"

#include "app/native_name.h"
#include "app/read_texts.h"

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace kvz {

namespace {

// A descriptor for reading, or -1 with errno set. Windows takes the name in
// UTF-16, so that any letter in it works, and has no pipes or devices behind
// ordinary names to be waited for; elsewhere a pipe opens at once.
int openForReading(const QString &path)
{
#ifdef Q_OS_WIN
    const QString native = QDir::toNativeSeparators(path);
    return ::_wopen(reinterpret_cast<const wchar_t *>(native.utf16()), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
#else
    // O_NONBLOCK keeps open from waiting for a FIFO's writer, and O_CLOEXEC keeps the descriptor
    // out of processes started later.
    return ::open(nativeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
#endif
}

// The size of the open file, or -1 when it is no regular file.
qint64 regularFileSize(int fd)
{
#ifdef Q_OS_WIN
    struct _stat64 status {};
    if (::_fstat64(fd, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG)
        return -1;
#else
    struct stat status {};
    // fstat looks at the descriptor rather than the path, so the answer describes the very object
    // that was opened, even if the path changed after placeStatus.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
#endif
    return status.st_size;
}

void closeDescriptor(int fd)
{
#ifdef Q_OS_WIN
    ::_close(fd);
#else
    ::close(fd);
#endif
}

QString kindName(FileKind kind)
{
    switch (kind) {
    case FileKind::GeneratorFile:
        return read_text::kKindGeneratorFile;
    case FileKind::RecoveryCopy:
        return read_text::kKindRecoveryCopy;
    case FileKind::QuestionList:
        return read_text::kKindQuestionList;
    case FileKind::ClassList:
        return read_text::kKindClassList;
    case FileKind::Document:
        return read_text::kKindDocument;
    case FileKind::Journal:
        return read_text::kKindJournal;
    case FileKind::ProgramList:
        return read_text::kKindProgramList;
    }
    return {};
}

// Rounded up, so that a file one byte too large does not read as large as the limit.
QString sizeText(qint64 bytes)
{
    constexpr qint64 kKilo = 1024, kMega = 1024 * 1024;
    // Example: 1025 bytes gives (1025 + 1023) / 1024 = 2 kB, and exactly 1 MiB takes the megabyte
    // branch as (1048576 + 1048575) / 1048576 = 1 MB.
    if (bytes < kMega)
        return read_text::kKilobytes.arg((bytes + kKilo - 1) / kKilo);
    return read_text::kMegabytes.arg((bytes + kMega - 1) / kMega);
}

} // namespace

qint64 largestFileOf(FileKind kind)
{
    switch (kind) {
    case FileKind::GeneratorFile:
        return kLargestGeneratorFile;
    case FileKind::RecoveryCopy:
        return kLargestRecoveryCopy;
    case FileKind::QuestionList:
        return kLargestQuestionList;
    case FileKind::ClassList:
        return kLargestClassList;
    case FileKind::Document:
        return kLargestDocument;
    case FileKind::Journal:
        return kLargestJournal;
    case FileKind::ProgramList:
        return kLargestProgramList;
    }
    return 0;
}

RegularFile::RegularFile(const QString &path)
{
    // Looked at before it is opened: opening a device may do something of its own.
    const PlaceStatus place = placeStatus(path);
    if (!place.exists) {
        refuse(FileRefusal::Missing);
        return;
    }
    if (place.isFolder) {
        refuse(FileRefusal::Folder);
        return;
    }
    if (!place.isFile) {
        refuse(place.isLink ? FileRefusal::LinkNotRegular : FileRefusal::NotRegular);
        return;
    }
    m_fd = openForReading(path);
    if (m_fd < 0) {
        // errno is saved before anything else can overwrite it. ENOENT and ENOTDIR mean the path
        // vanished between the check and the open, EACCES and EPERM mean the rights are lacking,
        // and any other error keeps its code for the system text.
        const int error = errno;
        refuse(error == ENOENT || error == ENOTDIR ? FileRefusal::Missing
               : error == EACCES || error == EPERM ? FileRefusal::Denied
                                                   : FileRefusal::ReadFailed,
               error);
        return;
    }
    // Whatever took the file's place since it was looked at.
    m_size = regularFileSize(m_fd);
    if (m_size < 0) {
        refuse(place.isLink ? FileRefusal::LinkNotRegular : FileRefusal::NotRegular);
        return;
    }
    // The QFile reads through the descriptor that was already checked, so no second open by name
    // can reach a different file.
    if (!m_file.open(m_fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        refuse(FileRefusal::ReadFailed);
}

RegularFile::~RegularFile()
{
    m_file.close();
    if (m_fd >= 0)
        closeDescriptor(m_fd);
}

void RegularFile::refuse(FileRefusal refusal, int error)
{
    m_refusal = refusal;
    m_error = error;
    // Only a read failure keeps a system text: the message for errno when a code was given,
    // otherwise the QFile's own error string.
    if (refusal == FileRefusal::ReadFailed)
        m_systemText = error != 0 ? qt_error_string(error) : m_file.errorString();
}

QByteArray RegularFile::readAll(qint64 largest)
{
    if (!isOpen())
        return {};
    // The size from fstat refuses an oversized file before a single byte is read.
    if (m_size > largest) {
        refuse(FileRefusal::TooLarge);
        return {};
    }
    // Reading one byte past the limit reveals growth since fstat. With largest 100, a file that
    // grew to 150 bytes yields 101 bytes, so it is refused and its size is recorded as 101.
    QByteArray bytes = m_file.read(largest + 1);
    if (m_file.error() != QFileDevice::NoError) {
        refuse(FileRefusal::ReadFailed);
        return {};
    }
    if (bytes.size() > largest) {   // it grew while being read
        m_size = bytes.size();
        refuse(FileRefusal::TooLarge);
        return {};
    }
    return bytes;
}

QString RegularFile::reason(FileKind kind) const
{
    switch (m_refusal) {
    case FileRefusal::None:
        return {};
    case FileRefusal::Missing:
        return read_text::kReasonMissing;
    case FileRefusal::Folder:
        return read_text::kReasonFolder;
    case FileRefusal::NotRegular:
        return read_text::kReasonNotRegular;
    case FileRefusal::LinkNotRegular:
        return read_text::kReasonLinkNotRegular;
    case FileRefusal::Denied:
        return read_text::kReasonDenied;
    case FileRefusal::TooLarge:
        return read_text::kReasonTooLarge.arg(kindName(kind), sizeText(m_size), sizeText(largestFileOf(kind)));
    case FileRefusal::ReadFailed:
    {
        const QString detail = m_systemText.trimmed();
        // Without a system text the sentence simply ends in a full stop; with one, the text
        // follows in parentheses.
        return detail.isEmpty() ? read_text::kReasonReadFailed + u'.'
                                : read_text::kReasonReadFailed + QStringLiteral(" (") + detail + QStringLiteral(").");
    }
    }
    return {};
}

FileContent readFileOfKind(const QString &path, FileKind kind)
{
    RegularFile file(path);
    FileContent content;
    // readAll on a refused file returns no bytes and keeps the earlier refusal. refusal and reason
    // are therefore read after it, so they include any TooLarge or ReadFailed that readAll itself
    // set.
    content.bytes = file.readAll(largestFileOf(kind));
    content.refusal = file.refusal();
    content.reason = file.reason(kind);
    return content;
}

} // namespace kvz
