#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace kvz {

struct GeneratorState;
struct ParsedQuestions;

// The lines of the question editor's text, as UTF-8 without their line ends: none
// for an empty text, otherwise the text split at every "\n" (a "\r" before it is
// part of the line end).
QList<QByteArray> questionListLines(QStringView editorText);

// Confirms the question list of subject k (1..10): parses the lines and only then
// writes row k of OTAZKYX and KON[k]. Slots 1..N get the N question texts (at most
// 500), the other slots "w", and KON[k] := N. No lines at all clear the whole row and
// set KON[k] to 0. Returns the text for subject k's to edit: "10" for no lines,
// otherwise the number of questions, "500" when there were more than 500.
QString applyQuestionList(GeneratorState &state, int k, const QList<QByteArray> &utf8Lines);

// Stores questions already parsed as row k's texts (slots 1..N, "w" after them)
// and KON[k] := N. Returns the text for subject k's to edit: N.
QString storeParsedQuestions(GeneratorState &state, int k, const ParsedQuestions &parsed);

// The lines the question editor shows for subject k: every slot of row k that is
// not "w", in question order.
QStringList questionEditorLines(const GeneratorState &state, int k);

} // namespace kvz
