#pragma once

#include <QDateTime>
#include <QString>

// Texts of the copies of the generator ("zálohy"): the one kept while the
// program runs, for a restart after an unexpected end, and the ones kept for 14
// days after a generator ended without being saved.
namespace kvz::text {

// A moment in the program's own texts, the same whatever the system's language:
// "14. 12. 2026 o 9:05".
inline QString backupMomentText(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("d. M. yyyy 'o' H:mm"));
}

// ---- the restart after an unexpected end; %1 the moment of the copy, %2 the file
inline const QString kAskRestoreUnsaved = QStringLiteral(
    "Program sa naposledy neukončil riadne. Zostala po ňom záloha generátora zo dňa %1.\n\n"
    "Generátor bol naposledy uložený do súboru „%2“, ale záloha obsahuje aj neskoršie zmeny, "
    "ktoré v súbore nie sú.\n\n"
    "Chcete generátor obnoviť zo zálohy?");
inline const QString kAskRestoreNeverSaved = QStringLiteral(
    "Program sa naposledy neukončil riadne. Zostala po ňom záloha generátora zo dňa %1.\n\n"
    "Tento generátor sa ešte nikdy neuložil do súboru, jeho vyžrebované čísla sú len v zálohe.\n\n"
    "Chcete generátor obnoviť zo zálohy?");
inline const QString kAskRestoreSaved = QStringLiteral(
    "Program sa naposledy neukončil riadne. Zostala po ňom záloha generátora zo dňa %1.\n\n"
    "Generátor je celý uložený v súbore „%2“. Záloha navyše vráti čísla, ktoré okno ukazovalo, "
    "a priebeh žrebovania bez opakovania.\n\n"
    "Chcete generátor obnoviť zo zálohy?");

// After No to the restore; No (keeping the copy) is the default answer.
inline const QString kAskDropUnsaved = QStringLiteral(
    "Ak zálohu vymažete, zmeny od posledného uloženia do súboru „%1“ sa nenávratne stratia.\n\n"
    "Ak ju ponecháte, môžete ju 14 dní otvoriť príkazom „Obnoviť zo zálohy…“ v ponuke Súbor.\n\n"
    "Chcete zálohu vymazať?");
inline const QString kAskDropNeverSaved = QStringLiteral(
    "Ak zálohu vymažete, všetky vyžrebované čísla tohto neuloženého generátora sa nenávratne stratia.\n\n"
    "Ak ju ponecháte, môžete ju 14 dní otvoriť príkazom „Obnoviť zo zálohy…“ v ponuke Súbor.\n\n"
    "Chcete zálohu vymazať?");
inline const QString kAskDropSaved = QStringLiteral(
    "Generátor zostáva uložený v súbore „%1“; so zálohou sa stratia len čísla, ktoré okno ukazovalo.\n\n"
    "Ak zálohu ponecháte, môžete ju 14 dní otvoriť príkazom „Obnoviť zo zálohy…“ v ponuke Súbor.\n\n"
    "Chcete zálohu vymazať?");

// Status panel 2 after a restore.
inline const QString kStatusRestoredUnsaved = QStringLiteral(
    "Generátor je obnovený zo zálohy a posledné zmeny nie sú uložené – uložte ho.");
inline const QString kStatusRestoredSaved = QStringLiteral("Generátor je obnovený zo zálohy.");
// %1 the file's name without its folder: the sentence fits the status bar of a 1366 px screen,
// also with the wider metrics of Windows' Arial.
inline const QString kStatusGivenFileNotOpened = QStringLiteral(
    "Obnovený generátor zostal otvorený; „%1“ otvorte cez Otvor.");

// %1 the copy, %2 the reason, %3 where it was put aside.
inline const QString kRecoveryRefused = QStringLiteral(
    "Zálohu generátora nemožno použiť, lebo je poškodená:\n%1\n\n"
    "Príčina: %2\n\nZáloha sa presunula do súboru:\n%3\n\nNič sa z nej nenačítalo.");

// Shown for as long as copies cannot be written; %1 the reason.
inline const QString kRecoveryFailing = QStringLiteral(
    "Záloha generátora sa nezapisuje (%1). Generátor priebežne ukladajte.");
// The accessible name of the place in the status bar where it shows.
inline const QString kRecoveryWarningName = QStringLiteral("Upozornenie na zálohu");
// The reason's own words after a folder that cannot be used; %1 the folder.
inline const QString kFolderNotCreated = QStringLiteral("priečinok %1 sa nedá vytvoriť");
inline const QString kFolderNotWritable = QStringLiteral("do priečinka %1 sa nedá zapisovať");

// Reasons of a copy that cannot be used.
inline const QString kReasonNotACopy = QStringLiteral("súbor nie je zálohou generátora.");
inline const QString kReasonChecksum = QStringLiteral(
    "záloha je neúplná alebo sa po zápise zmenila (nezhoduje sa jej kontrolný súčet).");
inline const QString kReasonUnreadable = QStringLiteral("obsah zálohy je nečitateľný.");
inline const QString kReasonCopyNotPlain = QStringLiteral("záloha nie je obyčajný súbor.");
inline const QString kReasonCopyMissing = QStringLiteral("záloha už neexistuje.");

// ---- copies kept for 14 days after a generator ended without being saved
inline const QString kMenuRestoreBackup = QStringLiteral("Obnoviť zo zálohy…");
inline const QString kBackupListTitle = QStringLiteral("Obnoviť zo zálohy");
inline const QString kBackupListText = QStringLiteral(
    "Zálohy generátorov, ktoré sa skončili bez uloženia (najnovšie sú hore). "
    "Program ich uchováva 14 dní.\n\nZvoľte zálohu, ktorú chcete otvoriť.");
inline const QString kBackupColumnMoment = QStringLiteral("Dátum a čas");
inline const QString kBackupColumnFile = QStringLiteral("Súbor");
inline const QString kBackupColumnDraws = QStringLiteral("Vyžrebované čísla podľa predmetov");
inline const QString kBackupNeverSaved = QStringLiteral("(nikdy neuložený)");
inline const QString kBackupOpen = QStringLiteral("Otvoriť");
inline const QString kBackupCancel = QStringLiteral("Zrušiť");
inline const QString kNoBackups = QStringLiteral(
    "Nie je uložená žiadna záloha.\n\n"
    "Generátor, ktorý sa skončí bez uloženia, program uchová ako zálohu na 14 dní.");
// %1 the moment of the copy.
inline const QString kStatusBackupOpened = QStringLiteral(
    "Generátor je otvorený zo zálohy zo dňa %1 a nie je uložený – uložte ho.");
// %1 the copy, %2 the reason.
inline const QString kBackupUnreadable = QStringLiteral(
    "Zálohu nemožno otvoriť:\n%1\n\nPríčina: %2\n\nGenerátor v okne zostal taký, aký bol.");

// ---- a Save cut off while it rewrote a file in place
// %1 the file, %2 the moment its old content was kept.
inline const QString kAskPutBackOldContent = QStringLiteral(
    "Ukladanie súboru „%1“ sa naposledy prerušilo a súbor môže byť poškodený.\n\n"
    "Jeho predchádzajúci obsah sa %2 zachoval v zálohe.\n\n"
    "Chcete vrátiť predchádzajúci obsah do súboru?");
// %1 the file, %2 where the old content is now.
inline const QString kOldContentKept = QStringLiteral(
    "Predchádzajúci obsah súboru „%1“ je uložený v súbore:\n%2\n\n"
    "Otvoríte ho príkazom Otvor.");
// %1 the file, %2 the reason, %3 where the old content is now.
inline const QString kOldContentNotPutBack = QStringLiteral(
    "Predchádzajúci obsah súboru „%1“ sa nepodarilo vrátiť.\n\nPríčina: %2\n\n"
    "Je uložený v súbore:\n%3\n\nOtvoríte ho príkazom Otvor.");

} // namespace kvz::text
