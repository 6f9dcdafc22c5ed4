/*
 * Stores question texts in one flat array of 256-byte slots, each a length byte plus the text,
 * addressed by 1-based row and question number. Every write goes through setText, and reads return
 * a copy or a view of the stored bytes.
 */
#include "app/question_table.h"

#include "app/utf8_cut.h"

#include <cstring>

namespace kvz {

QuestionTable::QuestionTable()
    : m_slots(new Slot[kQuestionRows * kQuestions])
{
    for (int row = 1; row <= kQuestionRows; ++row)
        clearRow(row);
}

QuestionTable::Slot &QuestionTable::slot(int row, int n)
{
    Q_ASSERT(row >= 1 && row <= kQuestionRows && n >= 1 && n <= kQuestions);
    // Row 2, question 3 lands at index kQuestions + 2.
    return m_slots[(row - 1) * kQuestions + (n - 1)];
}

const QuestionTable::Slot &QuestionTable::slot(int row, int n) const
{
    return const_cast<QuestionTable *>(this)->slot(row, n);
}

QByteArray QuestionTable::text(int row, int n) const
{
    const Slot &s = slot(row, n);
    return QByteArray(s.bytes, s.length);
}

void QuestionTable::setText(int row, int n, QByteArrayView bytes)
{
    Slot &s = slot(row, n);
    const qsizetype length = utf8PrefixLength(bytes, kQuestionTextCapacity);
    // The cut keeps the length within 255, so the byte cast cannot wrap.
    s.length = static_cast<std::uint8_t>(length);
    if (length > 0)
        std::memcpy(s.bytes, bytes.data(), static_cast<size_t>(length));
}

QByteArrayView QuestionTable::textView(int row, int n) const
{
    const Slot &s = slot(row, n);
    return QByteArrayView(s.bytes, s.length);
}

bool QuestionTable::hasText(int row, int n) const
{
    const Slot &s = slot(row, n);
    // Only the one-byte placeholder counts as empty; a slot of length 0 still reports text.
    return !(s.length == 1 && s.bytes[0] == kNoQuestionText[0]);
}

void QuestionTable::clearRow(int row)
{
    for (int n = 1; n <= kQuestions; ++n)
        setText(row, n, kNoQuestionText);
}

} // namespace kvz
