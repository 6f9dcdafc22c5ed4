#pragma once

#include <QString>

// The sentences that describe what is worth a look in a question list before it
// is stored, quoted once.
namespace kvz::question_list_text {

// %1 line, %2 the number as typed ("1."), %3 the words around it.
inline const QString kNumberInsideLineKept =
    QStringLiteral("Riadok %1: číslo „%2“ stojí vnútri riadku („%3“), otázka sa tu nedelí.");
inline const QString kNumberInsideLineSplit =
    QStringLiteral("Riadok %1: číslo „%2“ stojí vnútri riadku („%3“), tu sa začína nová otázka.");
// %1 question, %2 the end of what is kept, %3 the beginning of what is lost.
inline const QString kLongQuestion =
    QStringLiteral("Otázka %1 je dlhšia, ako sa dá uložiť (255 bajtov): uloží sa po „%2“ a vynechá sa „%3“.");
// %1 line, %2 number.
inline const QString kFirstNumber = QStringLiteral("Riadok %1: zoznam začína číslom %2, nie 1.");
// %1 line, %2 previous number, %3 this number.
inline const QString kNumberOrder = QStringLiteral("Riadok %1: po čísle %2 nasleduje číslo %3.");
inline const QString kTooManyQuestions =
    QStringLiteral("V zozname je viac ako 500 otázok; uloží sa len prvých 500.");

inline const QString kEllipsis = QStringLiteral("…");

} // namespace kvz::question_list_text
