#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>

namespace kvz {

// Every file the program reads, and the most bytes a file of that kind may hold.
// A file is refused by its size before anything of it is read.
enum class FileKind : std::uint8_t {
    // A generator file read whole (to be compared or kept): the program writes one
    // record; a file of the older program may hold a few.
    GeneratorFile,
    // A copy of the generator ("záloha"), or the old content of a file rewritten
    // in place together with its header.
    RecoveryCopy,
    // A question list as text: 500 questions of up to 255 bytes each, with room
    // for numbers, blank lines and remarks.
    QuestionList,
    // A class list as text: up to a thousand names.
    ClassList,
    // A Word or Writer document, which may carry pictures besides its text.
    Document,
    // The draw journal: every draw of ten subjects with their question texts,
    // about 5 kB a draw, for many exam days.
    Journal,
    // The program's own lists in its data folder, such as the files saved with
    // a journal (65 bytes a Save).
    ProgramList,
};

inline constexpr qint64 kLargestGeneratorFile = 24 * qint64(5'152'352);   // 24 records, 118 MiB
inline constexpr qint64 kLargestRecoveryCopy = 256 * 1024 * 1024;
inline constexpr qint64 kLargestQuestionList = 8 * 1024 * 1024;
inline constexpr qint64 kLargestClassList = 1024 * 1024;
inline constexpr qint64 kLargestDocument = 64 * 1024 * 1024;
inline constexpr qint64 kLargestJournal = 64 * 1024 * 1024;
inline constexpr qint64 kLargestProgramList = 16 * 1024 * 1024;

qint64 largestFileOf(FileKind kind);

// Why a file was not read.
enum class FileRefusal : std::uint8_t {
    None,
    Missing,
    Folder,
    NotRegular,       // a device, a pipe (FIFO), a socket
    LinkNotRegular,   // a link to one of them
    Denied,
    TooLarge,
    ReadFailed,
};

// A file open for reading that is sure to be a regular file: whatever is not
// (a folder, a pipe, a device, also behind a link) is refused before it is
// opened, and what took its place meanwhile once it is open. Opening never
// waits for a writer of a pipe.
class RegularFile
{
public:
    explicit RegularFile(const QString &path);
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    bool isOpen() const { return m_refusal == FileRefusal::None; }
    FileRefusal refusal() const { return m_refusal; }
    // The size found once the file was open; -1 when it is not.
    qint64 size() const { return m_size; }
    // The open file, to seek and read in.
    QFile &file() { return m_file; }
    // The whole file when it holds at most `largest` bytes (also when it grew
    // while being read); otherwise nothing is read and refusal() says why.
    QByteArray readAll(qint64 largest);
    // The refusal in the user's words: a reason to follow the file's name.
    // `kind` names what the file was to be when it is too large.
    QString reason(FileKind kind) const;

private:
    void refuse(FileRefusal refusal, int error = 0);

    int m_fd = -1;
    QFile m_file;
    qint64 m_size = -1;
    FileRefusal m_refusal = FileRefusal::None;
    int m_error = 0;
    QString m_systemText;
};

// The whole content of a file of `kind`, or the reason it was not read.
struct FileContent
{
    FileRefusal refusal = FileRefusal::None;
    QString reason;   // in the user's words, to follow the file's name
    QByteArray bytes;

    bool ok() const { return refusal == FileRefusal::None; }
};

FileContent readFileOfKind(const QString &path, FileKind kind);

} // namespace kvz
