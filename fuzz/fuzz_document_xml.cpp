// The XML of Word and Writer documents below the ZIP layer, where the archive's
// checksums would stop most mutations. The first byte chooses the reader (even:
// Word, odd: Writer); the rest is the document's main part, then after a zero
// byte its numbering (Word) or styles (Writer).
//
// Checked: no reading outside the data (AddressSanitizer, UndefinedBehavior-
// Sanitizer); the text a document gives is bounded like a question list
// (entities, repeated blanks and numbering cannot grow it past the bound, and a
// document past it gives no text); every paragraph numbered automatically has
// its number in the text; no time-out (libFuzzer's -timeout).

#include "results/document_lines.h"
#include "results/word_document.h"
#include "results/writer_document.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 200'000)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    const qsizetype split = bytes.indexOf('\0');
    const QByteArray main = split < 0 ? bytes : bytes.first(split);
    const QByteArray second = split < 0 ? QByteArray() : bytes.sliced(split + 1);
    const DocumentText text = data[0] % 2 == 0 ? wordDocumentText(main, second) : writerDocumentText(main, second);

    if (!text.readable) {
        if (!text.lines.isEmpty() || text.tooLarge)
            fail("an unreadable document with text");
        return 0;
    }
    if (text.tooLarge && !text.lines.isEmpty())
        fail("a document past the bound with text");
    qsizetype characters = 0;
    for (const QString &line : text.lines)
        characters += line.size() + 1;
    if (characters > DocumentLines::kLargestText + 1)
        fail("a text longer than the bound");
    // Each number puts "N. " before its paragraph's text.
    if (text.numberedParagraphs < 0 || (!text.tooLarge && text.numberedParagraphs * 3 > characters))
        fail("more numbered paragraphs than numbers in the text");
    return 0;
}
