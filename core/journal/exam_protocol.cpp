/*
 * Turns a journal's entries, in order, into the printable exam protocol: each event kind becomes a
 * worded row, each stop entry becomes a draw row of picks, and the last header entry becomes the
 * header. examProtocolOf keeps two pieces of state across entries: whether the next recorded
 * number begins a cycle, and the history lists an Open or a restore brought. The first layout-C
 * draw after such an event uses cycleRows to say how far each subject's cycle had gone, or says a
 * first cycle begins. The fingerprint is the hash of the last entry's stored line.
 */
#include "journal/exam_protocol.h"

#include "app/date_time_text.h"
#include "app/ui_texts.h"
#include "engine/cycle_from_history.h"
#include "journal/protocol_texts.h"

#include <QFileInfo>
#include <QJsonArray>
#include <optional>

namespace kvz {

namespace {

namespace f = journal_field;
namespace tx = protocol_text;

// A stored question text starts with its number and a colon ("17: ..."); the
// protocol shows the number in a column of its own.
QString questionWithoutNumber(const QString &question, const QString &number)
{
    // The check on an empty number keeps a bare ":" prefix from cutting a text that happens to
    // start with a colon. Example: number "17", text "17: Derivácie" gives "Derivácie"; text
    // "Derivácie" comes back trimmed and whole.
    const QString prefix = number + u':';
    if (!number.isEmpty() && question.startsWith(prefix))
        return question.mid(prefix.size()).trimmed();
    return question.trimmed();
}

QString subjectLabel(int k, const QString &name)
{
    return text::romanNumeral(k) + QStringLiteral(". ") + name;
}

// An event row sets only time and event, so candidate and picks stay empty. The hour has no
// leading zero, as in "9:31:07".
ProtocolRow eventRow(const JournalEntry &entry, const QString &event)
{
    ProtocolRow row;
    row.time = entry.time.toString(QStringLiteral("H:mm:ss"));
    row.event = event;
    return row;
}

// Where each subject of the first draw after an Open or a restore stands in
// its no-repeat cycle, as the draw itself takes it from the history lists;
// none when every cycle begins anew.
QList<ProtocolRow> cycleRows(const JournalEntry &stop, const HistoryLists &lists)
{
    QList<ProtocolRow> rows;
    bool anyUsed = false;
    for (const QJsonValue &value : stop.fields.value(f::kSubjectsField).toArray()) {
        const QJsonObject s = value.toObject();
        const int k = s.value(f::kSubject).toInt();
        // Out-of-range and inactive subjects get no row; the range check also keeps the index into
        // lists within 0..kSubjects-1.
        if (k < 1 || k > kSubjects || !s.value(f::kActive).toBool())
            continue;
        const Range range = cycleRange(s.value(f::kRangeFrom).toString(), s.value(f::kRangeTo).toString());
        // counter is how many numbers of the range the subject's list had already used in its
        // current cycle. Example: range 1..30 with 12 used gives the row text with 12 and 30.
        const int used = cycleFromHistory(lists[static_cast<size_t>(k - 1)], range).counter;
        anyUsed = anyUsed || used > 0;
        rows << eventRow(stop, tx::kCycleGoesOn.arg(subjectLabel(k, s.value(f::kName).toString()))
                                   .arg(used)
                                   .arg(range.size()));
    }
    // When no subject had used any number, every cycle begins anew, so the caller writes the
    // first-cycle line instead.
    return anyUsed ? rows : QList<ProtocolRow>();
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

// Missing keys give empty strings. A header entry's fields also hold n, time, kind and prev, but
// only the six keys written by toJson are read.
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
    // The lists an Open or a restore brought: their cycles go on.
    std::optional<HistoryLists> brought;
    for (const JournalEntry &entry : entries) {
        const QString &kind = entry.kind;
        // Only the file name is kept, without its folder; it is empty for kinds that have no file
        // field.
        const QString file = QFileInfo(entry.fields.value(f::kFile).toString()).fileName();
        if (kind == journal_kind::kNew) {
            protocol.rows << eventRow(entry, tx::kNewGenerator);
            cycleBegins = true;
            brought.reset();
        } else if (kind == journal_kind::kOpen) {
            protocol.rows << eventRow(entry, tx::kOpened.arg(file));
            cycleBegins = true;
            // Keeps the lists the file held, so the next draw can tell where their cycles stand.
            brought = listsFromJson(entry.fields.value(f::kLists).toArray());
        } else if (kind == journal_kind::kRestored) {
            const QDateTime copied =
                QDateTime::fromString(entry.fields.value(f::kCopyTime).toString(), Qt::ISODateWithMs);
            // An unreadable copy time falls back to the plain restored text.
            protocol.rows << eventRow(entry, copied.isValid() ? tx::kRestoredFrom.arg(slovakMomentText(copied))
                                                              : tx::kRestored);
            cycleBegins = true;
            brought = listsFromJson(entry.fields.value(f::kLists).toArray());
        } else if (kind == journal_kind::kClose) {
            protocol.rows << eventRow(entry, entry.fields.value(f::kSaved).toBool() ? tx::kClosedSaved
                                                                                    : tx::kClosedUnsaved);
        } else if (kind == journal_kind::kCut) {
            protocol.rows << eventRow(entry, tx::kCutLine);
        } else if (kind == journal_kind::kAside) {
            protocol.rows << eventRow(entry, tx::kAsideJournal.arg(file));
        } else if (kind == journal_kind::kContinued) {
            protocol.rows << eventRow(entry, tx::kContinued.arg(QFileInfo(entry.fields.value(f::kFrom).toString()).fileName()));
        } else if (kind == journal_kind::kClear) {
            protocol.rows << eventRow(entry, tx::kCleared);
            cycleBegins = true;
            brought.reset();
        } else if (kind == journal_kind::kCycleEnd) {
            protocol.rows << eventRow(entry, tx::kCycleEndBySwitch);
            cycleBegins = true;
            brought.reset();
        } else if (kind == journal_kind::kSave) {
            protocol.rows << eventRow(entry, tx::kSaved.arg(file));
        } else if (kind == journal_kind::kHeader) {
            // A later header replaces an earlier one, so the protocol shows the last one.
            protocol.header = ProtocolHeader::fromJson(entry.fields);
        } else if (kind == journal_kind::kStop) {
            // Cycle rows come only before the first layout-C draw after New, Open, a restore,
            // CLEAR or the switch.
            if (cycleBegins && entry.fields.value(f::kLayout).toString() == QLatin1String("C")) {
                const QList<ProtocolRow> goingOn = brought ? cycleRows(entry, *brought) : QList<ProtocolRow>();
                if (goingOn.isEmpty())
                    protocol.rows << eventRow(entry, tx::kFirstCycle);
                else
                    protocol.rows << goingOn;
            }
            // From here on, draws continue the cycle, and lists brought by an Open no longer
            // apply.
            cycleBegins = false;
            brought.reset();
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
                // The marker says this draw began a new cycle for that subject. That row goes
                // before the draw row, even for an inactive subject.
                if (items.contains(QStringLiteral("---")))
                    protocol.rows << eventRow(entry, tx::kNewCycle.arg(name));
                if (!s.value(f::kActive).toBool())
                    continue;
                ProtocolPick pick;
                pick.subject = name;
                pick.number = s.value(f::kDrawn).toString();
                pick.question = questionWithoutNumber(s.value(f::kQuestion).toString(), pick.number);
                // In layout C, an active subject whose list got no item had its number left
                // unrecorded. trimmed() drops the space when the question is empty.
                if (items.isEmpty() && entry.fields.value(f::kLayout).toString() == QLatin1String("C"))
                    pick.question = (pick.question + u' ' + tx::kNotRecorded).trimmed();
                row.picks << pick;
            }
            protocol.rows << row;
            // Counts stop entries only, whatever their picks.
            ++protocol.draws;
        }
    }
    // An empty journal leaves the fingerprint empty and fingerprintEntry at 0.
    if (!entries.isEmpty()) {
        protocol.fingerprint = entryHash(entries.last().line);
        protocol.fingerprintEntry = entries.last().number;
    }
    return protocol;
}

} // namespace kvz
