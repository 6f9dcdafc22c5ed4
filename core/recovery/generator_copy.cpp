/*
 * Builds a recovery copy from a generator and writes the parts beyond its record back, in both
 * directions for every one of the kSubjects subjects, not only those in use.
 */
#include "recovery/generator_copy.h"

#include "app/generator.h"
#include "files/generator_record_of.h"

namespace kvz {

RecoveryCopy recoveryCopyOf(const Generator &generator)
{
    RecoveryCopy copy;
    copy.record = recordOf(generator);
    for (int k = 1; k <= kSubjects; ++k) {
        const GeneratorSubject &s = generator.subject(k);
        // Generator subjects are numbered from 1 while the array starts at 0.
        copy.shown[static_cast<size_t>(k - 1)] = {s.name, s.from, s.to, s.shownNumber, s.history};
    }
    copy.draws = generator.state().draws;
    copy.fileName = generator.fileName();
    copy.saved = !generator.isModified();
    return copy;
}

void restoreBeyondRecord(const RecoveryCopy &copy, Generator &generator)
{
    for (int k = 1; k <= kSubjects; ++k) {
        const SubjectView &shown = copy.shown[static_cast<size_t>(k - 1)];
        generator.setFrom(k, shown.from);
        generator.setTo(k, shown.to);
        generator.setName(k, shown.name);
        generator.setShownNumber(k, shown.number);
        generator.setHistory(k, shown.history);
    }
    generator.state().draws = copy.draws;
    generator.setFileName(copy.fileName);
}

} // namespace kvz
