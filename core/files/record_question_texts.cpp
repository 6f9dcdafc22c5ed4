/*
 * Keeps the ten rows of question texts as one byte block in the file's own slot layout, so writing
 * or reading a record copies rows instead of converting each text. Every access goes through
 * slot(), which maps a 1-based subject and question to a 256-byte slot holding a length byte and
 * the text. New objects all start from one static placeholder block, and the QByteArray's implicit
 * sharing keeps copies on that block until a write detaches them.
 */
#include "files/record_question_texts.h"

#include "app/question_table.h"
#include "app/utf8_cut.h"

#include <cstring>

namespace kvz {

namespace {

// Ten rows of "w", built once and shared by every new set of texts until it changes.
QByteArray placeholderRows()
{
    QByteArray rows(RecordQuestionTexts::kByteSize, '\0');
    for (qsizetype offset = 0; offset < rows.size(); offset += RecordQuestionTexts::kSlotSize) {
        // Length 1 and the first byte of kNoQuestionText; every other byte of the slot stays zero.
        rows[offset] = 1;
        rows[offset + 1] = kNoQuestionText[0];
    }
    return rows;
}

} // namespace

RecordQuestionTexts::RecordQuestionTexts()
{
    static const QByteArray placeholders = placeholderRows();
    m_slots = placeholders;
}

const char *RecordQuestionTexts::slot(int k, int n) const
{
    Q_ASSERT(k >= 1 && k <= kSubjects && n >= 1 && n <= kQuestions);
    // Slots run row by row: k = 2, n = 3 starts at (1 * 500 + 2) * 256 = 128,512 bytes into the
    // block.
    return m_slots.constData() + ((k - 1) * kQuestions + (n - 1)) * kSlotSize;
}

char *RecordQuestionTexts::slot(int k, int n)
{
    Q_ASSERT(k >= 1 && k <= kSubjects && n >= 1 && n <= kQuestions);
    return m_slots.data() + ((k - 1) * kQuestions + (n - 1)) * kSlotSize;
}

QByteArrayView RecordQuestionTexts::text(int k, int n) const
{
    const char *s = slot(k, n);
    return QByteArrayView(s + 1, static_cast<unsigned char>(s[0]));
}

void RecordQuestionTexts::setText(int k, int n, QByteArrayView bytes)
{
    const qsizetype length = utf8PrefixLength(bytes, kQuestionTextCapacity);
    char *s = slot(k, n);
    // Only the new text is written; bytes of a longer earlier text stay behind it, which
    // writeRows() zeroes and operator== ignores.
    s[0] = static_cast<char>(length);
    if (length > 0)
        std::memcpy(s + 1, bytes.data(), static_cast<size_t>(length));
}

RecordQuestionTexts RecordQuestionTexts::fromTable(const QuestionTable &table)
{
    RecordQuestionTexts texts;
    for (int k = 1; k <= kSubjects; ++k)
        for (int n = 1; n <= kQuestions; ++n)
            texts.setText(k, n, table.textView(k, n));
    return texts;
}

void RecordQuestionTexts::copyTo(QuestionTable &table) const
{
    for (int k = 1; k <= kSubjects; ++k)
        for (int n = 1; n <= kQuestions; ++n)
            table.setText(k, n, text(k, n));
}

void RecordQuestionTexts::writeRows(char *out) const
{
    const char *in = m_slots.constData();
    for (qsizetype offset = 0; offset < kByteSize; offset += kSlotSize) {
        const auto length = static_cast<unsigned char>(in[offset]);
        // Copies the length byte and the text, then zeroes the rest: a length of 3 copies 4 bytes
        // and clears 252.
        std::memcpy(out + offset, in + offset, size_t(length) + 1);
        std::memset(out + offset + 1 + length, 0, size_t(kQuestionTextCapacity - length));
    }
}

void RecordQuestionTexts::readRows(const char *rows)
{
    // A block still shared, such as the placeholders, is replaced outright, because detaching it
    // first would copy all 1,280,000 bytes only to overwrite them.
    if (m_slots.isDetached())
        std::memcpy(m_slots.data(), rows, static_cast<size_t>(kByteSize));
    else
        m_slots = QByteArray(rows, kByteSize);   // no need to copy the shared texts first
}

// Compares texts only, so two sets that differ just in leftover bytes behind their texts are
// equal.
bool RecordQuestionTexts::operator==(const RecordQuestionTexts &other) const
{
    for (int k = 1; k <= kSubjects; ++k)
        for (int n = 1; n <= kQuestions; ++n)
            if (text(k, n) != other.text(k, n))
                return false;
    return true;
}

} // namespace kvz
