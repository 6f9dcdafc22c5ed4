#pragma once

#include "app/generator_constants.h"

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>
#include <memory>

namespace kvz {

// The question-text table (OTAZKYX): 40 rows of 500 short strings of 255 bytes.
// Rows and question numbers are 1-based; rows 1..10 belong to subjects I..X.
// Texts are UTF-8 bytes. A row takes its 128,000 bytes only once one of its slots
// holds something other than the placeholder; until then it reads as all "w".
class QuestionTable
{
public:
    QuestionTable();   // every slot of every row holds "w"

    QByteArray text(int row, int n) const;
    QByteArrayView textView(int row, int n) const;   // valid until the slot changes
    // Stores `bytes`, cut to 255 bytes without splitting a UTF-8 character.
    void setText(int row, int n, QByteArrayView bytes);
    // True unless the slot holds exactly the placeholder "w".
    bool hasText(int row, int n) const;
    void clearRow(int row);   // every slot of the row := "w"

private:
    struct Slot
    {
        std::uint8_t length;
        char bytes[kQuestionTextCapacity];
    };
    static_assert(sizeof(Slot) == 256);

    // The slot, or null while its row has no storage (every slot holds "w").
    const Slot *slot(int row, int n) const;
    Slot &writableSlot(int row, int n);

    std::array<std::unique_ptr<Slot[]>, kQuestionRows> m_rows;
};

} // namespace kvz
