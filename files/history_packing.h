#pragma once

#include <QByteArray>
#include <QList>

namespace kvz {

// A history list keeps all its items in the generator file, whose item slots hold
// 5 bytes each. Only item 0 grows past that (the one-subject layout with
// repetition allowed adds "12," or "-," to it at every STOP), so item 0 is stored
// in several slots of whole comma-terminated entries ("12,5,-,7," becomes "12,5,"
// and "-,7,"), and reading joins the leading slots that end in "," back into
// item 0. Items after item 0 never contain a comma.

// The slot texts the list takes in the file, in order, each at most 5 bytes. Items
// after item 0 are shared, not copied. An entry of item 0 longer than a slot keeps
// its first bytes (whole UTF-8 characters, at most 4) and its comma; text after
// the last comma takes a slot of its own; any other item longer than a slot is cut
// to 5 bytes by the writer.
QList<QByteArray> packHistory(const QList<QByteArray> &items);

// The number of slots packHistory() gives, without building them.
qsizetype packedHistorySize(const QList<QByteArray> &items);

// Joins the leading slot texts that end in "," into item 0, in place.
void unpackHistory(QList<QByteArray> &stored);

} // namespace kvz
