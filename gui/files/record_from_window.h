#pragma once

#include "app/subject_controls.h"
#include "files/generator_record.h"

#include <QDateTime>

namespace kvz {

// The save moment of a record made by GeneratorFiles::record().
void stampSaveMoment(TGeneratorRecord &record, const QDateTime &moment);

// Subject controls take a stored subject: the three edits, the Active box (its
// change handler runs when the state changes) and the history list, which ends
// scrolled so that its last item is the top row.
void applyStoredSubject(const SubjectControls &controls, const TGeneratorSubject &stored);

} // namespace kvz
