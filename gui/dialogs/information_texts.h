#pragma once

#include <QString>

// The manual documents and where the program looks for them.
namespace kvz::dialog_text {

inline const QString kManualPdf = QStringLiteral("KVZ_Manual.pdf");
inline const QString kManualChm = QStringLiteral("KVZ_Manual.chm");
inline const QString kHelpFolder = QStringLiteral("help");

// %1 the document, %2 the folders searched, one a line.
inline const QString kDocumentNotFound = QStringLiteral(
    "Dokument „%1“ sa nenašiel.\n\nProgram ho hľadal v týchto priečinkoch:\n%2");
// %1 the document's full path.
inline const QString kDocumentNotOpened = QStringLiteral(
    "Dokument „%1“ sa nepodarilo otvoriť.\n\nV systéme nie je nastavený program, ktorý tento druh súborov otvára.");

} // namespace kvz::dialog_text
