#pragma once

#include <QString>

// What `kvz` prints about its command line.
namespace kvz::command_line_text {

inline const QString kFileArgument = QStringLiteral("SÚBOR");
inline const QString kFileDescription = QStringLiteral("súbor generátora (.kvz), ktorý sa otvorí po spustení");
inline const QString kHelpDescription = QStringLiteral("vypíše tento návod a skončí");
inline const QString kVersionDescription = QStringLiteral("vypíše verziu programu a skončí");
inline const QString kVerifyDescription =
    QStringLiteral("overí súbor generátora podľa jeho denníka a skončí (0 – všetko platí, 1 – neplatí)");
inline const QString kVerifyOneFile = QStringLiteral("možnosť „--verify“ overuje práve jeden súbor generátora");

// %1 the program's name as started, %2 the table of options, %3 the argument line.
inline const QString kHelp = QStringLiteral(
    "Použitie: %1 [možnosti] [SÚBOR]\n"
    "Zelmaro KVZ – náhodný výber čísiel skúšobných otázok.\n"
    "\n"
    "Možnosti:\n"
    "%2"
    "\n"
    "Argumenty:\n"
    "%3");
// %1 the version.
inline const QString kVersion = QStringLiteral("Zelmaro KVZ %1\n");

// %1 the program's name as started, %2 what was wrong.
inline const QString kError = QStringLiteral("%1: %2\nZoznam možností vypíše: %1 --help\n");
inline const QString kUnknownOption = QStringLiteral("neznáma možnosť „%1“");
inline const QString kUnknownOptions = QStringLiteral("neznáme možnosti %1");
inline const QString kMissingValue = QStringLiteral("možnosti „%1“ chýba hodnota");
inline const QString kTooManyFiles = QStringLiteral("zadajte najviac jeden súbor generátora, nie %1");

} // namespace kvz::command_line_text
