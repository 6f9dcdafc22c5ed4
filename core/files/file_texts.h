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
// (one of the kSaveLeft... texts), %4 what the user can do (a kAdvice... text).
inline const QString kSaveFailed = QStringLiteral(
    "Súbor sa nepodarilo uložiť:\n%1\n\nPríčina: %2\n\n%3"
    "Generátor zostáva otvorený v programe a nič z neho sa nestratilo. %4");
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

// What the user can do after a failed Save.
inline const QString kAdviceDiskFull = QStringLiteral(
    "Uvoľnite miesto na disku alebo uložte generátor na iný disk, napríklad na kľúč USB.");
inline const QString kAdviceNoFolder = QStringLiteral(
    "Pri ukladaní zvoľte priečinok, ktorý existuje.");
inline const QString kAdviceElsewhere = QStringLiteral(
    "Uložte generátor do priečinka, do ktorého môžete zapisovať, napríklad do svojho domovského priečinka.");
inline const QString kAdviceOtherPlace = QStringLiteral("Skúste generátor uložiť na iné miesto.");
inline const QString kAdviceHeldOpen = QStringLiteral(
    "Zatvorte súbor v tom programe a uložte generátor znova, alebo ho uložte pod iným názvom.");

// Status panel 2 after a failed Save or Open.
inline const QString kStatusSaveFailed = QStringLiteral("Uloženie zlyhalo.");
inline const QString kStatusOpenFailed = QStringLiteral("Otvorenie zlyhalo.");

// %1 the subject's Roman numeral, %2 its name, %3 the number of items the file holds.
inline const QString kHistoryTooLong = QStringLiteral(
    "Stav generátora sa neuložil.\n\n"
    "História predmetu %1. (%2) je dlhšia, ako súbor generátora dokáže uchovať (%3 položiek).\n\n"
    "Aby sa vyžrebované čísla nestratili, vytlačte najprv protokol (Súbor – Tlač – Textový výstup) "
    "a uschovajte ho spolu so súborom generátora, ktorý ste uložili naposledy. "
    "Až potom históriu vymažte tlačidlom CLEAR a generátor uložte.");

// A generator file open in another window: opened here only for reading.
// %1 the file.
inline const QString kFileOpenElsewhere = QStringLiteral(
    "Súbor „%1“ je otvorený v inom okne programu. Toto okno ho otvorilo len na čítanie: môžete žrebovať "
    "a tlačiť, ale do tohto súboru sa nič nezapíše, ani do jeho denníka. Ak budete generátor ukladať, "
    "uložte ho pod iným názvom.");
inline const QString kSaveRefusedOpenElsewhere = QStringLiteral(
    "Súbor „%1“ je otvorený v inom okne programu, preto sa do neho generátor neuložil.\n\n"
    "Uložte ho pod iným názvom.");
// A file opened only for reading, because its lock cannot be made. %1 the
// file; %2 the lock's place.
inline const QString kOpenedReadOnlyOddLock = QStringLiteral(
    "Súbor „%1“ sa nedá zamknúť: na mieste jeho zámku „%2“ je priečinok, rúra, odkaz alebo iný nie obyčajný "
    "súbor. Aby ho iné okno programu nemohlo prepísať, toto okno ho otvorilo len na čítanie: do tohto súboru "
    "ani do jeho denníka sa nič nezapíše. Ak budete generátor ukladať, uložte ho pod iným názvom.\n\n"
    "Ak súbor neotvára nikto iný, môžete „%2“ odstrániť a súbor otvoriť znova.");
inline const QString kSaveRefusedReadOnly = QStringLiteral(
    "Súbor „%1“ je v tomto okne otvorený len na čítanie, preto sa do neho generátor neuloží.\n\n"
    "Zvoľte iný názov.");
// The title's mark and the status bar of such a window.
inline const QString kTitleReadOnly = QStringLiteral(" (len na čítanie)");
inline const QString kStatusReadOnly = QStringLiteral("Súbor je otvorený len na čítanie – ukladajte pod iným názvom.");

// Reasons of a file that opens but holds no usable record.
inline const QString kReasonEmptyFile = QStringLiteral("súbor je prázdny, neobsahuje žiadny generátor.");
inline const QString kReasonPartialRecord = QStringLiteral(
    "súbor nemá dĺžku súboru generátora; je neúplný, poškodený alebo to nie je súbor generátora.");

// Reasons the program names itself.
inline const QString kReasonMissing = QStringLiteral("súbor neexistuje.");
inline const QString kReasonFolder = QStringLiteral("je to priečinok, nie súbor generátora.");
inline const QString kReasonNotRegular = QStringLiteral(
    "nie je to bežný súbor, ale napríklad zariadenie; generátor sa z neho čítať nedá.");
inline const QString kReasonReadDenied = QStringLiteral("nemáte povolenie čítať tento súbor.");
inline const QString kReasonWriteDenied = QStringLiteral(
    "nemáte povolenie zapisovať do tohto priečinka alebo prepísať tento súbor.");
// %1 the folder.
inline const QString kReasonNoFolder = QStringLiteral("priečinok „%1“ neexistuje.");
inline const QString kReasonReadOnly = QStringLiteral(
    "disk alebo priečinok je určený len na čítanie, nedá sa naň zapisovať.");
inline const QString kReasonDiskFull = QStringLiteral("disk je plný, súbor sa naň nezmestí.");
// Windows: another program holds the file open and shares it with nobody who
// would read or replace it.
inline const QString kReasonHeldOpenRead = QStringLiteral(
    "súbor má otvorený iný program, ktorý nedovoľuje súbor čítať.");
inline const QString kReasonHeldOpenWrite = QStringLiteral(
    "súbor má otvorený iný program, ktorý nedovoľuje súbor prepísať.");
inline const QString kReasonNoRoomForOldContent = QStringLiteral(
    "súbor by sa musel prepísať priamo na mieste a jeho doterajší obsah sa nepodarilo najprv zálohovať.");
// Without a full stop: the system's words may follow in parentheses.
inline const QString kReasonWriteFailed = QStringLiteral("zápis na disk sa nepodaril");
inline const QString kReasonReadFailed = QStringLiteral("súbor sa nepodarilo prečítať");

} // namespace kvz::text
