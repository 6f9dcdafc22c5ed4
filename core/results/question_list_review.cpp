/*
 * Reads a question list twice, with numbers only at line starts and with the stored form's rule of
 * numbers anywhere, and collects for each reading what is worth a look. The two readings share one
 * source of inside-line numbers, the anywhere parse's starts, while each finding's question comes
 * from that reading's own parse. Sentences quote a short context built by tail and head, and each
 * reading's findings end sorted by question, then line.
 */
#include "results/question_list_review.h"

#include "app/generator_constants.h"
#include "results/question_list_texts.h"

#include <algorithm>

namespace kvz {

namespace {

namespace txt = question_list_text;

// How many characters of context stand on each side of a place.
constexpr qsizetype kContextCharacters = 30;

// The last words of `text`, about kContextCharacters long, cut between words
// where a word ends near enough.
QString tail(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() <= kContextCharacters)
        return trimmed;
    // When the character just before the last 30 is not a blank, the part begins mid-word, and a
    // blank in its first 15 characters drops that fragment; with a blank at index 4, 25 characters
    // follow the ellipsis.
    QString part = trimmed.right(kContextCharacters);
    const qsizetype blank = part.indexOf(u' ');
    if (trimmed[trimmed.size() - kContextCharacters - 1] != u' ' && blank >= 0 && blank < kContextCharacters / 2)
        part = part.mid(blank);
    return txt::kEllipsis + part.trimmed();
}

// The first words of `text`, likewise.
QString head(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() <= kContextCharacters)
        return trimmed;
    // Likewise, when character 30 is not a blank the last word is cut, and the part ends at its
    // last blank if that stands past index 15.
    QString part = trimmed.left(kContextCharacters);
    const qsizetype blank = part.lastIndexOf(u' ');
    if (trimmed[kContextCharacters] != u' ' && blank > kContextCharacters / 2)
        part.truncate(blank);
    return part.trimmed() + txt::kEllipsis;
}

// The words on both sides of `place`.
QString wordsAround(const QList<QByteArray> &lines, ListPlace place)
{
    // The column is the byte offset of a digit, an ASCII byte, so splitting there never breaks a
    // UTF-8 character.
    const QByteArray &line = lines.at(place.line);
    const QString before = QString::fromUtf8(line.left(place.column));
    const QString after = QString::fromUtf8(line.mid(place.column));
    const QString left = tail(before);
    if (left.isEmpty())
        return head(after);
    // tail trims the blank before the number, so one space is put back where the line had one.
    return before.back().isSpace() ? left + u' ' + head(after) : left + head(after);
}

// The number as typed at `place`: its digits and separator.
QString typedNumberText(const QList<QByteArray> &lines, ListPlace place)
{
    const QByteArray &line = lines.at(place.line);
    qsizetype end = place.column;
    // Takes the digits and one byte more, the separator the parser requires after them, so "12."
    // is shown as typed.
    while (end < line.size() && line[end] >= '0' && line[end] <= '9')
        ++end;
    return QString::fromLatin1(line.mid(place.column, end + 1 - place.column));
}

bool beginsItsLine(const QList<QByteArray> &lines, ListPlace place)
{
    return place.column == leadingBlankLength(lines.at(place.line));
}

bool before(ListPlace a, ListPlace b)
{
    return a.line < b.line || (a.line == b.line && a.column < b.column);
}

// The question of `parsed` whose wording holds `place`; 0 before the first.
int questionAt(const ParsedQuestions &parsed, ListPlace place)
{
    const auto after = std::find_if(parsed.starts.cbegin(), parsed.starts.cend(),
                                    [place](const QuestionStart &s) { return before(place, s.place); });
    const int question = static_cast<int>(after - parsed.starts.cbegin());
    return std::min(question, kQuestions);
}

void addNumbersInsideLines(QuestionListReading &reading, const ParsedQuestions &anywhere,
                           const QList<QByteArray> &lines)
{
    const bool splits = reading.rule == QuestionStartRule::AnywhereInLine;
    for (const QuestionStart &start : anywhere.starts) {
        if (beginsItsLine(lines, start.place))
            continue;
        // The line-start reading says the question is not split there, the anywhere reading that a
        // new one begins.
        const QString &sentence = splits ? txt::kNumberInsideLineSplit : txt::kNumberInsideLineKept;
        reading.findings.append(QuestionListFinding{QuestionListFinding::Kind::NumberInsideLine, questionAt(reading.parsed, start.place),
                                 start.place.line + 1,
                                 sentence.arg(start.place.line + 1)
                                     .arg(typedNumberText(lines, start.place), wordsAround(lines, start.place))});
    }
}

void addCuts(QuestionListReading &reading, const QList<QByteArray> &lines)
{
    for (const QuestionCut &cut : reading.parsed.cuts) {
        // Cuts are noted only for kept questions 1..500, so the index is in range; the lost part
        // is the rest of that line only.
        const QString kept = QString::fromUtf8(reading.parsed.texts.at(cut.question - 1));
        const QString lost = QString::fromUtf8(lines.at(cut.place.line).mid(cut.place.column));
        reading.findings.append(QuestionListFinding{QuestionListFinding::Kind::LongQuestion, cut.question, cut.place.line + 1,
                                 txt::kLongQuestion.arg(cut.question).arg(tail(kept), head(lost))});
    }
}

void addNumberOrder(QuestionListReading &reading)
{
    const QList<QuestionStart> &starts = reading.parsed.starts;
    const qsizetype kept = std::min<qsizetype>(starts.size(), kQuestions);
    for (qsizetype i = 0; i < kept; ++i) {
        const QuestionStart &s = starts[i];
        const int line = s.place.line + 1;
        const int question = static_cast<int>(i) + 1;
        // The first typed number should be 1 and each later one the previous plus one: typed 1, 2,
        // 4 gives one finding, on the line of 4.
        if (i == 0 && s.typedNumber != 1)
            reading.findings.append(QuestionListFinding{QuestionListFinding::Kind::NumberOrder, question, line,
                                     txt::kFirstNumber.arg(line).arg(s.typedNumber)});
        else if (i > 0 && s.typedNumber != starts[i - 1].typedNumber + 1)
            reading.findings.append(
                QuestionListFinding{QuestionListFinding::Kind::NumberOrder, question, line,
                 txt::kNumberOrder.arg(line).arg(starts[i - 1].typedNumber).arg(s.typedNumber)});
    }
}

QuestionListReading read(QuestionStartRule rule, const QList<QByteArray> &lines)
{
    QuestionListReading reading;
    reading.rule = rule;
    reading.parsed = parseQuestionList(lines, rule);
    return reading;
}

void addFindings(QuestionListReading &reading, const ParsedQuestions &anywhere, const QList<QByteArray> &lines)
{
    if (reading.parsed.exceedsLimit())
        reading.findings.append(QuestionListFinding{QuestionListFinding::Kind::TooManyQuestions, 0, 0, txt::kTooManyQuestions});
    addNumbersInsideLines(reading, anywhere, lines);
    addCuts(reading, lines);
    addNumberOrder(reading);
    // In the order of the list: by question, then by line.
    std::stable_sort(reading.findings.begin(), reading.findings.end(),
                     [](const QuestionListFinding &a, const QuestionListFinding &b) {
                         // The sort is stable, so findings with the same question and line keep
                         // the order they were added in.
                         return a.question < b.question || (a.question == b.question && a.line < b.line);
                     });
}

} // namespace

bool QuestionListReview::needsLook() const
{
    // Comparing the whole lists catches a different count as well as any differing byte of
    // wording.
    return lineStart.parsed.texts != anywhere.parsed.texts || !lineStart.parsed.cuts.isEmpty()
        || !anywhere.parsed.cuts.isEmpty() || lineStart.parsed.exceedsLimit() || anywhere.parsed.exceedsLimit();
}

QuestionListReview reviewQuestionList(const QList<QByteArray> &utf8Lines)
{
    QuestionListReview review;
    review.lineStart = read(QuestionStartRule::LineStartOnly, utf8Lines);
    review.anywhere = read(QuestionStartRule::AnywhereInLine, utf8Lines);
    // Both parses exist before either reading gets findings, since each takes the anywhere parse's
    // starts.
    addFindings(review.lineStart, review.anywhere.parsed, utf8Lines);
    addFindings(review.anywhere, review.anywhere.parsed, utf8Lines);
    return review;
}

} // namespace kvz
