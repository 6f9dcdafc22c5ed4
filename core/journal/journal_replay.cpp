/*
 * Rebuilds the per-subject history lists by replaying journal entries in order, stopping at the
 * first entry that does not fit and recording its number and a text for the user. applyStop checks
 * one STOP entry against its layout and appends what it drew to the lists. firstDifference
 * compares two sets of lists item by item; the replay uses it to check an Open that is not the
 * first entry. Alongside the lists, the replay keeps what the file should hold, taken from a first
 * Open or the last Save, so a later Open may match either that or the journal's own lists.
 */
#include "journal/journal_replay.h"

#include "app/ui_texts.h"
#include "journal/journal_texts.h"

#include <QJsonArray>

namespace kvz {

namespace {

namespace f = journal_field;

// What one STOP entry adds to the lists, checked against the layout's rules;
// an empty text when the entry holds.
QString applyStop(const QJsonObject &entry, HistoryLists &lists)
{
    // A missing layout reads as empty and a missing count as 0, and both fail the checks below.
    const QString layout = entry.value(f::kLayout).toString();
    const int count = entry.value(f::kCount).toInt();
    if (layout != QLatin1String("A") && layout != QLatin1String("B") && layout != QLatin1String("C"))
        return journal_text::kReplayBadLayout;
    // Layout A takes exactly one subject, B at least two, and C any count from 1 to kSubjects.
    if (count < 1 || count > kSubjects || (layout == QLatin1String("A") && count != 1)
        || (layout == QLatin1String("B") && count < 2))
        return journal_text::kReplayBadLayout;

    const QJsonArray subjects = entry.value(f::kSubjectsField).toArray();
    if (subjects.size() != count)
        return journal_text::kReplayBadSubjects;
    for (qsizetype i = 0; i < subjects.size(); ++i) {
        const QJsonObject s = subjects.at(i).toObject();
        const int k = s.value(f::kSubject).toInt();
        // Subjects must come in order 1, 2, … so that each entry lands on its own list.
        if (k != i + 1)
            return journal_text::kReplayBadSubjects;
        const bool active = s.value(f::kActive).toBool();
        const QString number = s.value(f::kDrawn).toString();
        QStringList &list = lists[static_cast<size_t>(k - 1)];
        const QString subject = text::romanNumeral(k);
        if (active) {
            bool isNumber = false;
            const int n = number.toInt(&isNumber);
            const int from = s.value(f::kRangeFrom).toString().toInt();
            const int to = s.value(f::kRangeTo).toString().toInt();
            // The drawn text must be the number's plain form inside its range: "07" fails because
            // QString::number gives "7", and with range 1 to 30 a 31 fails.
            if (!isNumber || QString::number(n) != number || n < from || n > to)
                return journal_text::kReplayBadNumber.arg(subject, number);
        }

        QStringList items;
        for (const QJsonValue &item : s.value(f::kItems).toArray())
            items << item.toString();
        if (layout == QLatin1String("A")) {
            // Layout A keeps draws as comma-ended texts: a draw of 12 adds "12,", an inactive
            // subject "-,".
            const QString expected = active ? number + u',' : QStringLiteral("-,");
            if (items != QStringList{expected})
                return journal_text::kReplayItemsDiffer.arg(subject);
            const bool joined = s.value(f::kJoined).toBool();
            // joined must say whether the text was appended to the last item, which is possible
            // only when that item ends with a comma; last item "12," and a draw of 5 give "12,5,".
            const bool mayJoin = !list.isEmpty() && list.last().endsWith(u',');
            if (joined != mayJoin)
                return journal_text::kReplayItemsDiffer.arg(subject);
            if (joined)
                list.last() += expected;
            else
                list << expected;
            continue;
        }
        // B takes exactly the number or "-". C takes "-" when inactive, and otherwise nothing, the
        // number, or "---" followed by the number when the list already has items.
        bool fits = false;
        if (layout == QLatin1String("B"))
            fits = items == QStringList{active ? number : QStringLiteral("-")};
        else if (!active)
            fits = items == QStringList{QStringLiteral("-")};
        else
            fits = items.isEmpty() || items == QStringList{number}
                   || (!list.isEmpty() && items == QStringList{QStringLiteral("---"), number});
        if (!fits)
            return journal_text::kReplayItemsDiffer.arg(subject);
        list << items;
    }
    return {};
}

} // namespace

// Subjects are checked from 1 up; when one list is a prefix of the other, the difference sits one
// past the shorter: expected ["1","2"] and found ["1"] give item 2, expected "2", found empty.
std::optional<ListDifference> firstDifference(const HistoryLists &expected, const HistoryLists &found)
{
    for (int k = 1; k <= kSubjects; ++k) {
        const QStringList &a = expected[static_cast<size_t>(k - 1)];
        const QStringList &b = found[static_cast<size_t>(k - 1)];
        const qsizetype common = std::min(a.size(), b.size());
        for (qsizetype i = 0; i < common; ++i) {
            if (a.at(i) != b.at(i))
                return ListDifference{k, int(i + 1), a.at(i), b.at(i)};
        }
        if (a.size() != b.size()) {
            return ListDifference{k, int(common + 1), a.size() > common ? a.at(common) : QString(),
                                  b.size() > common ? b.at(common) : QString()};
        }
    }
    return std::nullopt;
}

JournalReplay replayJournal(const QList<JournalEntry> &entries)
{
    JournalReplay replay;
    auto fail = [&replay](const JournalEntry &entry, const QString &problem) {
        replay.holds = false;
        replay.problemEntry = entry.number;
        replay.problem = problem;
        return replay;
    };
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const JournalEntry &entry = entries.at(i);
        const QString &kind = entry.kind;
        if (kind == journal_kind::kNew || kind == journal_kind::kClear) {
            replay.lists = {};
        } else if (kind == journal_kind::kOpen || kind == journal_kind::kRestored
                   || kind == journal_kind::kContinued) {
            const HistoryLists given = listsFromJson(entry.fields.value(f::kLists).toArray());
            // A restore may stand anywhere and its lists are taken without comparison.
            if (kind == journal_kind::kRestored) {
                replay.restores << entry.number;
            } else if (i == 0) {
                replay.startsFromFile = kind == journal_kind::kOpen;
                replay.fileListsKnown = replay.startsFromFile;
                replay.fileLists = given;
            } else if (kind != journal_kind::kOpen) {
                return fail(entry, journal_text::kReplayOnlyFirst);
            } else if (const auto difference = firstDifference(replay.lists, given)) {
                // Draws after the last Save are gone when the generator was closed without saving.
                if (!replay.fileListsKnown || firstDifference(replay.fileLists, given)) {
                    return fail(entry, journal_text::kReplayOpenDiffered.arg(text::romanNumeral(difference->subject))
                                           .arg(difference->item));
                }
            }
            replay.lists = given;
        } else if (kind == journal_kind::kStop) {
            const QString problem = applyStop(entry.fields, replay.lists);
            if (!problem.isEmpty())
                return fail(entry, problem);
            // draws counts STOP entries only, so the difference from drawsAtLastSave gives draws
            // made since the last Save.
            ++replay.draws;
        } else if (kind == journal_kind::kSave) {
            replay.lastSave = entry.number;
            replay.listsAtLastSave = replay.lists;
            replay.drawsAtLastSave = replay.draws;
            // The Save makes the current lists the file's lists, which a later Open may then
            // match.
            replay.fileHashAtLastSave = entry.fields.value(f::kFileHash).toString().toLatin1();
            replay.fileListsKnown = true;
            replay.fileLists = replay.lists;
        }
        // RESET, a cycle's end, question lists, the header, Close, a cut line and
        // another journal set aside leave the lists as they are.
    }
    return replay;
}

} // namespace kvz
