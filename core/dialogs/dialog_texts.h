#pragma once

#include <QString>
#include <QStringList>

// Every text of the contact, terms and about windows, quoted once.
namespace kvz::dialog_text {

// Captions
inline const QString kContactCaption = QStringLiteral("Kontakt");
inline const QString kTermsCaption = QStringLiteral("Autorské práva");
inline const QString kAboutCaption = QStringLiteral("O Zelmaro KVZ");
inline const QString kOk = QStringLiteral("OK");

// Contact window
inline const QString kProgram = QStringLiteral("Program:");
inline const QString kProgramName = QStringLiteral("Zelmaro - KVZ");
inline const QString kMaker = QStringLiteral("Tarvelon");
inline const QString kVersion = QStringLiteral("Verzia:");
inline const QString kHolderCaption = QStringLiteral("Autor:");
inline const QString kRightsSign = QStringLiteral("©");
inline const QString kRegistrationPrefix = QStringLiteral("IČO:  ");
inline const QString kTaxPrefix = QStringLiteral("DIČ:  ");
inline const QString kPhonePrefix = QStringLiteral("tel.: ");

// Mail link. No blank after "mailto:": it would become part of the address.
inline const QString kMailtoPrefix = QStringLiteral("mailto:");
inline const QString kMailSubject = QStringLiteral("?subject=Tarvelon Software");
inline const QString kMailLinkDescription = QStringLiteral("Napísať e-mail autorovi programu");

// Names that assistive technology reads for the memos and pictures
inline const QString kTermsMemoName = QStringLiteral("Autorské práva a podmienky používania");
inline const QString kAboutMemoName = QStringLiteral("Popis programu");
inline const QString kLogoPictureName = QStringLiteral("Logo programu");
inline const QString kEnvelopePictureName = QStringLiteral("Obálka");
inline const QString kSlipPictureName = QStringLiteral("Papierik s otázkou");

// About window, line by line.
inline const QStringList kAboutLines = {
    QStringLiteral("     Program Zelmaro KVZ slúži na "),
    QStringLiteral("generovanie skúšobných otázok pre "),
    QStringLiteral("potreby rozličných organizácií a komisií "),
    QStringLiteral("ako sú testy, skúšky, maturity, štátne "),
    QStringLiteral("skúšky a rôzne skúšobné komisie. "),
    QStringLiteral("     Program je možné využiť všade tam, "),
    QStringLiteral("kde je potrebné zabezpečiť nezávislý "),
    QStringLiteral("výber čísiel, ktoré reprezentujú čísla "),
    QStringLiteral("skúšobných otázok, bez možnosti "),
    QStringLiteral("ovplyvňovania ľudským faktorom. "),
    QStringLiteral("     Program nahrádza klasický "),
    QStringLiteral("papierikový spôsob výberu otázok z "),
    QStringLiteral("\"klobúka\" a umožňuje tvorbu archívu "),
    QStringLiteral("generovaných otázok."),
};

// Where the backups are, as the terms of use name it for a user of Linux.
inline const QString kBackupFolderShown = QStringLiteral("~/.local/share/Tarvelon/zelmaro-kvz");

// "mailto:" + the contact address + "?subject=Tarvelon Software"
QString mailLink();

// The terms window's text: title, rights notice with the holder's contact
// data, and the terms of use, one entry per line.
QStringList termsLines();

} // namespace kvz::dialog_text
