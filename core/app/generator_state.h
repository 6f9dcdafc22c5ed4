#pragma once

#include "app/generator_constants.h"
#include "app/question_table.h"

#include <array>
#include <cstdint>

namespace kvz {

// Used-number counter and table of one subject: entries 1..counter of the table
// are the numbers recorded in the current no-repeat cycle, in drawing order.
struct SubjectDraw
{
    std::int32_t counter = 0;
    std::array<std::int32_t, kQuestions> table{};   // entry i (1-based) is table[i - 1]

    std::int32_t entry(int i) const { return table[static_cast<size_t>(i - 1)]; }
    void setEntry(int i, std::int32_t value) { table[static_cast<size_t>(i - 1)] = value; }
};

// The working values of the open generator that Generator (generator.h) holds
// beside the subjects and options: the draw loop's flag, the no-repeat cycles,
// the question texts and a few window flags.
//
// Historical names of the per-subject families, subject k = 1..10:
//
//   counter  C, CC, CCC, ... CCCCCCCCCC   ->  draw(k).counter
//   table    AA, AB, AC, ... AJ           ->  draw(k).table
//   count    KON[k]                       ->  kon(k)
//   texts    OTAZKYX[k][n]                ->  OTAZKYX.text(k, n)
struct GeneratorState
{
    std::int32_t I = 0;          // stop flag of the draw loop: 0 while spinning, 1 after STOP
    std::array<SubjectDraw, kSubjects> draws{};
    std::array<std::int32_t, kSubjects> KON{};
    QuestionTable OTAZKYX;
    std::uint8_t OTAZKAINDEX = 0; // subject whose texts the question editor edits
    bool OPEN = false;           // a generator is open
    bool F2 = false;             // contact window open
    bool F4 = false;             // terms window open
    bool F5 = false;             // about window open

    SubjectDraw &draw(int k) { return draws[static_cast<size_t>(k - 1)]; }
    const SubjectDraw &draw(int k) const { return draws[static_cast<size_t>(k - 1)]; }
    std::int32_t &kon(int k) { return KON[static_cast<size_t>(k - 1)]; }
    std::int32_t kon(int k) const { return KON[static_cast<size_t>(k - 1)]; }

    void clearCounters();        // all ten counters := 0 (tables are left as they are)
    void resetDrawCounters();    // I := 0 and all ten counters := 0
    void clearQuestionTexts();   // KON := 0 and every slot of rows 1..10 := "w"
};

} // namespace kvz
