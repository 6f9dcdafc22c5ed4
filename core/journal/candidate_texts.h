#pragma once

#include <QString>

// The texts of the candidates: the field in the generation panel and the class list.
namespace kvz::candidate_text {

inline const QString kStudent = QStringLiteral("Študent");
inline const QString kClassListButton = QStringLiteral("Zoznam triedy…");
inline const QString kClassListTitle = QStringLiteral("Zoznam triedy");
inline const QString kClassListHint = QStringLiteral(
    "Vložte mená študentov v poradí, v akom prídu k žrebovaniu, jedno meno na riadok, alebo ich načítajte "
    "zo súboru. Po každom stlačení STOP sa do poľa „Študent“ dostane ďalšie meno.");
inline const QString kLoadFromFile = QStringLiteral("Načítať zo súboru…");
inline const QString kClassListFilter = QStringLiteral(
    "Textový súbor (.txt)|*.txt|Dokument Word (.docx)|*.docx|Dokument Writer (.odt)|*.odt|Všetky súbory|*.*");

// A class list file that is not read; the list in the form stays as it was.
// %1 the file's path, %2 one of the reasons below or why the file could not be read.
inline const QString kNotRead = QStringLiteral(
    "Zoznam triedy sa zo súboru „%1“ nenačítal: %2\n\nZoznam vo formulári zostal taký, aký bol.");
inline const QString kReasonNotText = QStringLiteral(
    "obsah súboru nie je text ani dokument Word (.docx) či Writer (.odt).");
inline const QString kReasonUnknownEncoding = QStringLiteral(
    "text nie je v kódovaní UTF-8, UTF-16 ani Windows-1250. Uložte ho ako text v kódovaní UTF-8.");
inline const QString kReasonDamagedDocument = QStringLiteral(
    "dokument je poškodený alebo to nie je dokument Word (.docx) ani Writer (.odt).");
inline const QString kReasonDocumentsUnsupported = QStringLiteral(
    "dokumenty Word a Writer táto verzia programu nečíta. Uložte zoznam ako text (.txt).");
inline const QString kReasonDocumentTooLarge = QStringLiteral("text dokumentu je príliš veľký na zoznam triedy.");
inline const QString kReasonEmpty = QStringLiteral("súbor neobsahuje žiadne meno.");
// %1 the most names a list may have.
inline const QString kReasonTooManyNames = QStringLiteral(
    "súbor má viac riadkov s menami, ako môže mať zoznam triedy (najviac %1).");
// %1 the line, %2 the most characters a name may have.
inline const QString kReasonNameTooLong = QStringLiteral(
    "riadok %1 je príliš dlhý na meno (viac ako %2 znakov); súbor asi nie je zoznam mien.");
inline const QString kUse = QStringLiteral("Použiť");
inline const QString kCancel = QStringLiteral("Zrušiť");
// The results window's title with a candidate: %1 the title, %2 the candidate.
inline const QString kResultsTitle = QStringLiteral("%1 – %2");

} // namespace kvz::candidate_text
