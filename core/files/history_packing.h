#pragma once

#include <QByteArray>
#include <QList>

namespace kvz {

// A history list keeps all its items in the generator file, whose item slots hold
// 5 bytes each. Only a layout-A item grows past that (the one-subject layout with
// repetition allowed adds "12," or "-," to it at every STOP), so such an item is
// stored in several slots of whole comma-terminated entries ("12,5,-,7," becomes
// "12,5," and "-,7,"), and reading joins each run of slots that end in "," back
// into one item. Other items never end in a comma, and two layout-A items never
// follow each other, so the runs are found again exactly. Files that hold a long
// item 0 only, as earlier versions wrote them, read back the same way.

// The slot texts the list takes in the file, in order, each at most 5 bytes. An
// entry of a long item longer than a slot keeps its first bytes (whole UTF-8
// characters, at most 4) and its comma; text after the last comma takes a slot
// of its own, cut to 5 bytes.
QList<QByteArray> packHistory(const QList<QByteArray> &items);

// The number of slots packHistory() gives, without building them.
qsizetype packedHistorySize(const QList<QByteArray> &items);

// Joins each run of slot texts that end in "," into one item, in place.
void unpackHistory(QList<QByteArray> &stored);

} // namespace kvz
