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
inline const QString kTextFilter = QStringLiteral("Textový súbor (*.txt);;Všetky súbory (*)");
// %1 the file's path.
inline const QString kNotRead = QStringLiteral("Súbor „%1“ sa nepodarilo prečítať. Zvoľte iný súbor.");
inline const QString kUse = QStringLiteral("Použiť");
inline const QString kCancel = QStringLiteral("Zrušiť");
// The results window's title with a candidate: %1 the title, %2 the candidate.
inline const QString kResultsTitle = QStringLiteral("%1 – %2");

} // namespace kvz::candidate_text
