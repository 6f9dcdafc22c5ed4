#pragma once

#include "recovery/recovery_copy.h"

namespace kvz {

class Generator;

// The generator's part of its copy: the record, the subjects whole, the
// cycles, the file name and whether it changed since the last Save or Open.
// The moments, the window's extras and the journal are the keeper's to add.
RecoveryCopy recoveryCopyOf(const Generator &generator);

// What a copy brings back beyond its record, which is applied first: the
// subjects' whole texts, shown numbers and histories, the cycles and the file name.
void restoreBeyondRecord(const RecoveryCopy &copy, Generator &generator);

} // namespace kvz
