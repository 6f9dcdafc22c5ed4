#pragma once

#include <QString>

// The texts of the two print-outs, quoted once.
namespace kvz::text {

inline const QString kPrintedPrefix = QStringLiteral("Vytlačené: ");
inline const QString kSequencePrefix = QStringLiteral("Sled otázok: ");
inline const QString kLegendNewCycle =
    QStringLiteral("--- začiatok nového cyklu (použité všetky otázky rozsahu, prepnuté opakovanie)");
inline const QString kLegendInactive = QStringLiteral("- generovanie bolo neaktívne");

// What the print-outs report when the printing system fails them.
inline const QString kPrintNotStarted = QStringLiteral("Tlač sa nepodarilo začať.");
inline const QString kPrintNotFinished = QStringLiteral("Tlač sa nepodarilo dokončiť.");
inline const QString kPrintFileLabel = QStringLiteral("Súbor: ");

} // namespace kvz::text
