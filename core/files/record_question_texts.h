#pragma once

#include "app/generator_constants.h"

#include <QByteArray>
#include <QByteArrayView>

namespace kvz {

class QuestionTable;

// The question texts of subjects I..X as the generator file holds them: 10 rows of
// 500 slots, each a length byte and up to 255 bytes of UTF-8, in the file's own
// layout, so that writing and reading a record copies them as whole blocks.
// Rows and question numbers are 1-based. A copy shares the block until one side
// changes it.
class RecordQuestionTexts
{
public:
    static constexpr qsizetype kSlotSize = kQuestionTextCapacity + 1;
    static constexpr qsizetype kByteSize = qsizetype(kSubjects) * kQuestions * kSlotSize;

    RecordQuestionTexts();   // every slot holds "w"

    QByteArrayView text(int k, int n) const;
    // Stores `bytes` cut to 255 bytes without splitting a UTF-8 character.
    void setText(int k, int n, QByteArrayView bytes);

    // Rows 1..10 of the question-text table, and back.
    static RecordQuestionTexts fromTable(const QuestionTable &table);
    void copyTo(QuestionTable &table) const;

    // The ten rows exactly as a file stores them (kByteSize bytes): the slots'
    // bytes behind their texts are zero in `out`, whatever they held here.
    void writeRows(char *out) const;
    // Takes the ten rows from `rows` (kByteSize bytes). A length byte cannot
    // exceed the capacity of 255, so every slot is valid as it comes.
    void readRows(const char *rows);

    // Equal texts in every slot; the bytes behind the texts do not count.
    bool operator==(const RecordQuestionTexts &other) const;

private:
    const char *slot(int k, int n) const;
    char *slot(int k, int n);

    QByteArray m_slots;
};

} // namespace kvz
