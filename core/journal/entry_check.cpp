/*
 * Checks that a journal entry's fields have the types and values its kind needs, returning the
 * user-facing reason for the first problem found, or an empty string. entryFieldsProblem() picks
 * the check by kind. A STOP entry is checked field by field, and each subject in its list must sit
 * at its own place and, when active, hold a number drawn inside its range.
 */
#include "journal/entry_check.h"

#include "app/ui_texts.h"
#include "journal/journal_texts.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace kvz {

namespace {

namespace f = journal_field;
namespace tx = journal_text;

// JSON numbers are doubles, so a whole number is finite with no fraction: 3.0 passes, 3.5 and NaN
// fail.
bool isWhole(const QJsonValue &value, double least, double most)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    return std::isfinite(d) && d == std::floor(d) && d >= least && d <= most;
}

bool isHash(const QJsonValue &value)
{
    const QString text = value.toString();
    // Exactly 64 characters, each a digit or a lowercase a..f; uppercase hex is refused.
    if (!value.isString() || text.size() != 64)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() || (c >= u'a' && c <= u'f'); });
}

bool isTextList(const QJsonValue &value)
{
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    return std::all_of(array.begin(), array.end(), [](const QJsonValue &item) { return item.isString(); });
}

// Absent, or of the type given.
bool isTextOrAbsent(const QJsonObject &object, const QString &key)
{
    return !object.contains(key) || object.value(key).isString();
}

QString listsProblem(const QJsonValue &value)
{
    // At most one list per subject; an empty array passes.
    if (!value.isArray() || value.toArray().size() > kSubjects)
        return tx::kEntryBadLists;
    for (const QJsonValue &list : value.toArray()) {
        if (!isTextList(list))
            return tx::kEntryBadLists;
    }
    return {};
}

// A number the subject drew: a whole number inside its range, which lies in 1..500.
bool numberInRange(const QJsonObject &subject)
{
    bool ok = false, okFrom = false, okTo = false;
    const QString number = subject.value(f::kDrawn).toString();
    const int n = number.toInt(&ok);
    const int from = subject.value(f::kRangeFrom).toString().trimmed().toInt(&okFrom);
    const int to = subject.value(f::kRangeTo).toString().trimmed().toInt(&okTo);
    // The drawn text must read back identical, so "07" or "+7" fail, while the range ends may have
    // blanks around them; from "1", to "20" accepts "7" and refuses "21".
    return ok && okFrom && okTo && QString::number(n) == number && from >= kMinQuestionNumber
           && to <= kMaxQuestionNumber && n >= from && n <= to;
}

QString stopSubjectProblem(const QJsonValue &value, int place)
{
    if (!value.isObject())
        return tx::kEntryBadSubjects;
    const QJsonObject s = value.toObject();
    const QJsonValue k = s.value(f::kSubject);
    if (!isWhole(k, 1, kSubjects))
        return tx::kEntryBadSubject.arg(k.isDouble() ? QString::number(k.toDouble()) : k.toString());
    // Subjects must come in order: the i-th element must name subject i.
    if (k.toInt() != place)
        return tx::kEntryBadSubjects;
    // Every field is required with its type except joined, which must be a bool only when present.
    if (!s.value(f::kName).isString() || !s.value(f::kRangeFrom).isString() || !s.value(f::kRangeTo).isString()
        || !s.value(f::kActive).isBool() || !s.value(f::kDrawn).isString() || !s.value(f::kQuestion).isString()
        || !isTextList(s.value(f::kItems)) || (s.contains(f::kJoined) && !s.value(f::kJoined).isBool()))
        return tx::kEntryBadField;
    if (s.value(f::kActive).toBool() && !numberInRange(s))
        return tx::kEntryBadNumber.arg(s.value(f::kDrawn).toString(), text::romanNumeral(place));
    // An inactive subject drew nothing, so any drawn text is wrong.
    if (!s.value(f::kActive).toBool() && !s.value(f::kDrawn).toString().isEmpty())
        return tx::kEntryBadNumber.arg(s.value(f::kDrawn).toString(), text::romanNumeral(place));
    return {};
}

QString stopProblem(const QJsonObject &fields)
{
    const QString layout = fields.value(f::kLayout).toString();
    if (layout != u"A" && layout != u"B" && layout != u"C")
        return tx::kEntryBadField;
    const QJsonValue count = fields.value(f::kCount);
    if (!isWhole(count, 1, kSubjects))
        return tx::kEntryBadCount.arg(count.isDouble() ? QString::number(count.toDouble()) : count.toString());
    // Passes may run up to 9e15, below 2^53, so every allowed value is held exactly as a double.
    if (!isWhole(fields.value(f::kPasses), 0, 9e15) || !fields.value(f::kCandidate).isString())
        return tx::kEntryBadField;
    const QJsonValue subjects = fields.value(f::kSubjectsField);
    // Count was already checked as whole in 1..kSubjects, so toInt() gives exactly the number of
    // subjects required.
    if (!subjects.isArray() || subjects.toArray().size() != count.toInt())
        return tx::kEntryBadSubjects;
    const QJsonArray array = subjects.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString problem = stopSubjectProblem(array.at(i), int(i + 1));
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

QString questionsProblem(const QJsonObject &fields)
{
    const QJsonValue k = fields.value(f::kSubject);
    if (!isWhole(k, 1, kSubjects))
        return tx::kEntryBadSubject.arg(k.isDouble() ? QString::number(k.toDouble()) : k.toString());
    const QJsonValue count = fields.value(f::kCount);
    // Unlike a STOP entry, a count of 0 is allowed here.
    if (!isWhole(count, 0, kMaxQuestionNumber))
        return tx::kEntryBadCount.arg(count.isDouble() ? QString::number(count.toDouble()) : count.toString());
    return isHash(fields.value(f::kTextsHash)) ? QString() : tx::kEntryBadField;
}

QString headerProblem(const QJsonObject &fields)
{
    // Header texts and the members list are optional, but each must have its type when present.
    for (const char *key : {"school", "exam", "class", "date", "chair"}) {
        if (!isTextOrAbsent(fields, QLatin1String(key)))
            return tx::kEntryBadField;
    }
    const QString members = QStringLiteral("members");
    return !fields.contains(members) || isTextList(fields.value(members)) ? QString() : tx::kEntryBadField;
}

} // namespace

QString entryFieldsProblem(const JournalEntry &entry)
{
    const QJsonObject &fields = entry.fields;
    const QString &kind = entry.kind;
    if (kind == journal_kind::kStop)
        return stopProblem(fields);
    // These kinds share optional text fields; lists is required, because a missing value is not an
    // array and listsProblem() refuses it.
    if (kind == journal_kind::kOpen || kind == journal_kind::kRestored || kind == journal_kind::kContinued) {
        if (!isTextOrAbsent(fields, f::kFile) || !isTextOrAbsent(fields, f::kFrom)
            || !isTextOrAbsent(fields, f::kWarning) || !isTextOrAbsent(fields, f::kFromHash))
            return tx::kEntryBadField;
        return listsProblem(fields.value(f::kLists));
    }
    if (kind == journal_kind::kQuestions)
        return questionsProblem(fields);
    if (kind == journal_kind::kSave)
        return fields.value(f::kFile).isString() && isHash(fields.value(f::kFileHash)) ? QString() : tx::kEntryBadField;
    if (kind == journal_kind::kCycleEnd) {
        // A missing repetition reads as empty text and is refused like any value other than the
        // two named.
        const QString repetition = fields.value(f::kRepetition).toString();
        return repetition == u"allowed" || repetition == u"forbidden" ? QString() : tx::kEntryBadField;
    }
    if (kind == journal_kind::kHeader)
        return headerProblem(fields);
    return {};   // New, CLEAR, RESET and kinds of later versions carry nothing read here
}

} // namespace kvz
