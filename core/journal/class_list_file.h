#pragma once

#include "results/question_file_reader.h"

#include <QString>
#include <QStringList>

namespace kvz {

// A class list read from a file the way a question list is: text in UTF-8,
// UTF-16 with its mark or Windows-1250, or a Word or Writer document, one name
// a line. Binary content, text in no known encoding and lines that cannot be
// names are refused, so that no garbage shows as names.
struct ClassListFile
{
    QStringList names;
    QString problem;   // why it was not read, in the user's words; empty when it was

    bool loaded() const { return problem.isEmpty(); }
};

inline constexpr int kMaxClassListNames = 1000;
inline constexpr int kMaxClassListNameLength = 100;

// The names of a file's content as the question-list reader decoded it.
ClassListFile classListOf(const QuestionFile &file);
// Reads the class list at `path`; a refusal names the file.
ClassListFile readClassListFile(const QString &path);

} // namespace kvz
