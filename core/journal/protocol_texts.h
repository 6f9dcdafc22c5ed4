#pragma once

#include <QString>

// The texts of the exam protocol, quoted once.
namespace kvz::protocol_text {

inline const QString kCommand = QStringLiteral("Protokol o žrebovaní…");
inline const QString kTitle = QStringLiteral("Protokol o žrebovaní skúšobných otázok");

// The header's fields, as the form and the paper name them.
inline const QString kSchool = QStringLiteral("Škola");
inline const QString kExam = QStringLiteral("Skúška");
inline const QString kClass = QStringLiteral("Trieda");
inline const QString kDate = QStringLiteral("Dátum");
inline const QString kChair = QStringLiteral("Predseda komisie");
inline const QString kMembers = QStringLiteral("Členovia komisie");
inline const QString kMembersHint = QStringLiteral("(jeden člen na riadok)");

// The table's columns.
inline const QString kColumnTime = QStringLiteral("Čas");
inline const QString kColumnCandidate = QStringLiteral("Študent");
inline const QString kColumnSubject = QStringLiteral("Predmet");
inline const QString kColumnNumber = QStringLiteral("Číslo");
inline const QString kColumnQuestion = QStringLiteral("Znenie otázky");

// Events told in words. %1 a subject's Roman numeral and name.
inline const QString kNewCycle = QStringLiteral("Predmet %1 začína nový cyklus otázok.");
inline const QString kFirstCycle = QStringLiteral("Začiatok žrebovania: všetky otázky sú k dispozícii.");
// After an Open or a restore. %1 the subject, %2 numbers used in its cycle, %3 its range's size.
inline const QString kCycleGoesOn = QStringLiteral("Predmet %1 pokračuje v cykle otázok: použitých %2 z %3 otázok.");
inline const QString kCycleEndBySwitch =
    QStringLiteral("Zmenilo sa nastavenie opakovania otázok: všetky predmety začínajú nový cyklus.");
inline const QString kCleared = QStringLiteral("História žrebovania bola vymazaná (CLEAR).");
inline const QString kNewGenerator = QStringLiteral("Nový generátor.");
// %1 the file's name.
inline const QString kOpened = QStringLiteral("Otvorený súbor „%1“.");
inline const QString kSaved = QStringLiteral("Uložené do súboru „%1“.");
inline const QString kRestored = QStringLiteral("Generátor obnovený zo zálohy.");
// %1 the copy's moment.
inline const QString kRestoredFrom = QStringLiteral("Generátor obnovený zo zálohy z %1.");
inline const QString kClosedSaved = QStringLiteral("Generátor zatvorený.");
inline const QString kClosedUnsaved =
    QStringLiteral("Generátor zatvorený bez uloženia.");
inline const QString kCutLine =
    QStringLiteral("Zápis jedného záznamu denníka bol prerušený (napríklad výpadkom prúdu).");
inline const QString kContinued = QStringLiteral("Pokračovanie denníka „%1“.");
// %1 the name the other journal was kept under.
inline const QString kAsideJournal =
    QStringLiteral("Na mieste denníka bol iný denník; program ho ponechal vedľa ako „%1“.");
inline const QString kNotRecorded = QStringLiteral("(rovnaké číslo ako naposledy, nezaznamenané)");
inline const QString kNoDraws = QStringLiteral("Zatiaľ sa nežrebovalo.");

// The last page. %1 the number of draws.
inline const QString kDrawCount = QStringLiteral("Počet žrebovaní: %1.");
inline const QString kFingerprintLabel = QStringLiteral("Odtlačok denníka (SHA-256 posledného záznamu):");
inline const QString kFingerprintHint = QStringLiteral(
    "Overenie protokolu so súborom: kvz --verify SÚBOR.kvz --fingerprint ODTLAČOK (odtlačok uvedený vyššie) "
    "povie, či je tento protokol stavom denníka súboru a čo sa zapísalo po ňom.");
inline const QString kSignatureChair = QStringLiteral("Predseda komisie");
inline const QString kSignatureMember = QStringLiteral("Člen komisie");
inline const QString kSignature = QStringLiteral("podpis");
// %1 page, %2 pages.
inline const QString kPageNumber = QStringLiteral("strana %1 z %2");
inline const QString kWarningLabel = QStringLiteral("Upozornenie: ");
inline const QString kFileLabel = QStringLiteral("Súbor generátora: ");
// %1 the journal entry the fingerprint is of.
inline const QString kEntryLabel = QStringLiteral("záznam %1");

// The form that asks for the header.
inline const QString kFormTitle = QStringLiteral("Protokol o žrebovaní");
inline const QString kFormPrint = QStringLiteral("Tlačiť…");
inline const QString kFormPdf = QStringLiteral("Uložiť PDF…");
inline const QString kFormCancel = QStringLiteral("Zrušiť");
inline const QString kPdfFilter = QStringLiteral("Dokument PDF (*.pdf)");

} // namespace kvz::protocol_text
