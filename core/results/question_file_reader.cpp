/*
 * Turns the bytes of a question file into text, or into the reason it is refused. readQuestionFile
 * opens only a regular file and chooses a size limit by whether the file starts like a zip
 * archive. decodeQuestionFile then sends archives to the Word or Writer readers and everything
 * else to decodeText. decodeText picks the encoding by byte-order mark, then strict UTF-8, then
 * Windows-1250, which is accepted only when it looks Slovak. Every path ends in textFile or
 * refused, so a QuestionFile has either a kind and text or a problem. questionFileProblemText
 * turns the problem into its message.
 */
#include "results/question_file_reader.h"

#include "app/windows_1250.h"
#include "app/bounded_file.h"
#include "results/question_file_texts.h"
#include "results/word_document.h"
#include "results/writer_document.h"
#include "results/zip_archive.h"

#include <QStringDecoder>

namespace kvz {

namespace {

using Problem = QuestionFile::Problem;
using Kind = QuestionFile::Kind;

QuestionFile refused(Problem problem)
{
    QuestionFile file;
    file.problem = problem;
    return file;
}

// The whole file is decoded at once, so with Stateless any invalid sequence sets hasError and
// refuses the whole file instead of leaving replacement characters. For example, 5 UTF-16 bytes
// after the mark are refused before decoding.
std::optional<QString> decodeStrictly(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    const bool utf16 = encoding == QStringConverter::Utf16LE || encoding == QStringConverter::Utf16BE;
    if (utf16 && bytes.size() % 2 != 0)
        return std::nullopt;   // half a character at the end
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool isSlovakOrTypographic(QChar c)
{
    static const QString expected = QStringLiteral("áäčďéěíĺľňóôŕřšťúůýžÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽ„“”‚‘’–—…°§×€\u00a0«»·•");
    return expected.contains(c);
}

// Text read as Windows-1250 from a file that is not UTF-8: most of its
// characters beyond ASCII are Slovak or Czech letters or typographic marks, or it
// was written in another code page (DOS Latin 2 turns them into other letters).
bool looksLikeSlovak(const QString &text)
{
    qsizetype beyondAscii = 0, plausible = 0;
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            continue;
        ++beyondAscii;
        if (isSlovakOrTypographic(c))
            ++plausible;
    }
    // At least 70% of the characters beyond ASCII must be listed ones: 7 of 10 passes, 6 of 10
    // fails. A text with none beyond ASCII passes (0 >= 0).
    return plausible * 10 >= beyondAscii * 7;
}

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    // Vertical tab, form feed, 0x85 (next line) and U+2028/U+2029 (line and paragraph separators)
    // all become "\n".
    case u'\n': case u'\r': case u'\v': case u'\f': case 0x85: case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}

// Lines split at "\n" only; other control characters go. Nothing when the
// text has too many of them to be text at all.
std::optional<QString> cleanedText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    qsizetype controls = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isLineBreak(c)) {
            // For example, "a\r\nb" and "a\rb" both give "a\nb".
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                continue;   // the "\n" of "\r\n" follows
            out += u'\n';
        } else if (c == u'\t') {
            out += c;
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.unicode() == 0xfeff) {
            if (c.unicode() != 0xfeff && c.unicode() != 0x1a)   // byte-order marks; DOS's end of file
                ++controls;
        } else {
            out += c;
        }
    }
    // More than one counted control per 100 decoded characters refuses the text: 2 in 150 gives
    // 200 > 150 and is refused, while 1 in 150 passes.
    if (controls * 100 > text.size())
        return std::nullopt;
    // Only one final break is cut, so a file that ends with a newline gets no empty last line.
    if (out.endsWith(u'\n'))
        out.chop(1);
    return out;
}

QuestionFile textFile(Kind kind, const std::optional<QString> &decoded)
{
    if (!decoded)
        return refused(Problem::UnknownEncoding);
    const std::optional<QString> text = cleanedText(*decoded);
    if (!text)
        return refused(Problem::NotText);
    if (text->trimmed().isEmpty())
        return refused(Problem::Empty);
    QuestionFile file;
    file.kind = kind;
    file.text = *text;
    return file;
}

QuestionFile decodeText(const QByteArray &bytes)
{
    // Each mark is cut off before strict decoding. UTF-8 with a mark keeps a kind of its own.
    if (bytes.startsWith("\xef\xbb\xbf"))
        return textFile(Kind::Utf8WithMark, decodeStrictly(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3)));
    if (bytes.startsWith("\xff\xfe"))
        return textFile(Kind::Utf16, decodeStrictly(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2)));
    if (bytes.startsWith("\xfe\xff"))
        return textFile(Kind::Utf16, decodeStrictly(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2)));
    if (bytes.contains('\0'))
        return refused(Problem::NotText);   // binary, or UTF-16 without its mark
    if (std::optional<QString> utf8 = decodeStrictly(QStringConverter::Utf8, bytes))
        return textFile(Kind::Utf8, utf8);
    // A decoding that fails and one that does not look Slovak both end as UnknownEncoding in
    // textFile.
    std::optional<QString> windows = decodeWindows1250(bytes);
    if (windows && !looksLikeSlovak(*windows))
        windows.reset();
    return textFile(Kind::Windows1250, windows);
}

QuestionFile decodeDocument(const QByteArray &bytes)
{
    const QString word = QStringLiteral("word/document.xml"), wordNumbering = QStringLiteral("word/numbering.xml");
    const QString writer = QStringLiteral("content.xml"), writerStyles = QStringLiteral("styles.xml");
    // Only these four parts are read, each up to kMaxDocumentXmlBytes. When an archive holds both
    // kinds, Word's part is taken.
    const ZipEntries zip = readZipEntries(bytes, {word, wordNumbering, writer, writerStyles}, kMaxDocumentXmlBytes);
    switch (zip.status) {
    case ZipEntries::Status::Read:
        break;
    case ZipEntries::Status::Damaged:
        return refused(Problem::DamagedDocument);
    case ZipEntries::Status::TooLarge:
        return refused(Problem::TooLarge);
    case ZipEntries::Status::Unsupported:
        return refused(Problem::DocumentsUnsupported);
    }
    DocumentText document;
    QuestionFile file;
    if (zip.entries.contains(word)) {
        file.kind = Kind::WordDocument;
        document = wordDocumentText(zip.entries.value(word), zip.entries.value(wordNumbering));
    } else if (zip.entries.contains(writer)) {
        file.kind = Kind::WriterDocument;
        document = writerDocumentText(zip.entries.value(writer), zip.entries.value(writerStyles));
    } else {
        return refused(Problem::NotText);   // an archive, but no document
    }
    // Size is checked before readability, so a document that is both too large and broken is
    // reported as TooLarge.
    if (document.tooLarge)
        return refused(Problem::TooLarge);
    if (!document.readable)
        return refused(Problem::DamagedDocument);
    file.text = document.lines.join(u'\n');
    file.numberedParagraphs = document.numberedParagraphs;
    if (file.text.trimmed().isEmpty())
        return refused(Problem::Empty);
    return file;
}

} // namespace

QuestionFile decodeQuestionFile(const QByteArray &bytes)
{
    // Archives go first because documents have a limit of their own; only plain text is held to
    // kMaxQuestionFileBytes.
    if (looksLikeZip(bytes))
        return decodeDocument(bytes);
    if (bytes.size() > kMaxQuestionFileBytes)
        return refused(Problem::TooLarge);
    return decodeText(bytes);
}

QuestionFile readQuestionFile(const QString &path, FileKind textKind)
{
    RegularFile opened(path);
    auto refusedFile = [&opened](Problem problem, FileKind kind) {
        QuestionFile file = refused(problem);
        file.fileReason = opened.reason(kind);
        return file;
    };
    switch (opened.refusal()) {
    case FileRefusal::None:
        break;
    case FileRefusal::Folder:
    case FileRefusal::NotRegular:
    case FileRefusal::LinkNotRegular:
        return refusedFile(Problem::NotAFile, textKind);
    default:
        return refusedFile(Problem::CannotRead, textKind);
    }
    // peek reads four bytes without moving the position, so readAll still gets the whole file. The
    // kind chooses both the size limit and the wording of a refusal.
    const FileKind kind = looksLikeZip(opened.file().peek(4)) ? FileKind::Document : textKind;
    const QByteArray bytes = opened.readAll(largestFileOf(kind));
    // Failures of readAll show up in refusal, so it is checked a second time after reading.
    switch (opened.refusal()) {
    case FileRefusal::None:
        return decodeQuestionFile(bytes);
    case FileRefusal::TooLarge:
        return refusedFile(Problem::TooLarge, kind);
    default:
        return refusedFile(Problem::CannotRead, kind);
    }
}

QString questionFileProblemText(QuestionFile::Problem problem, const QString &fileName)
{
    namespace txt = question_file_text;
    switch (problem) {
    case Problem::None:
        break;
    case Problem::NotAFile:
        return txt::kNotAFile.arg(fileName);
    case Problem::CannotRead:
        return txt::kCannotRead.arg(fileName);
    case Problem::TooLarge:
        return txt::kTooLarge.arg(fileName);
    case Problem::NotText:
        return txt::kNotText.arg(fileName);
    case Problem::UnknownEncoding:
        return txt::kUnknownEncoding.arg(fileName);
    case Problem::DamagedDocument:
        return txt::kDamagedDocument.arg(fileName);
    case Problem::DocumentsUnsupported:
        // This is the only message without the file's name.
        return txt::kDocumentsUnsupported;
    case Problem::Empty:
        return txt::kEmpty.arg(fileName);
    }
    return {};
}

} // namespace kvz
