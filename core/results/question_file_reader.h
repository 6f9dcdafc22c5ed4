#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace kvz {

// A question list read from a file: a text file in UTF-8 (with or without a
// byte-order mark), UTF-16 with a byte-order mark or Windows-1250, or the
// paragraphs of a Word (.docx) or Writer (.odt) document.
struct QuestionFile
{
    enum class Problem : std::uint8_t {
        None,
        NotAFile,              // a folder, a device, a pipe
        CannotRead,
        TooLarge,
        NotText,               // binary content, or an archive that is no document
        UnknownEncoding,
        DamagedDocument,
        DocumentsUnsupported,  // this build reads no documents
        Empty,
    };
    enum class Kind : std::uint8_t { Utf8, Utf8WithMark, Utf16, Windows1250, WordDocument, WriterDocument };

    Problem problem = Problem::None;
    Kind kind = Kind::Utf8;
    QString text;                 // the lines, with "\n" between them
    int numberedParagraphs = 0;   // paragraphs a document numbers automatically

    bool loaded() const { return problem == Problem::None; }
};

// Larger files are refused before they are read: text files, and documents
// (which may carry pictures besides their text).
inline constexpr qint64 kMaxQuestionFileBytes = 8 * 1024 * 1024;
inline constexpr qint64 kMaxDocumentFileBytes = 64 * 1024 * 1024;
// The text of a document, unpacked, may be at most this long.
inline constexpr qint64 kMaxDocumentXmlBytes = 32 * 1024 * 1024;

// Reads the file's content.
QuestionFile decodeQuestionFile(const QByteArray &bytes);
// Opens and reads the file at `path`.
QuestionFile readQuestionFile(const QString &path);
// A Slovak sentence for a problem with the file named `fileName`.
QString questionFileProblemText(QuestionFile::Problem problem, const QString &fileName);

} // namespace kvz
