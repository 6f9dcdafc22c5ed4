/*
 * Moves a question list between the editor's text and row k of the question table: the text is
 * split into UTF-8 lines, parsed and written into all 500 slots, with the count in kon(k), and
 * filled slots are read back as editor lines.
 */
#include "results/question_texts.h"

#include "app/generator_state.h"
#include "app/ui_texts.h"
#include "results/question_list_parser.h"

namespace kvz {

QList<QByteArray> questionListLines(QStringView editorText)
{
    QList<QByteArray> lines;
    if (editorText.isEmpty())
        return lines;
    const QByteArray bytes = editorText.toUtf8();
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = bytes.indexOf('\n', start);
        qsizetype lineEnd = end < 0 ? bytes.size() : end;
        // One '\r' before each '\n' is dropped, so both line ends give the same lines; text ending
        // in a newline yields a last empty line.
        if (lineEnd > start && bytes[lineEnd - 1] == '\r')
            --lineEnd;
        lines.append(bytes.mid(start, lineEnd - start));
        if (end < 0)
            break;
        start = end + 1;
    }
    return lines;
}

QString applyQuestionList(GeneratorState &state, int k, const QList<QByteArray> &utf8Lines)
{
    QuestionTable &table = state.OTAZKYX;
    // Only text with no characters clears the row; a blank line still goes to the parser and
    // stores zero questions.
    if (utf8Lines.isEmpty()) {
        table.clearRow(k);
        state.kon(k) = 0;
        return text::kDefaultTo;
    }

    return storeParsedQuestions(state, k, parseQuestionList(utf8Lines));
}

QString storeParsedQuestions(GeneratorState &state, int k, const ParsedQuestions &parsed)
{
    QuestionTable &table = state.OTAZKYX;
    const int kept = static_cast<int>(parsed.texts.size());
    // Every slot is written, so slots past the kept questions lose any earlier list's texts.
    for (int n = 1; n <= kQuestions; ++n) {
        if (n <= kept)
            table.setText(k, n, parsed.texts[n - 1]);
        else
            table.setText(k, n, kNoQuestionText);
    }
    state.kon(k) = kept;
    return QString::number(kept);
}

QStringList questionEditorLines(const GeneratorState &state, int k)
{
    QStringList lines;
    for (int n = 1; n <= kQuestions; ++n) {
        if (state.OTAZKYX.hasText(k, n))
            lines.append(QString::fromUtf8(state.OTAZKYX.text(k, n)));
    }
    return lines;
}

} // namespace kvz
