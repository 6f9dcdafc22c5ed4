#pragma once

#include "files/generator_record.h"

class QDateTime;

namespace kvz {

class Generator;

// The file's record of the generator: options, subjects, question texts and
// counts. The save moment is left at zero.
TGeneratorRecord recordOf(const Generator &generator);

// The save moment of a record, as Save stamps it.
void stampSaveMoment(TGeneratorRecord &record, const QDateTime &moment);

// The generator takes what a record holds: options, subjects, question texts
// and counts, and the save moment. A subject count other than "1".."10"
// leaves the count as it was. The no-repeat cycles and the open flag are the
// caller's.
void applyRecord(const TGeneratorRecord &stored, Generator &generator);

} // namespace kvz
