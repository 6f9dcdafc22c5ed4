#pragma once

#include "app/generator_state.h"
#include "engine/draw_rules.h"

#include <QStringList>

namespace kvz {

// The no-repeat cycle a subject's history list is in: the distinct numbers
// after the list's last "---" (or from its start) that lie in `range`, in the
// order they were first recorded. "-" items, layout-A items and numbers outside
// the range do not count. A cycle that already covers the range is complete,
// so START begins a new one as after any complete cycle.
//
// A generator file keeps the history lists but not the counters and tables, so
// a generator read from a file goes on with the cycles its lists show.
SubjectDraw cycleFromHistory(const QStringList &history, Range range);

// The range the from and to edits hold; while they hold none that START would
// accept, every question number counts (START's own check comes first anyway).
Range cycleRange(const QString &from, const QString &to);

} // namespace kvz
