#pragma once

#include <QString>

// The texts of the two print-outs, quoted once.
namespace kvz::text {

inline const QString kPrintedPrefix = QStringLiteral("Vytlačené: ");
inline const QString kSequencePrefix = QStringLiteral("Sled otázok: ");
inline const QString kLegendNewCycle =
    QStringLiteral("--- začiatok nového cyklu (použité všetky otázky rozsahu, prepnuté opakovanie)");
inline const QString kLegendInactive = QStringLiteral("- generovanie bolo neaktívne");

// What the print-outs report when the printing system fails them, followed by
// one of the two hints.
inline const QString kPrintNotStarted = QStringLiteral("Tlač sa nepodarilo začať.");
inline const QString kPrintNotFinished = QStringLiteral("Tlač sa nepodarilo dokončiť.");
// %1 the file printed to.
inline const QString kPrintFileHint = QStringLiteral(
    "Tlačilo sa do súboru „%1“. Skontrolujte, či priečinok existuje, či doň môžete zapisovať "
    "a či je na disku dosť miesta.");
inline const QString kPrinterHint = QStringLiteral(
    "Skontrolujte, či je tlačiareň zapnutá a pripojená, a tlač zopakujte.");

} // namespace kvz::text
