#pragma once

namespace kvz {

inline constexpr int kSubjects = 10;             // subjects I..X, numbered 1..10 in every interface
inline constexpr int kQuestions = 500;           // question numbers and used-number slots 1..500
inline constexpr int kQuestionRows = 40;         // rows of the question-text table; 1..10 belong to subjects
inline constexpr int kQuestionTextCapacity = 255; // bytes of one stored question text
inline constexpr int kMinQuestionNumber = 1;
inline constexpr int kMaxQuestionNumber = 500;

// A question-text slot holding exactly this text has no question text.
inline constexpr char kNoQuestionText[] = "w";

} // namespace kvz
