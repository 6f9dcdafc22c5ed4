#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kvz {

// A class list: the names of the candidates in the order they come to the draw.

// The names of a pasted or read text, one a line; blanks around a name and
// empty lines are left out.
QStringList classListNames(const QString &text);

// A text file's bytes as text: UTF-8 (with or without its mark) when they are
// valid UTF-8, otherwise the Central European Windows code page that older
// Slovak files use.
QString decodeClassListFile(const QByteArray &bytes);

// The name that comes after `current`: the first one when `current` is not in
// the list, none after the last.
QString nextCandidate(const QStringList &names, const QString &current);

} // namespace kvz
