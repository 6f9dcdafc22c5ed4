// Reading a question list from any file's bytes: text in the encodings the
// editor accepts, or a Word or Writer document (a ZIP of XML), then both
// readings of the list.
//
// Checked: a refused file gives no text; a loaded one gives non-empty text
// whose only control characters are tabs and line ends ("\n" only); both
// readings keep at most 500 texts of at most 255 bytes; every finding names a
// question of its reading and a line of the list.

#include "results/question_file_reader.h"
#include "results/question_list_review.h"
#include "results/question_texts.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace kvz;

namespace {

[[noreturn]] void fail(const char *what)
{
    fprintf(stderr, "property broken: %s\n", what);
    abort();
}

void checkReading(const QuestionListReading &reading, qsizetype lineCount)
{
    if (reading.parsed.texts.size() > 500)
        fail("more than 500 question texts");
    for (const QByteArray &t : reading.parsed.texts) {
        if (t.size() > 255)
            fail("a question text longer than its slot");
    }
    for (const QuestionListFinding &f : reading.findings) {
        if (f.question < 0 || f.question > reading.parsed.texts.size())
            fail("a finding names a question the reading does not have");
        if (f.line < 0 || f.line > lineCount)
            fail("a finding names a line the list does not have");
        if (f.text.isEmpty())
            fail("a finding without a sentence");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 300'000)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QuestionFile file = decodeQuestionFile(bytes);
    if (!file.loaded()) {
        if (!file.text.isEmpty())
            fail("a refused file gave text");
        return 0;
    }
    if (file.text.trimmed().isEmpty())
        fail("a loaded file without text");
    for (QChar c : file.text) {
        if ((c.unicode() < 0x20 && c != u'\t' && c != u'\n') || c == u'\x7f')
            fail("a control character in the loaded text");
    }
    if (file.numberedParagraphs < 0)
        fail("a negative count of numbered paragraphs");

    const QList<QByteArray> lines = questionListLines(file.text);
    const QuestionListReview review = reviewQuestionList(lines);
    checkReading(review.lineStart, lines.size());
    checkReading(review.anywhere, lines.size());
    return 0;
}
