#pragma once

#include <QString>

// Texts of the recovery of a generator that was not saved when the program ended.
namespace kvz::text {

// %1 the moment of the last write, %2 the generator's file name.
inline const QString kAskRestore = QStringLiteral(
    "Program sa naposledy neukončil riadne.\n\n"
    "Našiel sa neuložený generátor zo dňa %1\n(súbor %2).\n\n"
    "Chcete ho obnoviť?");
inline const QString kAskDropRecovery = QStringLiteral(
    "Neuložený generátor zo dňa %1\n(súbor %2)\nsa vymaže a jeho vyžrebované čísla budú nenávratne stratené.\n\n"
    "Naozaj ho chcete vymazať?");

// %1 the moment of the last write.
inline const QString kStatusRestoredMoment = QStringLiteral("Obnovené: %1");
inline const QString kStatusRestored = QStringLiteral(
    "Generátor bol obnovený po neočakávanom ukončení a zatiaľ nie je uložený - uložte ho!");

// %1 the recovery file, %2 the reason, %3 where it was put aside.
inline const QString kRecoveryRefused = QStringLiteral(
    "Súbor na obnovenie neuloženého generátora je poškodený a nedá sa použiť:\n%1\n\n"
    "Príčina: %2\n\nNič sa z neho nenačítalo. Súbor sa odložil ako:\n%3");

// %1 the reason.
inline const QString kStatusRecoveryFailed = QStringLiteral(
    "Pozor: záložnú kópiu generátora sa nepodarilo zapísať (%1). Generátor priebežne ukladajte!");

// Reasons of a recovery file that cannot be used.
inline const QString kReasonNoNote = QStringLiteral("chýba alebo je nečitateľný sprievodný záznam o zápise.");
// %1 the file's size, %2 the size of one record, both in bytes.
inline const QString kReasonWrongSize = QStringLiteral(
    "súbor má %1 bajtov namiesto jedného záznamu generátora s %2 bajtmi.");
inline const QString kReasonChecksum = QStringLiteral(
    "obsah súboru sa nezhoduje s kontrolným súčtom zapísaným pri záložnom zápise.");
// %1 the subject's Roman numeral.
inline const QString kReasonHistoryTooLong = QStringLiteral(
    "história predmetu %1. je dlhšia, ako súbor generátora dokáže uchovať");

} // namespace kvz::text
