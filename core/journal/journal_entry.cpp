/*
 * Writes and reads single journal lines and the values around them: line hashes, time text, and
 * history lists as JSON. makeEntryLine always puts n, time, kind and prev first. parseEntryLine
 * and entriesOf read lines back and keep each line's bytes as stored, so that entryHash of a
 * stored line can be compared with the next entry's prev.
 */
#include "journal/journal_entry.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace kvz {

QString journalPathFor(const QString &generatorFile)
{
    return generatorFile + QStringLiteral(".dennik");
}

QByteArray entryHash(QByteArrayView line)
{
    return QCryptographicHash::hash(line, QCryptographicHash::Sha256).toHex();
}

QString journalTimeText(const QDateTime &moment)
{
    const QDateTime local = moment.toLocalTime();
    // Written with the offset itself, so that the text says when it was in any zone.
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

QByteArray makeEntryLine(int number, const QDateTime &time, const QString &kind, const QByteArray &previous,
                         const QJsonObject &fields)
{
    Q_ASSERT(!fields.contains(journal_field::kNumber) && !fields.contains(journal_field::kTime)
             && !fields.contains(journal_field::kKind) && !fields.contains(journal_field::kPrevious));
    QByteArray line = QByteArrayLiteral("{\"n\":") + QByteArray::number(number);
    // Wrapping the string in a one-element array and cutting the brackets leaves a correctly
    // escaped, quoted JSON string, for example "stop".
    line += ",\"time\":" + QJsonDocument(QJsonArray{journalTimeText(time)}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    line += ",\"kind\":" + QJsonDocument(QJsonArray{kind}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    // The hash goes in unescaped, so it must be plain hex.
    line += ",\"prev\":\"" + previous + '"';
    if (!fields.isEmpty())
        line += ',' + QJsonDocument(fields).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    line += '}';
    return line;
}

std::optional<JournalEntry> parseEntryLine(QByteArrayView line)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue number = object.value(journal_field::kNumber);
    const QJsonValue time = object.value(journal_field::kTime);
    const QJsonValue kind = object.value(journal_field::kKind);
    const QJsonValue previous = object.value(journal_field::kPrevious);
    // n must be a JSON number and the other three must be strings; anything else makes the line no
    // entry.
    if (!number.isDouble() || !time.isString() || !kind.isString() || !previous.isString())
        return std::nullopt;
    JournalEntry entry;
    entry.number = number.toInt();
    entry.time = QDateTime::fromString(time.toString(), Qt::ISODateWithMs);
    entry.kind = kind.toString();
    entry.previous = previous.toString().toLatin1();
    entry.fields = object;
    entry.line = line.toByteArray();
    // An unparsable time, or a prev that is not exactly 64 characters, rejects the line; the
    // characters themselves are not checked here.
    if (!entry.time.isValid() || entry.previous.size() != 64)
        return std::nullopt;
    return entry;
}

QList<JournalEntry> entriesOf(QByteArrayView bytes)
{
    QList<JournalEntry> entries;
    qsizetype start = 0;
    // A last line without a line end is still parsed. Empty or broken lines fail parseEntryLine
    // and are skipped, so entry numbers may have gaps.
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', start);
        const qsizetype stop = end < 0 ? bytes.size() : end;
        if (auto entry = parseEntryLine(bytes.sliced(start, stop - start)))
            entries.append(std::move(*entry));
        start = stop + 1;
    }
    return entries;
}

QString groupedHash(const QByteArray &hex)
{
    QStringList groups;
    // 64 hex digits give sixteen groups; a length that is not a multiple of four leaves a shorter
    // last group.
    for (qsizetype i = 0; i < hex.size(); i += 4)
        groups << QString::fromLatin1(hex.mid(i, 4));
    return groups.join(u'-');
}

QJsonArray listsToJson(const HistoryLists &lists)
{
    QJsonArray array;
    for (const QStringList &list : lists)
        array.append(QJsonArray::fromStringList(list));
    return array;
}

HistoryLists listsFromJson(const QJsonArray &array)
{
    HistoryLists lists;
    // Arrays beyond the tenth are ignored, missing ones leave empty lists, and non-string items
    // become empty strings.
    for (qsizetype k = 0; k < kSubjects && k < array.size(); ++k) {
        for (const QJsonValue &item : array.at(k).toArray())
            lists[static_cast<size_t>(k)] << item.toString();
    }
    return lists;
}

QByteArray questionTextsHash(const QStringList &texts)
{
    // Joining with line ends makes the hash depend on where each text ends, not only on the
    // characters.
    return QCryptographicHash::hash(texts.join(u'\n').toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace kvz
