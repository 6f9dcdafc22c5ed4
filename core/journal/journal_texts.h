#pragma once

#include <QString>

// What the draw journal tells the user: checking a file, the journal's own
// troubles, and the class list.
namespace kvz::journal_text {

// Reasons a journal file could not be used.
inline const QString kReasonNotWritten = QStringLiteral("Denník sa nepodarilo zapísať na disk.");
inline const QString kReasonNotReadable = QStringLiteral("Denník sa nepodarilo prečítať.");
inline const QString kReasonNoSpace = QStringLiteral("Na disku nie je miesto.");
inline const QString kReasonNotRenamed = QStringLiteral("Denník sa nepodarilo premenovať.");
inline const QString kReasonNotAPlainFile =
    QStringLiteral("Na mieste denníka nie je bežný súbor (je tam priečinok, rúra alebo zariadenie); program doň nepíše.");

// Checking a file (kvz --verify). %1 paths, numbers or texts as each says.
inline const QString kVerifyFile = QStringLiteral("Overujem súbor generátora „%1“.");
inline const QString kVerifyFileUnreadable = QStringLiteral("Súbor generátora sa nedá prečítať: %1");
inline const QString kVerifyJournalMissing =
    QStringLiteral("Denník „%1“ sa nenašiel. Bez neho sa história súboru overiť nedá.");
inline const QString kVerifyJournalUnreadable = QStringLiteral("Denník „%1“ sa nedá prečítať.");
// %1 the journal's path, %2 why (a reason of files/read_texts.h).
inline const QString kVerifyJournalRefused = QStringLiteral("Denník „%1“ sa nedá prečítať: %2");
inline const QString kVerifyJournal = QStringLiteral("Denník „%1“, počet záznamov: %2.");
inline const QString kChainHolds =
    QStringLiteral("Reťaz záznamov je neporušená: každý záznam nadväzuje na predchádzajúci.");
inline const QString kChainEmpty = QStringLiteral("Denník je prázdny.");
inline const QString kChainTorn = QStringLiteral(
    "Posledný riadok denníka (riadok %1) je neúplný: jeho zápis bol prerušený, napríklad výpadkom prúdu. "
    "Žrebovanie, ktoré zapisoval, sa na obrazovke ako zaznamenané neukázalo.");
inline const QString kChainUnreadable =
    QStringLiteral("Riadok %1 denníka nie je platný záznam: bol zmenený, poškodený alebo jeho zápis bol prerušený.");
inline const QString kChainWrongNumber = QStringLiteral(
    "Záznam na riadku %1 nemá svoje poradové číslo: niektorý záznam bol vynechaný, pridaný alebo presunutý.");
// %1 the cut line, %2 the entry after it.
inline const QString kChainCut = QStringLiteral(
    "Zápis riadku %1 bol prerušený (napríklad výpadkom prúdu); záznam %2 ho odložil bokom a reťaz pokračuje. "
    "Nejde o zmenu denníka.");
inline const QString kChainBroken =
    QStringLiteral("Záznam %1 nenadväzuje na záznam %2: jeden z nich bol po zápise zmenený.");
// %1 the line, %2 one of the kEntry... texts below.
inline const QString kChainInvalidEntry = QStringLiteral(
    "Záznam na riadku %1 nie je platný, %2 Program ho ani nasledujúce záznamy nepoužil.");
inline const QString kEntryBadField = QStringLiteral("niektorý jeho údaj nemá tvar, aký mu zapisuje program.");
inline const QString kEntryBadLists = QStringLiteral("história predmetov v ňom nemá tvar, aký jej zapisuje program.");
inline const QString kEntryBadSubjects =
    QStringLiteral("jeho zoznam predmetov nezodpovedá počtu predmetov alebo ich poradiu.");
// %1 the subject as the entry gives it.
inline const QString kEntryBadSubject = QStringLiteral("uvádza predmet „%1“, program má predmety 1 až 10.");
// %1 the count as the entry gives it.
inline const QString kEntryBadCount = QStringLiteral("uvádza počet „%1“, ktorý nemôže byť.");
// %1 the number, %2 the subject's Roman numeral.
inline const QString kEntryBadNumber = QStringLiteral("číslo „%1“ predmetu %2. nie je z jeho rozsahu.");

inline const QString kReplayHolds = QStringLiteral("Denník sa dá prehrať, počet žrebovaní v ňom: %1.");
// %1 the entry, %2 one of the kReplay... texts below.
inline const QString kReplayFails = QStringLiteral("Záznam %1 nesedí: %2");
inline const QString kReplayBadLayout = QStringLiteral("uvádza neznáme rozloženie histórie alebo počet predmetov.");
inline const QString kReplayBadSubjects = QStringLiteral("zoznam predmetov nezodpovedá počtu predmetov.");
// %1 the subject's Roman numeral, %2 the number.
inline const QString kReplayBadNumber = QStringLiteral("číslo „%2“ predmetu %1. nie je z jeho rozsahu.");
inline const QString kReplayItemsDiffer =
    QStringLiteral("to, čo dostala história predmetu %1., nezodpovedá vyžrebovanému číslu.");
inline const QString kReplayOnlyFirst = QStringLiteral("takýto záznam môže byť iba prvý.");
// %1 the subject's Roman numeral, %2 the item.
inline const QString kReplayOpenDiffered = QStringLiteral(
    "pri otvorení mala história predmetu %1. na položke %2 iný obsah, ako zapísal denník – "
    "súbor bol medzičasom zmenený.");

// %1 the save entry, %2 its time.
inline const QString kFileExact = QStringLiteral("Súbor je presne ten, ktorý program uložil (záznam %1, %2).");
inline const QString kFileHistoryHolds = QStringLiteral(
    "História súboru zodpovedá denníku (záznam %1). Iné údaje súboru (názvy, rozsahy alebo otázky) "
    "sa od uloženia zmenili.");
inline const QString kFileHistoryHoldsUnsaved = QStringLiteral("História súboru zodpovedá denníku.");
// %1 the subject's Roman numeral, %2 the item, %3 the file's text, %4 the journal's.
inline const QString kFileHistoryDiffers = QStringLiteral(
    "História súboru nezodpovedá denníku: predmet %1., položka %2 – v súbore „%3“, podľa denníka „%4“.");
inline const QString kMissingItem = QStringLiteral("(nič)");
inline const QString kDrawsAfterSave = QStringLiteral(
    "Po poslednom uložení denník zaznamenal ďalšie žrebovania, ktoré súbor neobsahuje (počet: %1).");
inline const QString kStartsFromFile = QStringLiteral(
    "Denník začína otvorením súboru, ktorý denník nemal: história pred ním nie je overená.");
inline const QString kStartsFromBackup = QStringLiteral(
    "Denník začína obnovením generátora zo zálohy: história pred ním nie je overená.");
// %1 the entry, %2 the copy's moment.
inline const QString kRestoredFromCopy = QStringLiteral(
    "Záznam %1: generátor bol obnovený zo zálohy z %2; história ďalej vychádza z nej a záznam ju uvádza celú.");
// %1 the entry, %2 the path of the journal kept beside.
inline const QString kJournalSetAside = QStringLiteral(
    "Záznam %1: na mieste denníka bol iný denník; program ho ponechal vedľa ako „%2“.");
// %1 the journal before, %2 its last fingerprint.
inline const QString kContinues = QStringLiteral(
    "Denník nadväzuje na denník „%1“ s odtlačkom %2; históriu pred ním overí ten denník.");
// %1 the entry, %2 its SHA-256 grouped.
inline const QString kFingerprint = QStringLiteral("Odtlačok denníka (záznam %1): %2.");
inline const QString kProtocolFingerprint =
    QStringLiteral("Protokol o žrebovaní vytlačený so záznamom %1 má odtlačok %2.");
inline const QString kCompareFingerprint =
    QStringLiteral("Porovnajte ho s odtlačkom na podpísanom protokole o žrebovaní.");
// Checking a printed protocol's fingerprint (kvz --verify SÚBOR --fingerprint ODTLAČOK).
// %1 the fingerprint as typed.
inline const QString kFingerprintMalformed = QStringLiteral(
    "Odtlačok „%1“ nie je odtlačok protokolu: ten má 64 znakov 0–9 a a–f v skupinách po štyroch (XXXX-XXXX-…).");
// %1 the fingerprint grouped, %2 the entry, %3 its time, %4 the number of entries.
inline const QString kFingerprintFound = QStringLiteral(
    "Odtlačok %1 je stav denníka po zázname %2 z %4 (%3): protokol s týmto odtlačkom ukazoval denník "
    "presne taký, aký je v ňom až po tento záznam; žiadny z týchto záznamov nebol zmenený, vynechaný ani pridaný.");
// %1 what does not hold (a chain problem's text).
inline const QString kFingerprintChainAfter = QStringLiteral("Ďalej však denník neplatí: %1");
inline const QString kFingerprintNothingAfter = QStringLiteral("Po ňom sa do denníka nič nezapísalo.");
// %1 the number of entries after it, %2 what they were ("žrebovanie 3×, uloženie 1×").
inline const QString kFingerprintAfter = QStringLiteral("Po ňom denník zapísal ďalšie záznamy (%1): %2.");
// %1 the number of draws among them.
inline const QString kFingerprintDrawsAfter =
    QStringLiteral("Žrebovania po vytlačení protokolu (%1) v protokole s týmto odtlačkom nie sú.");
// %1 the fingerprint grouped.
inline const QString kFingerprintNotFound = QStringLiteral(
    "Odtlačok %1 nie je stavom tohto denníka: žiadny záznam s neporušenou reťazou od začiatku denníka ho nemá. "
    "Protokol s týmto odtlačkom nebol vytlačený z tohto denníka, alebo bol denník po jeho vytlačení zmenený.");
inline const QString kFingerprintResultFound = QStringLiteral("Výsledok: odtlačok protokolu je stavom denníka.");
inline const QString kFingerprintResultNotFound =
    QStringLiteral("Výsledok: odtlačok protokolu nie je stavom denníka.");
inline const QString kFingerprintButFileFails = QStringLiteral(
    "Súbor generátora však s denníkom nesúhlasí; prvé miesto, kde to neplatí, je uvedené vyššie.");
// What an entry was, in the list of entries after a fingerprint, by its kind.
inline const QString kKindNew = QStringLiteral("nový generátor");
inline const QString kKindOpen = QStringLiteral("otvorenie súboru");
inline const QString kKindRestored = QStringLiteral("obnovenie zo zálohy");
inline const QString kKindContinued = QStringLiteral("pokračovanie iného denníka");
inline const QString kKindStop = QStringLiteral("žrebovanie");
inline const QString kKindClear = QStringLiteral("vymazanie histórie (CLEAR)");
inline const QString kKindReset = QStringLiteral("RESET");
inline const QString kKindCycleEnd = QStringLiteral("zmena opakovania otázok");
inline const QString kKindQuestions = QStringLiteral("zoznam otázok");
inline const QString kKindSave = QStringLiteral("uloženie");
inline const QString kKindHeader = QStringLiteral("hlavička protokolu");
inline const QString kKindClassList = QStringLiteral("zoznam triedy");
inline const QString kKindClose = QStringLiteral("zatvorenie generátora");
inline const QString kKindCut = QStringLiteral("zápis prerušený výpadkom");
inline const QString kKindAside = QStringLiteral("odloženie iného denníka");
// %1 what, %2 how many times.
inline const QString kKindCount = QStringLiteral("%1 %2×");

inline const QString kVerifyHolds = QStringLiteral("Výsledok: všetko platí.");
inline const QString kVerifyFails =
    QStringLiteral("Výsledok: súbor a denník nesúhlasia; prvé miesto, kde to neplatí, je uvedené vyššie.");

// Opening a file. %1 the first place that does not hold; the journal's path.
inline const QString kOpenedNotMatching = QStringLiteral("Súbor nesúhlasí so svojím denníkom. %1");
inline const QString kOpenedJournalMissing =
    QStringLiteral("Denník súboru „%1“ chýba, hoci súbor bol uložený s denníkom.");
// The status bar after such an Open.
inline const QString kStatusNotMatching = QStringLiteral("Pozor: história súboru nesúhlasí s denníkom.");
inline const QString kStatusJournalMissing = QStringLiteral("Pozor: denník súboru chýba.");
// A journal that cannot be written; said once. %1 the journal's path.
inline const QString kNotWritten = QStringLiteral(
    "Denník žrebovania sa nedá zapísať do súboru „%1“. Žrebovať môžete ďalej: generátor je v zálohe "
    "a denník sa zapíše celý pri najbližšom uložení, ak to miesto dovolí.");

// Entries written nowhere yet wait in memory and in the copy for a restart.
// %1 the journal's path, %2 how many entries wait.
inline const QString kEntriesWaiting = QStringLiteral(
    "Denník „%1“ sa nedá zapísať. Záznamy, ktoré čakajú v pamäti a v zálohe (počet: %2), sa zapíšu, "
    "keď to disk dovolí.");
// Open or a restore found the last line cut off. %1 the journal's path, %2 the line.
inline const QString kCutLineRepaired = QStringLiteral(
    "Posledný riadok denníka „%1“ (riadok %2) bol neúplný: jeho zápis bol prerušený, napríklad výpadkom prúdu. "
    "Program ho ponechal na svojom mieste, pridal záznam, ktorý to hovorí, a denník pokračuje.");
// The place of a journal held another one. %1 the journal's path, %2 where the other one is now.
inline const QString kOtherJournalKept = QStringLiteral(
    "Na mieste denníka „%1“ bol iný denník, nie ten, ktorý toto okno zapisuje. Nič sa nestratilo: ten druhý "
    "zostal vedľa ako „%2“ a denník tohto generátora to zaznamenal.");
// Setting the other journal aside failed. %1 the journal's path.
inline const QString kOtherJournalInTheWay = QStringLiteral(
    "Na mieste denníka „%1“ je iný denník a nedá sa odložiť nabok. Denník tohto generátora ostáva v pamäti "
    "a v zálohe; uložte generátor pod iným menom.");

} // namespace kvz::journal_text
