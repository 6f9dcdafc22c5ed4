#include "results/question_list_parser.h"

#include "app/generator_constants.h"
#include "app/utf8_cut.h"

#include <QByteArrayView>
#include <algorithm>
#include <cstring>

namespace kvz {

namespace {

// The counter value at which the next byte drops the rest of its line.
constexpr int kCounterLimit = 257;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSeparator(char c) { return c == ')' || c == ':' || c == '.'; }

// Length of the question number (digits only) that begins at `p`, or 0 when no
// question number begins there.
qsizetype questionNumberDigits(const char *line, qsizetype length, qsizetype p)
{
    qsizetype digits = 0;
    while (digits < 3 && p + digits < length && isDigit(line[p + digits]))
        ++digits;
    if (digits == 0)
        return 0;
    const qsizetype separator = p + digits;
    if (separator + 1 >= length || !isSeparator(line[separator]))
        return 0;   // a fourth digit, another byte, or a separator that ends the line
    return digits;
}

// The working state of one parse; the current question's text is built in a fixed
// buffer, so reading bytes allocates nothing.
int typedNumber(const char *digits, qsizetype count)
{
    int value = 0;
    for (qsizetype i = 0; i < count; ++i)
        value = value * 10 + (digits[i] - '0');
    return value;
}

class QuestionListParser
{
public:
    explicit QuestionListParser(QuestionStartRule rule)
        : m_rule(rule)
    {
        m_texts.reserve(kQuestions);
    }

    void readLine(QByteArrayView line);
    ParsedQuestions finish();

private:
    void beginQuestion(ListPlace place, int number);
    void appendWording(const char *bytes, qsizetype count, qsizetype column);
    void noteCut(qsizetype column);
    void keepCurrentText();

    QuestionStartRule m_rule;
    QList<QByteArray> m_texts;
    QList<QuestionStart> m_starts;
    QList<QuestionCut> m_cuts;
    int m_found = 0;
    int m_counter = 0;
    bool m_skipping = false;
    bool m_cutNoted = false;
    int m_line = -1;
    int m_length = 0;
    char m_text[kQuestionTextCapacity];
};

void QuestionListParser::readLine(QByteArrayView lineView)
{
    ++m_line;
    const char *line = lineView.data();
    const qsizetype length = lineView.size();
    // Where a question number may begin under the line-start rule.
    const qsizetype lineStart = m_rule == QuestionStartRule::LineStartOnly ? leadingBlankLength(lineView) : -1;
    qsizetype p = 0;
    while (p < length && m_found <= kQuestions) {   // past the 500th question nothing is read
        if (m_counter >= kCounterLimit) {
            m_counter = 0;
            m_skipping = true;
            noteCut(p);
            return;   // this byte and the rest of the line are dropped
        }
        // Bytes up to the next digit cannot begin a question: count them and take
        // them as one run, as far as the counter goes.
        const qsizetype runEnd = std::min(length, p + (kCounterLimit - m_counter));
        qsizetype q = p;
        while (q < runEnd && !isDigit(line[q]))
            ++q;
        if (q > p) {
            m_counter += static_cast<int>(q - p);
            appendWording(line + p, q - p, p);
            p = q;
            continue;
        }
        // A digit is counted like any byte and may begin a question.
        ++m_counter;
        const qsizetype digits = lineStart < 0 || p == lineStart ? questionNumberDigits(line, length, p) : 0;
        if (digits) {
            beginQuestion({m_line, static_cast<int>(p)}, typedNumber(line + p, digits));
            p += digits + 1;
        } else {
            appendWording(line + p, 1, p);
            ++p;
        }
    }
}

void QuestionListParser::appendWording(const char *bytes, qsizetype count, qsizetype column)
{
    if (m_found < 1 || m_skipping)
        return;   // before the first question, or skipping the rest of a long one
    const qsizetype taken = std::min<qsizetype>(count, kQuestionTextCapacity - m_length);
    std::memcpy(m_text + m_length, bytes, static_cast<size_t>(taken));
    m_length += static_cast<int>(taken);
    if (taken < count)
        noteCut(column + taken);
}

// The current question loses wording from `column` of the current line on.
void QuestionListParser::noteCut(qsizetype column)
{
    if (m_cutNoted || m_found < 1 || m_found > kQuestions)
        return;
    m_cutNoted = true;
    qsizetype kept = m_length;
    if (kept == kQuestionTextCapacity)   // a character cut by the limit is dropped whole
        kept = utf8CompleteLength(QByteArrayView(m_text, kept));
    m_cuts.append(QuestionCut{m_found, {m_line, static_cast<int>(std::max<qsizetype>(0, column - (m_length - kept)))}});
}

void QuestionListParser::beginQuestion(ListPlace place, int number)
{
    keepCurrentText();
    ++m_found;
    m_skipping = false;
    m_cutNoted = false;
    m_starts.append(QuestionStart{place, number});
    if (m_found > kQuestions)
        return;
    // "N:" with N of one to three digits.
    char prefix[5];
    int length = 0;
    if (m_found >= 100)
        prefix[length++] = static_cast<char>('0' + m_found / 100);
    if (m_found >= 10)
        prefix[length++] = static_cast<char>('0' + m_found / 10 % 10);
    prefix[length++] = static_cast<char>('0' + m_found % 10);
    prefix[length++] = ':';
    std::memcpy(m_text, prefix, static_cast<size_t>(length));
    m_length = length;
    m_counter = length;
}

void QuestionListParser::keepCurrentText()
{
    if (m_found < 1 || m_found > kQuestions)
        return;
    qsizetype length = m_length;
    if (length == kQuestionTextCapacity)   // the limit may have cut the last character: drop what there is of it
        length = utf8CompleteLength(QByteArrayView(m_text, length));
    m_texts.append(QByteArray(m_text, length));
}

ParsedQuestions QuestionListParser::finish()
{
    keepCurrentText();
    ParsedQuestions result;
    result.texts = std::move(m_texts);
    result.found = m_found;
    result.starts = std::move(m_starts);
    result.cuts = std::move(m_cuts);
    return result;
}

} // namespace

bool ParsedQuestions::exceedsLimit() const
{
    return found > kQuestions;
}

qsizetype leadingBlankLength(QByteArrayView line)
{
    qsizetype p = 0;
    while (p < line.size()) {
        const QByteArrayView rest = line.sliced(p);
        if (rest.front() == ' ' || rest.front() == '\t')
            p += 1;
        else if (rest.startsWith("\xc2\xa0"))        // no-break space
            p += 2;
        else if (rest.startsWith("\xe2\x80\xaf"))    // narrow no-break space
            p += 3;
        else
            break;
    }
    return p;
}

ParsedQuestions parseQuestionList(const QList<QByteArray> &utf8Lines, QuestionStartRule rule)
{
    QuestionListParser parser(rule);
    for (const QByteArray &line : utf8Lines)
        parser.readLine(line);
    return parser.finish();
}

} // namespace kvz
