#include "journal/exam_protocol.h"

#include "app/ui_texts.h"
#include "journal/protocol_texts.h"

#include <QFileInfo>
#include <QJsonArray>

namespace kvz {

namespace {

namespace f = journal_field;
namespace tx = protocol_text;

// A stored question text starts with its number and a colon ("17: ..."); the
// protocol shows the number in a column of its own.
QString questionWithoutNumber(const QString &question, const QString &number)
{
    const QString prefix = number + u':';
    if (!number.isEmpty() && question.startsWith(prefix))
        return question.mid(prefix.size()).trimmed();
    return question.trimmed();
}

QString subjectLabel(int k, const QString &name)
{
    return text::romanNumeral(k) + QStringLiteral(". ") + name;
}

ProtocolRow eventRow(const JournalEntry &entry, const QString &event)
{
    ProtocolRow row;
    row.time = entry.time.toString(QStringLiteral("H:mm:ss"));
    row.event = event;
    return row;
}

} // namespace

bool ProtocolHeader::isEmpty() const
{
    return school.isEmpty() && exam.isEmpty() && className.isEmpty() && date.isEmpty() && chair.isEmpty()
           && members.isEmpty();
}

QJsonObject ProtocolHeader::toJson() const
{
    return QJsonObject{{QStringLiteral("school"), school},   {QStringLiteral("exam"), exam},
                       {QStringLiteral("class"), className}, {QStringLiteral("date"), date},
                       {QStringLiteral("chair"), chair},     {QStringLiteral("members"), QJsonArray::fromStringList(members)}};
}

ProtocolHeader ProtocolHeader::fromJson(const QJsonObject &object)
{
    ProtocolHeader header;
    header.school = object.value(QStringLiteral("school")).toString();
    header.exam = object.value(QStringLiteral("exam")).toString();
    header.className = object.value(QStringLiteral("class")).toString();
    header.date = object.value(QStringLiteral("date")).toString();
    header.chair = object.value(QStringLiteral("chair")).toString();
    for (const QJsonValue &member : object.value(QStringLiteral("members")).toArray())
        header.members << member.toString();
    return header;
}

ExamProtocol examProtocolOf(const QList<JournalEntry> &entries)
{
    ExamProtocol protocol;
    // A subject's next recorded number begins a cycle after New, CLEAR, Open
    // and the repetition switch, and wherever its list got the "---" marker.
    bool cycleBegins = true;
    for (const JournalEntry &entry : entries) {
        const QString &kind = entry.kind;
        const QString file = QFileInfo(entry.fields.value(f::kFile).toString()).fileName();
        if (kind == journal_kind::kNew) {
            protocol.rows << eventRow(entry, tx::kNewGenerator);
            cycleBegins = true;
        } else if (kind == journal_kind::kOpen) {
            protocol.rows << eventRow(entry, tx::kOpened.arg(file));
            cycleBegins = true;
        } else if (kind == journal_kind::kRestored) {
            protocol.rows << eventRow(entry, tx::kRestored);
            cycleBegins = true;
        } else if (kind == journal_kind::kContinued) {
            protocol.rows << eventRow(entry, tx::kContinued.arg(QFileInfo(entry.fields.value(f::kFrom).toString()).fileName()));
        } else if (kind == journal_kind::kClear) {
            protocol.rows << eventRow(entry, tx::kCleared);
            cycleBegins = true;
        } else if (kind == journal_kind::kCycleEnd) {
            protocol.rows << eventRow(entry, tx::kCycleEndBySwitch);
            cycleBegins = true;
        } else if (kind == journal_kind::kSave) {
            protocol.rows << eventRow(entry, tx::kSaved.arg(file));
        } else if (kind == journal_kind::kHeader) {
            protocol.header = ProtocolHeader::fromJson(entry.fields);
        } else if (kind == journal_kind::kStop) {
            if (cycleBegins && entry.fields.value(f::kLayout).toString() == QLatin1String("C"))
                protocol.rows << eventRow(entry, tx::kFirstCycle);
            cycleBegins = false;
            ProtocolRow row;
            row.time = entry.time.toString(QStringLiteral("H:mm:ss"));
            row.candidate = entry.fields.value(f::kCandidate).toString();
            for (const QJsonValue &value : entry.fields.value(f::kSubjectsField).toArray()) {
                const QJsonObject s = value.toObject();
                const int k = s.value(f::kSubject).toInt();
                if (k < 1 || k > kSubjects)
                    continue;   // never in an entry the chain let through
                const QString name = subjectLabel(k, s.value(f::kName).toString());
                const QJsonArray items = s.value(f::kItems).toArray();
                if (items.contains(QStringLiteral("---")))
                    protocol.rows << eventRow(entry, tx::kNewCycle.arg(name));
                if (!s.value(f::kActive).toBool())
                    continue;
                ProtocolPick pick;
                pick.subject = name;
                pick.number = s.value(f::kDrawn).toString();
                pick.question = questionWithoutNumber(s.value(f::kQuestion).toString(), pick.number);
                if (items.isEmpty() && entry.fields.value(f::kLayout).toString() == QLatin1String("C"))
                    pick.question = (pick.question + u' ' + tx::kNotRecorded).trimmed();
                row.picks << pick;
            }
            protocol.rows << row;
            ++protocol.draws;
        }
    }
    if (!entries.isEmpty()) {
        protocol.fingerprint = entryHash(entries.last().line);
        protocol.fingerprintEntry = entries.last().number;
    }
    return protocol;
}

} // namespace kvz
