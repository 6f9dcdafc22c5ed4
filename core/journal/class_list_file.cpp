/*
 * Turns what the question-file reader decoded into a class list or a refusal in the user's words.
 * classListOf() first maps the reader's problem to a reason, then checks the length of every raw
 * line, then counts the names; a refusal always leaves the names empty. readClassListFile() wraps
 * a refusal in a message that names the file.
 */
#include "journal/class_list_file.h"

#include "journal/candidate_list.h"
#include "journal/candidate_texts.h"

#include <QDir>

namespace kvz {

namespace {

namespace tx = candidate_text;
using Problem = QuestionFile::Problem;

QString fileProblemReason(const QuestionFile &file)
{
    switch (file.problem) {
    case Problem::None:
        return {};
    case Problem::NotAFile:
    case Problem::CannotRead:
        return file.fileReason;
    case Problem::TooLarge:
        // A reader's own reason for the size is kept; without one, the document's text is the part
        // reported as too large.
        return file.fileReason.isEmpty() ? tx::kReasonDocumentTooLarge : file.fileReason;
    case Problem::NotText:
        return tx::kReasonNotText;
    case Problem::UnknownEncoding:
        return tx::kReasonUnknownEncoding;
    case Problem::DamagedDocument:
        return tx::kReasonDamagedDocument;
    case Problem::DocumentsUnsupported:
        return tx::kReasonDocumentsUnsupported;
    case Problem::Empty:
        return tx::kReasonEmpty;
    }
    // Reached only for a problem value outside the cases above, which then counts as read.
    return {};
}

} // namespace

ClassListFile classListOf(const QuestionFile &file)
{
    ClassListFile list;
    list.problem = fileProblemReason(file);
    if (!list.problem.isEmpty())
        return list;
    const QStringList lines = file.text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().size() > kMaxClassListNameLength) {
            list.problem = tx::kReasonNameTooLong.arg(i + 1).arg(kMaxClassListNameLength);
            return list;
        }
    }
    list.names = classListNames(file.text);
    if (list.names.isEmpty())
        list.problem = tx::kReasonEmpty;
    else if (list.names.size() > kMaxClassListNames)
        list.problem = tx::kReasonTooManyNames.arg(kMaxClassListNames);
    if (!list.problem.isEmpty())
        list.names.clear();
    return list;
}

ClassListFile readClassListFile(const QString &path)
{
    ClassListFile list = classListOf(readQuestionFile(path, FileKind::ClassList));
    if (!list.loaded())
        list.problem = tx::kNotRead.arg(QDir::toNativeSeparators(path), list.problem);
    return list;
}

} // namespace kvz
