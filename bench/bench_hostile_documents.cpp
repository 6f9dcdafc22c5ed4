// Time and memory of refusing Word and Writer documents whose text would
// expand far past any question list: an entity used a hundred thousand or a
// million times, nested entities, 300,000 runs of 1000 blanks, one paragraph
// with 200,000 numbering marks. Each is read in a process of its own, so that
// its peak resident memory is its own. Target: well under a second, a few tens
// of MiB.
#include "bench/support/process_figures.h"
#include "results/question_file_reader.h"
#include "tests/support/zip_writer.h"

#include <QByteArray>
#include <QFile>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kvz;
using namespace kvz::bench;

namespace {

const QByteArray kWordNs = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

QByteArray wordDocument(const QByteArray &prolog, const QByteArray &body, const QByteArray &numbering = {})
{
    QList<std::pair<QByteArray, QByteArray>> entries{
        {"word/document.xml", prolog + "<w:document " + kWordNs + "><w:body>" + body + "</w:body></w:document>"}};
    if (!numbering.isEmpty())
        entries.append({"word/numbering.xml", numbering});
    return testing::zipArchive(entries);
}

QByteArray entityDocument(qsizetype uses)
{
    return wordDocument("<!DOCTYPE w:document [<!ENTITY e \"" + QByteArray(4000, 'x') + "\">]>",
                        "<w:p><w:r><w:t>" + QByteArray("&e;").repeated(uses) + "</w:t></w:r></w:p>");
}

QByteArray nestedEntities()
{
    QByteArray declarations = "<!ENTITY a0 \"hahahahaha\">";
    for (int i = 1; i < 10; ++i)
        declarations += "<!ENTITY a" + QByteArray::number(i) + " \""
                        + ("&a" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
    return wordDocument("<!DOCTYPE w:document [" + declarations + "]>", "<w:p><w:r><w:t>&a9;</w:t></w:r></w:p>");
}

QByteArray blanks()
{
    return testing::zipArchive(
        {{"content.xml", "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                         "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:text>"
                         "<text:p>" + QByteArray("<text:s text:c=\"1000\"/>").repeated(300'000)
                             + "</text:p></office:text></office:body></office:document-content>"}});
}

QByteArray numberingMarks()
{
    const QByteArray numbering = "<w:numbering " + kWordNs
        + "><w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"decimal\"/></w:lvl>"
          "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num></w:numbering>";
    const QByteArray mark = "<w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr>";
    return wordDocument({}, "<w:p>" + mark.repeated(200'000) + "<w:r><w:t>A</w:t></w:r></w:p>", numbering);
}

const char *problemName(QuestionFile::Problem problem)
{
    switch (problem) {
    case QuestionFile::Problem::None:
        return "read";
    case QuestionFile::Problem::TooLarge:
        return "too large";
    default:
        return "other refusal";
    }
}

void measure(const char *what, const std::function<QByteArray()> &make)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const QByteArray bytes = make();
        // The peak counts from here: what making the document took is given back and forgotten.
        malloc_trim(0);
        QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
        if (clearRefs.open(QIODevice::WriteOnly))
            clearRefs.write("5");
        clearRefs.close();
        const double residentBefore = residentMiB();
        const double start = wallSeconds();
        const QuestionFile file = decodeQuestionFile(bytes);
        const double seconds = wallSeconds() - start;
        std::printf("%-44s %6.0f bytes  %-9s %6.3f s  peak %5.1f MiB, %+5.1f MiB while reading\n", what,
                    double(bytes.size()), problemName(file.problem), seconds, peakRssMiB(),
                    peakRssMiB() - residentBefore);
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

} // namespace

int main()
{
    measure("an entity of 4000 characters, 100,000 uses", [] { return entityDocument(100'000); });
    measure("the same, 1,000,000 uses", [] { return entityDocument(1'000'000); });
    measure("entities nested ten deep", nestedEntities);
    measure("300,000 runs of 1000 blanks", blanks);
    measure("one paragraph, 200,000 numbering marks", numberingMarks);
    return 0;
}
