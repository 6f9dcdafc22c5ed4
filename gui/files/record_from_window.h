#pragma once

#include "app/subject_controls.h"
#include "files/generator_record.h"

#include <QDateTime>

class TForm1;

namespace kvz {

// The generator record of what the main window holds: options, all ten subjects
// (hidden ones too), question texts and counts. The save moment is left at zero;
// stampSaveMoment() sets it.
TGeneratorRecord recordFromWindow(const TForm1 &form);
void stampSaveMoment(TGeneratorRecord &record, const QDateTime &moment);

// Subject controls take a stored subject: the three edits, the Active box (its
// change handler runs when the state changes) and the history list, which ends
// scrolled so that its last item is the top row.
void applyStoredSubject(const SubjectControls &controls, const TGeneratorSubject &stored);

} // namespace kvz
