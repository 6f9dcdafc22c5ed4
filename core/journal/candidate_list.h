#pragma once

#include "journal/journal_entry.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kvz {

// A class list: the names of the candidates in the order they come to the draw.

// The names of a pasted or read text, one a line; blanks around a name and
// empty lines are left out.
QStringList classListNames(const QString &text);

// The name offered after `current`: the first one after it that was not
// drawn yet, then the first one before it that was not (a candidate passed
// over comes back at the end); the first one not drawn when `current` is not
// in the list; none once every name was drawn.
QString nextCandidate(const QStringList &names, const QString &current, const QStringList &drawn = {});

// The class list as a journal keeps it: the names it set last, and the
// candidates drawn since the generator's history was last emptied (New, CLEAR),
// in order.
struct ClassListState
{
    QStringList names;    // empty when the journal set none
    QStringList drawn;
};
ClassListState classListOf(const QList<JournalEntry> &entries);

} // namespace kvz
