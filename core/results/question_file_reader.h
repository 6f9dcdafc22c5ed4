#pragma once

#include "app/bounded_file.h"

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
    QString fileReason;           // NotAFile, CannotRead and a file too large: why, in the user's words
    int numberedParagraphs = 0;   // paragraphs a document numbers automatically

    bool loaded() const { return problem == Problem::None; }
};

// Larger files are refused before they are read: text files, and documents
// (which may carry pictures besides their text).
inline constexpr qint64 kMaxQuestionFileBytes = kLargestQuestionList;
inline constexpr qint64 kMaxDocumentFileBytes = kLargestDocument;
// The text of a document, unpacked, may be at most this long.
inline constexpr qint64 kMaxDocumentXmlBytes = 32 * 1024 * 1024;

// Reads the file's content.
QuestionFile decodeQuestionFile(const QByteArray &bytes);
// Opens and reads the file at `path`, a text file of `textKind` (a question list
// or a class list) or a document.
QuestionFile readQuestionFile(const QString &path, FileKind textKind = FileKind::QuestionList);
// A Slovak sentence for a problem with the file named `fileName`.
QString questionFileProblemText(QuestionFile::Problem problem, const QString &fileName);

} // namespace kvz
