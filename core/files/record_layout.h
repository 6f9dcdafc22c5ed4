#pragma once

#include "app/generator_constants.h"

#include <QtGlobal>

// Byte layout of the generator file ".kvz": one record of fixed size, little-endian,
// no header. Every offset and capacity of the file is here and nowhere else.
namespace kvz::record_layout {

inline constexpr qsizetype kRecordSize = 5'152'352;

// Capacities of the short strings, in bytes (a length byte precedes the text).
inline constexpr qsizetype kSubjectCountCapacity = 3;
inline constexpr qsizetype kRangeTextCapacity = 5;
inline constexpr qsizetype kNameCapacity = 205;
inline constexpr qsizetype kHistoryItemCapacity = 5;
inline constexpr qsizetype kQuestionTextCapacity = kvz::kQuestionTextCapacity;   // 255

inline constexpr int kHistorySlots = 500;                              // per subject
inline constexpr qsizetype kHistorySlotSize = kHistoryItemCapacity + 1; // 6
inline constexpr qsizetype kQuestionSlotSize = kQuestionTextCapacity + 1; // 256
inline constexpr qsizetype kQuestionRowSize = kQuestions * kQuestionSlotSize; // 128,000
inline constexpr int kStoredQuestionRows = 40;   // rows 11..40 are always written as zeros

inline constexpr qsizetype kRepetitionOffset = 0;         // RADIOB1
inline constexpr qsizetype kSubjectCountOffset = 1;       // RADIOB2
inline constexpr qsizetype kFirstSubjectOffset = 5;       // RADIOB3: subject I's from text
inline constexpr qsizetype kSecondSubjectOffset = 3232;   // RADIOB9: subject II's from text
inline constexpr qsizetype kSubjectBlockSize = 3224;      // subjects II..X
inline constexpr qsizetype kSaveDateOffset = 32248;       // RADIOB63
inline constexpr qsizetype kSaveTimeOffset = 32256;       // RADIOB64
inline constexpr qsizetype kQuestionTextsOffset = 32288;  // RADIOB65
inline constexpr qsizetype kQuestionCountsOffset = 5'152'288; // RADIOB66
inline constexpr qsizetype kShowQuestionTextsOffset = 5'152'328; // RADIOB67

// Absolute offsets of the six fields of subject k.
struct SubjectOffsets
{
    qsizetype from;
    qsizetype to;
    qsizetype name;
    qsizetype active;
    qsizetype count;     // unsigned 16-bit
    qsizetype history;   // 500 slots of kHistorySlotSize bytes
};

// Subject I follows RADIOB1 and RADIOB2 directly, so its padding differs from
// the other nine blocks: no byte after the active switch, six after the count.
constexpr SubjectOffsets subjectOffsets(int k)
{
    if (k == 1)
        return {5, 11, 17, 223, 224, 232};
    const qsizetype base = kSecondSubjectOffset + (k - 2) * kSubjectBlockSize;
    return {base, base + 6, base + 12, base + 218, base + 220, base + 224};
}

constexpr qsizetype questionTextOffset(int row, int n)
{
    return kQuestionTextsOffset + (row - 1) * kQuestionRowSize + (n - 1) * kQuestionSlotSize;
}

constexpr qsizetype questionCountOffset(int k)
{
    return kQuestionCountsOffset + (k - 1) * 4;
}

static_assert(subjectOffsets(1).history + kHistorySlots * kHistorySlotSize == kSecondSubjectOffset);
static_assert(subjectOffsets(2).history + kHistorySlots * kHistorySlotSize
              == kSecondSubjectOffset + kSubjectBlockSize);
static_assert(subjectOffsets(kSubjects).history + kHistorySlots * kHistorySlotSize == kSaveDateOffset);
static_assert(questionTextOffset(kStoredQuestionRows + 1, 1) == kQuestionCountsOffset);
static_assert(questionCountOffset(kSubjects + 1) == kShowQuestionTextsOffset);
static_assert(kShowQuestionTextsOffset + 1 + 23 == kRecordSize);

} // namespace kvz::record_layout
