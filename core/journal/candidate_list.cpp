/*
 * Splits text into names, picks the next candidate to offer, and rebuilds a class list's state by
 * replaying journal entries in order.
 */
#include "journal/candidate_list.h"

#include <QJsonArray>

namespace kvz {

QStringList classListNames(const QString &text)
{
    QStringList names;
    for (const QString &line : text.split(u'\n')) {
        const QString name = line.trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

QString nextCandidate(const QStringList &names, const QString &current, const QStringList &drawn)
{
    // When `current` is not in the list, `at` is -1, so this loop scans from the start and the
    // wrap-around loop never runs.
    const qsizetype at = names.indexOf(current.trimmed());
    for (qsizetype i = at + 1; i < names.size(); ++i) {
        if (!drawn.contains(names.at(i)))
            return names.at(i);
    }
    // Wraps to the names before `current`: with A, B, C, current B and C drawn, the first loop
    // finds nothing and this one returns A.
    for (qsizetype i = 0; i < at; ++i) {
        if (!drawn.contains(names.at(i)) && names.at(i) != current.trimmed())
            return names.at(i);
    }
    return {};
}

ClassListState classListOf(const QList<JournalEntry> &entries)
{
    ClassListState state;
    for (const JournalEntry &entry : entries) {
        if (entry.kind == journal_kind::kClassList) {
            // A later list replaces the names but keeps `drawn`, so candidates drawn since the
            // last New or CLEAR still count.
            state.names.clear();
            for (const QJsonValue &name : entry.fields.value(journal_field::kNames).toArray())
                state.names << name.toString();
        } else if (entry.kind == journal_kind::kNew || entry.kind == journal_kind::kClear) {
            state.drawn.clear();
        } else if (entry.kind == journal_kind::kStop) {
            const QString candidate = entry.fields.value(journal_field::kCandidate).toString().trimmed();
            if (!candidate.isEmpty())
                state.drawn << candidate;
        }
    }
    return state;
}

} // namespace kvz
