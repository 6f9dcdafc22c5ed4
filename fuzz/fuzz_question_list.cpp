// The question-list parser on any text typed or pasted into the editor. The
// input's lines (split at '\n') are the editor's lines.
//
// Both rules (numbers anywhere, numbers at line starts) are checked alike: a
// parse never writes past a slot: at most 500 texts of at most 255
// bytes each; text N begins "N:"; the count found is at most 501 and never
// less than the texts kept; from valid UTF-8 lines come valid UTF-8 texts,
// never cut inside a character.

#include "results/question_list_parser.h"

#include <QByteArray>
#include <QList>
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

bool isValidUtf8(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 200'000)
        return 0;
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> lines = text.split('\n');
    for (const QuestionStartRule rule : {QuestionStartRule::AnywhereInLine, QuestionStartRule::LineStartOnly}) {
        const ParsedQuestions parsed = parseQuestionList(lines, rule);

        if (parsed.texts.size() > 500)
            fail("more than 500 question texts");
        if (parsed.found > 501 || parsed.found < parsed.texts.size())
            fail("the count of questions found does not fit the texts kept");
        if (parsed.exceedsLimit() != (parsed.found > 500))
            fail("exceedsLimit disagrees with the count");
        const bool validInput = isValidUtf8(text);
        for (qsizetype i = 0; i < parsed.texts.size(); ++i) {
            const QByteArray &t = parsed.texts.at(i);
            if (t.size() > 255)
                fail("a question text longer than its 255-byte slot");
            if (!t.startsWith(QByteArray::number(i + 1) + ':'))
                fail("question text N does not begin with \"N:\"");
            if (validInput && !isValidUtf8(t))
                fail("valid UTF-8 lines gave a text cut inside a character");
        }
        if (parsed.starts.size() != parsed.found)
            fail("a question number found without its place");
        for (const QuestionCut &cut : parsed.cuts) {
            if (cut.question < 1 || cut.question > parsed.texts.size() || cut.place.line >= lines.size()
                || cut.place.column > lines.at(cut.place.line).size())
                fail("a cut outside the list");
        }
    }
    return 0;
}
