#pragma once

#include <QString>

// What the question editor says about a file it cannot load, quoted once. %1 is
// the file's name.
namespace kvz::question_file_text {

inline const QString kNotAFile =
    QStringLiteral("„%1“ nie je súbor, ktorý sa dá načítať. Zvoľte súbor so zoznamom otázok.");
inline const QString kCannotRead =
    QStringLiteral("Súbor „%1“ sa nedá prečítať. Skontrolujte, či existuje a či ho smiete čítať.");
inline const QString kTooLarge =
    QStringLiteral("Súbor „%1“ je príliš veľký na zoznam otázok. Zvoľte súbor so zoznamom otázok.");
inline const QString kNotText =
    QStringLiteral("Súbor „%1“ nie je text ani dokument Word (.docx) či Writer (.odt). "
                   "Zvoľte súbor so zoznamom otázok.");
inline const QString kUnknownEncoding =
    QStringLiteral("Text súboru „%1“ nie je v kódovaní UTF-8, UTF-16 ani Windows-1250. Otvorte ho v programe, "
                   "v ktorom ste ho písali, uložte ho ako text v kódovaní UTF-8 a načítajte ho znova.");
inline const QString kDamagedDocument =
    QStringLiteral("Dokument „%1“ sa nedá prečítať: je poškodený alebo to nie je dokument Word (.docx) "
                   "ani Writer (.odt).");
inline const QString kDocumentsUnsupported =
    QStringLiteral("Dokumenty Word a Writer táto verzia programu nečíta. Uložte zoznam otázok ako text (.txt) "
                   "a načítajte ho znova.");
inline const QString kEmpty = QStringLiteral("Súbor „%1“ neobsahuje žiadny text.");

// Said in the preview of a list loaded from a document; %1 is the number of paragraphs.
inline const QString kNumberedParagraphs =
    QStringLiteral("Počet odsekov, ktoré dokument čísluje automaticky: %1. Tieto čísla nie sú súčasťou textu; "
                   "program ich očísloval po poradí (1., 2., 3. …). Skontrolujte, či čísla sedia s vaším zoznamom.");

} // namespace kvz::question_file_text
