/*
 * Stores question texts in rows that are allocated lazily. A row without storage reads as the
 * placeholder in every slot, and the first write of anything else allocates all 500 slots, each
 * filled with the placeholder. Writes cut the text to the slot's capacity at a UTF-8 boundary, and
 * clearing a row frees its storage.
 */
#include "app/question_table.h"

#include "app/utf8_cut.h"

#include <cstring>

namespace kvz {

namespace {
// Given with its length: scanning for the terminator is not a constant
// expression when the sanitizers instrument the build.
constexpr QByteArrayView kPlaceholder(kNoQuestionText, sizeof(kNoQuestionText) - 1);
} // namespace

QuestionTable::QuestionTable() = default;

const QuestionTable::Slot *QuestionTable::slot(int row, int n) const
{
    Q_ASSERT(row >= 1 && row <= kQuestionRows && n >= 1 && n <= kQuestions);
    const std::unique_ptr<Slot[]> &rowSlots = m_rows[static_cast<size_t>(row - 1)];
    return rowSlots ? &rowSlots[n - 1] : nullptr;
}

QuestionTable::Slot &QuestionTable::writableSlot(int row, int n)
{
    Q_ASSERT(row >= 1 && row <= kQuestionRows && n >= 1 && n <= kQuestions);
    std::unique_ptr<Slot[]> &rowSlots = m_rows[static_cast<size_t>(row - 1)];
    if (!rowSlots) {
        rowSlots.reset(new Slot[kQuestions]);
        for (int i = 0; i < kQuestions; ++i) {
            // Fresh slots get the placeholder, so untouched slots read the same after the
            // allocation as before it.
            rowSlots[i].length = static_cast<std::uint8_t>(kPlaceholder.size());
            std::memcpy(rowSlots[i].bytes, kPlaceholder.data(), static_cast<size_t>(kPlaceholder.size()));
        }
    }
    return rowSlots[n - 1];
}

QByteArray QuestionTable::text(int row, int n) const
{
    return textView(row, n).toByteArray();
}

void QuestionTable::setText(int row, int n, QByteArrayView bytes)
{
    const qsizetype length = utf8PrefixLength(bytes, kQuestionTextCapacity);
    // Writing the placeholder into a row without storage changes nothing, so no storage is
    // allocated for it.
    if (!slot(row, n) && bytes.first(length) == kPlaceholder)
        return;   // the row reads as "w" already
    Slot &s = writableSlot(row, n);
    s.length = static_cast<std::uint8_t>(length);
    if (length > 0)
        std::memcpy(s.bytes, bytes.data(), static_cast<size_t>(length));
}

QByteArrayView QuestionTable::textView(int row, int n) const
{
    const Slot *s = slot(row, n);
    // A row without storage yields the shared constant placeholder view.
    return s ? QByteArrayView(s->bytes, s->length) : kPlaceholder;
}

bool QuestionTable::hasText(int row, int n) const
{
    return textView(row, n) != kPlaceholder;
}

void QuestionTable::clearRow(int row)
{
    Q_ASSERT(row >= 1 && row <= kQuestionRows);
    m_rows[static_cast<size_t>(row - 1)].reset();
}

} // namespace kvz
