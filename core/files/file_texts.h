#pragma once

#include <QString>

// Texts of Save and Open.
namespace kvz::text {

inline const QString kKvzExtension = QStringLiteral(".kvz");

inline const QString kStatusSaving = QStringLiteral("Ukladám súbor!");
inline const QString kStatusWritten = QStringLiteral("Zápis skončený");
inline const QString kStatusOpening = QStringLiteral("Otváram súbor!");
inline const QString kStatusOpened = QStringLiteral("Otvorenie skončené / pre spustenie stlač ŠTART!");

// %1 the file's full path, %2 the reason, %3 what became of the file on disk
// (one of the kSaveLeft... texts).
inline const QString kSaveFailed = QStringLiteral(
    "Súbor sa nepodarilo uložiť:\n%1\n\nPríčina: %2\n\n%3"
    "Uložte generátor pod iným názvom alebo na iné miesto.");
inline const QString kSaveLeftUnchanged = QStringLiteral("Súbor na disku zostal taký, aký bol. ");
inline const QString kSaveLeftNothing = QStringLiteral("Na disku sa nič nezmenilo. ");
inline const QString kSaveLeftDamaged = QStringLiteral(
    "Súbor sa prepisoval priamo na mieste (v priečinku nemožno vytvoriť nový súbor), "
    "preto môže byť neúplný. ");
inline const QString kSaveLeftDamagedKept = QStringLiteral(
    "Súbor sa prepisoval priamo na mieste (v priečinku nemožno vytvoriť nový súbor), "
    "preto môže byť neúplný. Jeho predchádzajúci obsah sa zachoval v zálohe, "
    "ktorú program ponúkne pri ďalšom spustení. ");
inline const QString kOpenFailed = QStringLiteral(
    "Súbor sa nepodarilo otvoriť:\n%1\n\nPríčina: %2\n\nZo súboru sa nič nenačítalo.");

// Status panel 2 after a failed Save or Open.
inline const QString kStatusSaveFailed = QStringLiteral("Uloženie zlyhalo!");
inline const QString kStatusOpenFailed = QStringLiteral("Otvorenie zlyhalo!");

// %1 the subject's Roman numeral, %2 its name, %3 the number of item slots of the file.
inline const QString kHistoryTooLong = QStringLiteral(
    "Stav generátora sa neuložil.\n\n"
    "História predmetu %1. (%2) je dlhšia, ako súbor generátora dokáže uchovať (%3 položiek).\n"
    "Históriu vymaže tlačidlo CLEAR.");

// A generator file open in another window.
// %1 the file.
inline const QString kFileOpenElsewhere = QStringLiteral(
    "Súbor „%1“ je otvorený aj v inom okne programu. Ak budete generátor ukladať, "
    "uložte ho pod iným názvom, aby sa neprepísal súbor druhého okna.");
inline const QString kSaveRefusedOpenElsewhere = QStringLiteral(
    "Súbor „%1“ je otvorený v inom okne programu, preto sa do neho generátor neuložil.\n\n"
    "Uložte ho pod iným názvom.");

// Reasons of a file that opens but holds no usable record.
inline const QString kReasonEmptyFile = QStringLiteral("súbor je prázdny, neobsahuje žiadny generátor.");
// %1 the file's size, %2 the size of one record, both in bytes.
inline const QString kReasonPartialRecord = QStringLiteral(
    "súbor končí neúplným záznamom generátora (dĺžka %1 bajtov nie je násobkom %2 bajtov).");


// Reasons the program names itself.
inline const QString kReasonMissing = QStringLiteral("súbor neexistuje.");
inline const QString kReasonFolder = QStringLiteral("je to priečinok, nie súbor generátora.");
inline const QString kReasonNotRegular = QStringLiteral(
    "nie je to obyčajný súbor (ale napríklad zariadenie alebo rúra), generátor sa z neho čítať nedá.");
inline const QString kReasonAccessDenied = QStringLiteral("prístup k súboru nie je povolený.");
inline const QString kReasonDiskFull = QStringLiteral("disk je plný, súbor sa naň nezmestí.");
inline const QString kReasonNoRoomForOldContent = QStringLiteral(
    "súbor by sa musel prepísať priamo na mieste a jeho doterajší obsah sa nepodarilo najprv zálohovať.");
inline const QString kReasonWriteFailed = QStringLiteral("zápis na disk sa nepodaril.");

} // namespace kvz::text
