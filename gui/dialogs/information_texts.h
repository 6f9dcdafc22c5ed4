#pragma once

#include <QString>

// The manual documents and where the program looks for them.
namespace kvz::dialog_text {

inline const QString kManualPdf = QStringLiteral("KVZ_Manual.pdf");
inline const QString kManualChm = QStringLiteral("KVZ_Manual.chm");
inline const QString kHelpFolder = QStringLiteral("help");

// %1 the document, %2 the folders searched, one a line.
inline const QString kDocumentNotFound = QStringLiteral(
    "Dokument „%1“ sa nenašiel.\n\nProgram ho hľadal v týchto priečinkoch:\n%2\n\n"
    "Ak ste program nainštalovali z balíka, nainštalujte ho znova; manuál je jeho súčasťou.");
// %1 the document's full path.
inline const QString kDocumentNotOpened = QStringLiteral(
    "Dokument „%1“ sa nepodarilo otvoriť.\n\n"
    "V systéme nie je nastavený program, ktorý tento druh súborov otvára. "
    "Nainštalujte si prehliadač tohto druhu dokumentov, napríklad prehliadač PDF, a skúste to znova.");
// "Manuál CHM" where no such manual is installed (every system but Windows).
inline const QString kNoChmManual = QStringLiteral(
    "Manuál vo formáte CHM sa dá čítať iba v systéme Windows, preto sa k programu v tomto systéme nedodáva.\n\n"
    "Ten istý manuál otvoríte položkou „Manuál PDF“ v ponuke „O programe – Návod“.");

} // namespace kvz::dialog_text
