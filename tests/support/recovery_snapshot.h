#pragma once

#include <QByteArray>

class TForm1;

namespace kvz::testing {

// Everything a generator file keeps, as the main window's controls show it, as
// one line of compact JSON: the switches and, for each subject, its edits, its
// Active box and its history items.
QByteArray controlSnapshot(const TForm1 &form);

} // namespace kvz::testing
