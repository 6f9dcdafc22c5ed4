#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace kvz {

// Where a question number may stand for a question to begin there.
enum class QuestionStartRule {
    // Anywhere in a line: the stored form's own rule, which also splits at
    // ordinals and dates inside a question ("1. pol. 20. stor.").
    AnywhereInLine,
    // Only at the beginning of a line, after blanks (spaces, tabs, no-break
    // spaces): the numbered list as a person reads it.
    LineStartOnly,
};

// A place in the list: line index (0-based) and byte offset in that line's UTF-8.
struct ListPlace
{
    int line = 0;
    int column = 0;
    bool operator==(const ListPlace &) const = default;
};

// A question number as it stood in the list.
struct QuestionStart
{
    ListPlace place;      // where its first digit stands
    int typedNumber = 0;  // the digits as typed, 0..999
};

// A question whose wording did not fit its slot.
struct QuestionCut
{
    int question = 0;     // 1..500
    ListPlace place;      // the first byte that was not stored
};

// The questions read from a numbered list typed into the question editor.
struct ParsedQuestions
{
    // Stored texts of questions 1..N in order (texts[0] is question 1), at most 500.
    // Each is the question's order number, a colon and its wording, at most 255 bytes,
    // never ending inside a UTF-8 character.
    QList<QByteArray> texts;
    // Question numbers met in the list. Reading stops after the 501st, so 501 means
    // "more than 500"; only the first 500 questions are kept.
    int found = 0;
    // Every question number met, in order (at most 501).
    QList<QuestionStart> starts;
    // Every kept question that lost part of its wording, in question order.
    QList<QuestionCut> cuts;

    bool exceedsLimit() const;
};

// Reads the editor's lines (UTF-8, without their line ends) byte by byte:
//
// - A question begins at one to three digits followed by ")", ":" or ".", where
//   that separator is not the last byte of its line; with LineStartOnly, only
//   where nothing but blanks stands before the digits in their line. Questions are renumbered by
//   their order: question N starts as "N:" and the digits and separator typed are
//   not kept. Bytes before the first question are dropped.
// - Every other byte is appended to the current question; the lines of a question
//   run together without anything between them. A text takes no more bytes once
//   it holds 255; a character cut by that limit is dropped whole.
// - A byte counter, set to the length of "N:" when question N begins and raised by
//   every byte read, limits how much of a question is read: the byte that finds it
//   at 257 restarts it at 0, is dropped with the rest of its line, and from then on
//   nothing is appended until the next question begins. While skipping, the counter
//   keeps counting, so every 258th byte drops the rest of its line again.
ParsedQuestions parseQuestionList(const QList<QByteArray> &utf8Lines,
                                  QuestionStartRule rule = QuestionStartRule::AnywhereInLine);

// Length of the blanks (spaces, tabs, no-break spaces) that begin `line`.
qsizetype leadingBlankLength(QByteArrayView line);

} // namespace kvz
