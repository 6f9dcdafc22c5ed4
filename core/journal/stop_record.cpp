/*
 * Builds the JSON fields of a stop entry, one of which is written to the journal for each draw.
 * For each subject it records the range, the drawn number and question when the subject is active,
 * and the history items the draw added, found by comparing the lists before and after the draw.
 */
#include "journal/stop_record.h"

#include "engine/history_recording.h"

#include <QJsonArray>

namespace kvz {

namespace {

namespace f = journal_field;

QString layoutName(HistoryLayout layout)
{
    switch (layout) {
    case HistoryLayout::A:
        return QStringLiteral("A");
    case HistoryLayout::B:
        return QStringLiteral("B");
    case HistoryLayout::C:
        return QStringLiteral("C");
    }
    // A layout value that no case lists gives an empty name.
    return {};
}

} // namespace

QJsonObject stopFields(const StopRecord &stop, const HistoryLists &before, const HistoryLists &after)
{
    QJsonArray subjects;
    for (int k = 1; k <= stop.count; ++k) {
        const StopSubject &s = stop.subjects[static_cast<size_t>(k - 1)];
        const QStringList &was = before[static_cast<size_t>(k - 1)];
        const QStringList &is = after[static_cast<size_t>(k - 1)];
        QStringList items;
        bool joined = false;
        // A joined draw keeps the same number of items and equal earlier items, while the last
        // item grows by a suffix: was "3,7", is "3,7,9", so only ",9" is stored and the subject is
        // marked joined.
        if (!was.isEmpty() && is.size() == was.size() && is.last() != was.last() && is.last().startsWith(was.last())
            && is.first(is.size() - 1) == was.first(was.size() - 1)) {
            joined = true;
            items << is.last().mid(was.last().size());
        } else {
            // Otherwise only the items past the old length are stored; when the list shrank, none
            // are stored.
            items = is.mid(std::min(was.size(), is.size()));
        }
        QJsonObject subject{{f::kSubject, k},
                            {f::kName, s.name},
                            {f::kRangeFrom, s.from},
                            {f::kRangeTo, s.to},
                            {f::kActive, s.active},
                            {f::kDrawn, s.active ? s.number : QString()},
                            {f::kQuestion, s.active ? s.question : QString()},
                            {f::kItems, QJsonArray::fromStringList(items)}};
        if (joined)
            subject.insert(f::kJoined, true);
        subjects.append(subject);
    }
    // passes is converted to double, since JSON numbers are doubles.
    return QJsonObject{{f::kLayout, layoutName(historyLayout(stop.repetitionAllowed, stop.count))},
                       {f::kCount, stop.count},
                       {f::kPasses, double(stop.passes)},
                       {f::kCandidate, stop.candidate},
                       {f::kSubjectsField, subjects}};
}

} // namespace kvz
