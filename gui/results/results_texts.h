#pragma once

#include "app/ui_texts.h"
#include "journal/candidate_texts.h"

#include <QString>

// Texts of the results window and the question editor, quoted once.
namespace kvz::results_text {

inline const QString kResultsTitle = QStringLiteral("Výsledky cyklu generovania");
// The line above the bands that names the candidate of the draw.
inline const QString kCandidateLine = candidate_text::kStudent + QStringLiteral(": %1");
inline const QString kEditorTitle = QStringLiteral("Znenie otázok");   // until a subject's name replaces it
inline const QString kConfirm = QStringLiteral("POTVRDIŤ ?!");
inline const QString kLoadFromFile = QStringLiteral("Načítať zo súboru…");
// The question list's open dialog (OpenDialog2): its own filter, then the documents read besides.
inline const QString kQuestionFileFilter =
    text::kQuestionListFilter + QStringLiteral("|Dokument Word (.docx)|*.docx|Dokument Writer (.odt)|*.odt");

// The preview of a question list before it is stored.
inline const QString kPreviewTitle = QStringLiteral("Kontrola zoznamu otázok");
inline const QString kPreviewTwoReadings =
    QStringLiteral("Zoznam sa dá rozdeliť na otázky dvoma spôsobmi. Ak otázku začína len číslo na začiatku riadku, "
                   "otázok je %1. Ak ju začína každé číslo s bodkou, dvojbodkou alebo zátvorkou, aj vnútri riadku "
                   "(napríklad „1. pol.“ alebo dátum „1. 9. 1939“), otázok je %2. "
                   "Skontrolujte zoznam a zvoľte, ako ho uložiť.");
inline const QString kPreviewOneReading =
    QStringLiteral("Počet otázok v zozname: %1. Niečo v ňom si zaslúži pozornosť: skontrolujte ho a zvoľte, ako ho uložiť.");
inline const QString kPreviewLineStartTab = QStringLiteral("Čísla na začiatku riadkov (otázok: %1)");
inline const QString kPreviewAnywhereTab = QStringLiteral("Čísla aj vnútri riadkov (otázok: %1)");
inline const QString kPreviewFindings = QStringLiteral("Na pozornosť");
inline const QString kPreviewMarked =
    QStringLiteral("Otázky, pri ktorých je niečo na pozornosť (počet: %1), sú nižšie podfarbené a pod každou je vysvetlenie.");
inline const QString kPreviewNoFindings = QStringLiteral("V tomto rozdelení nie je nič na pozornosť.");
inline const QString kPreviewQuestions = QStringLiteral("Otázky, ako sa uložia");
inline const QString kPreviewNoQuestions = QStringLiteral("V zozname nie je žiadne číslo otázky.");
inline const QString kStoreLineStart = QStringLiteral("Uložiť – čísla len na začiatku riadkov");
inline const QString kStoreAnywhere = QStringLiteral("Uložiť – čísla aj vnútri riadkov");
inline const QString kBackToEditor = QStringLiteral("Späť do editora");


// A subject's name between two blanks: the results band's caption and the editor's title.
inline QString paddedName(const QString &name)
{
    return QStringLiteral(" ") + name + QStringLiteral(" ");
}

} // namespace kvz::results_text
