/*
 * Resets parts of the working state: the draw loop's stop flag and no-repeat counters, and the
 * subjects' question texts.
 */
#include "app/generator_state.h"

namespace kvz {

void GeneratorState::clearCounters()
{
    for (SubjectDraw &d : draws)
        d.counter = 0;
}

void GeneratorState::resetDrawCounters()
{
    I = 0;
    clearCounters();
}

void GeneratorState::clearQuestionTexts()
{
    for (int k = 1; k <= kSubjects; ++k) {
        kon(k) = 0;
        OTAZKYX.clearRow(k);
    }
}

} // namespace kvz
