#include "journal/candidate_list.h"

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

QString nextCandidate(const QStringList &names, const QString &current)
{
    const qsizetype at = names.indexOf(current.trimmed());
    if (at < 0)
        return names.isEmpty() ? QString() : names.first();
    return at + 1 < names.size() ? names.at(at + 1) : QString();
}

} // namespace kvz
