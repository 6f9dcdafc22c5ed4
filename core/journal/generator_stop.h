#pragma once

#include "journal/stop_record.h"

namespace kvz {

class Generator;

// A draw as the generator holds it after STOP recorded it, for `candidate`
// after `passes` passes of the draw loop.
StopRecord stopRecordOf(const Generator &generator, const QString &candidate, qint64 passes);

// The ten history lists of the generator.
HistoryLists historyListsOf(const Generator &generator);

} // namespace kvz
