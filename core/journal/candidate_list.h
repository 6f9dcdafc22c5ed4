#pragma once

#include <QString>
#include <QStringList>

namespace kvz {

// A class list: the names of the candidates in the order they come to the draw.

// The names of a pasted or read text, one a line; blanks around a name and
// empty lines are left out.
QStringList classListNames(const QString &text);

// The name that comes after `current`: the first one when `current` is not in
// the list, none after the last.
QString nextCandidate(const QStringList &names, const QString &current);

} // namespace kvz
