#pragma once

#include <QString>

// What `kvz` prints about its command line.
namespace kvz::command_line_text {

inline const QString kFileArgument = QStringLiteral("SÚBOR");
// One line of --help each.
inline const QString kFileDescription = QStringLiteral(
    "Súbor generátora (.kvz), ktorý sa otvorí po spustení.\nNaraz sa dá otvoriť jeden súbor.");
inline const QString kHelpDescription = QStringLiteral("Vypíše tento prehľad možností a skončí.");
inline const QString kVersionDescription = QStringLiteral("Vypíše verziu programu a skončí.");
inline const QString kVerifyOneFile = QStringLiteral("Možnosť „--verify“ overuje práve jeden súbor generátora.");
inline const QString kVerifyDescription = QStringLiteral(
    "Overí súbor generátora podľa jeho denníka a skončí\n(0 – všetko platí, 1 – neplatí).");
inline const QString kFingerprintArgument = QStringLiteral("ODTLAČOK");
inline const QString kFingerprintDescription = QStringLiteral(
    "S možnosťou --verify: overí aj odtlačok z vytlačeného\nprotokolu (XXXX-XXXX-…), či je stavom denníka.");
inline const QString kFingerprintWithoutVerify =
    QStringLiteral("Možnosť „--fingerprint“ sa zadáva spolu s možnosťou „--verify SÚBOR“.");

// %1 the program's name as started, %2 the table of options, %3 the argument line.
inline const QString kHelp = QStringLiteral(
    "Použitie: %1 [možnosti] [SÚBOR]\n"
    "Zelmaro KVZ – náhodný výber čísel skúšobných otázok.\n"
    "\n"
    "Možnosti:\n"
    "%2"
    "\n"
    "Argumenty:\n"
    "%3"
    "\n"
    "Príklad – názov súboru s medzerou sa píše v apostrofoch:\n"
    "  %1 'Maturita 2026.kvz'\n"
    "\n"
    "Príklad – overenie vytlačeného protokolu so súborom:\n"
    "  %1 --verify 'Maturita 2026.kvz' --fingerprint 3f2a-9c01-…\n"
    "\n"
    "Program prijíma aj štandardné možnosti programov Qt, napríklad -style, -name alebo -title.\n");
// %1 the version.
inline const QString kVersion = QStringLiteral("Zelmaro KVZ %1\n");

// %1 the program's name as started, %2 what was wrong (a whole sentence).
inline const QString kError = QStringLiteral("%1: %2\nPrehľad možností vypíše príkaz „%1 --help“.\n");
inline const QString kUnknownOption = QStringLiteral("Neznáma možnosť „%1“.");
inline const QString kUnknownOptions = QStringLiteral("Neznáme možnosti %1.");
inline const QString kMissingValue = QStringLiteral("Možnosti „%1“ chýba hodnota.");
// After a refusal of options without a window system.
inline const QString kNoWindowSystem = QStringLiteral(
    "Bez grafického prostredia program pozná iba --help a --version; "
    "štandardné možnosti programov Qt (napríklad -style) platia len pre jeho okno.\n");
// %1 how many files were given.
inline const QString kTooManyFiles = QStringLiteral(
    "Naraz sa dá otvoriť iba jeden súbor generátora, zadali ste %1.");

} // namespace kvz::command_line_text
