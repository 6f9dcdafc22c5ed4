#pragma once

#include "results/question_list_parser.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

namespace kvz {

// Something in a question list worth a look before it is stored.
struct QuestionListFinding
{
    enum class Kind : std::uint8_t {
        NumberInsideLine,   // a number the stored form's rule splits at, inside a line
        LongQuestion,       // wording cut at the slot's 255 bytes
        NumberOrder,        // typed numbers that skip, repeat or go back
        TooManyQuestions,   // more than 500 questions
    };
    Kind kind = Kind::NumberInsideLine;
    int question = 0;   // the question it concerns in this reading, 1..500; 0 for none
    int line = 0;       // the line it concerns, counted from 1; 0 for the whole list
    QString text;       // one Slovak sentence
};

// The list read under one rule, with what is worth a look in that reading.
struct QuestionListReading
{
    QuestionStartRule rule = QuestionStartRule::LineStartOnly;
    ParsedQuestions parsed;
    QList<QuestionListFinding> findings;
};

// A question list read both ways: numbers only at the beginnings of lines (as a
// person reads the list) and the stored form's rule (numbers anywhere).
struct QuestionListReview
{
    QuestionListReading lineStart;
    QuestionListReading anywhere;

    // The two readings store different texts, some wording is cut, or there are
    // more than 500 questions: the list is shown before it is stored.
    bool needsLook() const;
};

QuestionListReview reviewQuestionList(const QList<QByteArray> &utf8Lines);

} // namespace kvz
