#pragma once

#include "app/generator_constants.h"

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <memory>

namespace kvz {

// The question-text table (OTAZKYX): 40 rows of 500 short strings of 255 bytes,
// one fixed block of 5,120,000 bytes allocated once. Rows and question numbers are
// 1-based; rows 1..10 belong to subjects I..X. Texts are UTF-8 bytes.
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

    Slot &slot(int row, int n);
    const Slot &slot(int row, int n) const;

    std::unique_ptr<Slot[]> m_slots;
};

} // namespace kvz
