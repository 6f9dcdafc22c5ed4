#pragma once

#include <QString>

// Texts of the results window and the question editor, quoted once.
namespace kvz::results_text {

inline const QString kResultsTitle = QStringLiteral("Výsledky cyklu generovania");
inline const QString kEditorTitle = QStringLiteral("Znenie otázok");   // until a subject's name replaces it
inline const QString kConfirm = QStringLiteral("POTVRDIŤ ?!");

// A subject's name between two blanks: the results band's caption and the editor's title.
inline QString paddedName(const QString &name)
{
    return QStringLiteral(" ") + name + QStringLiteral(" ");
}

} // namespace kvz::results_text
