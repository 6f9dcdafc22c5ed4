#pragma once

#include <QString>

// Questions and status texts of CLEAR, RESET, New, Close and the close query.
namespace kvz::text {

inline const QString kAskQuit = QStringLiteral("Skončiť program ?!!");
inline const QString kAskSaveOnQuit = QStringLiteral("Uložiť nastavenia generátora ?");
inline const QString kAskClear = QStringLiteral("Vymazať doteraz generované hodnoty?");
inline const QString kAskNew = QStringLiteral("Otvoriť nový program?");
inline const QString kAskSaveOnNew = QStringLiteral("Uložiť stav generátora?");
inline const QString kAskClose = QStringLiteral("Zatvoriť súčasný generátor ?");
inline const QString kAskSaveOnClose = QStringLiteral("Uložiť stav generátora ?");

inline const QString kStatusClear = QStringLiteral("CLEAR vymaže doteraz vygenerované hodnoty a začne od začiatku!");

} // namespace kvz::text
