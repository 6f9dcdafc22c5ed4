#pragma once

#include <QByteArray>

class TForm1;

namespace kvz::testing {

// What the main window shows and how its draws would go on, as one line of
// compact JSON: the switches; for each subject its edits, Active box, number
// label, history items and no-repeat cycle (counter and every table entry);
// the title, the remembered file name and the "Uložené: " panel.
QByteArray controlSnapshot(const TForm1 &form);

} // namespace kvz::testing
