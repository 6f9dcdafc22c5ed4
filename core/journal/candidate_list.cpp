#include "journal/candidate_list.h"

#include "app/windows_1250.h"

#include <QStringDecoder>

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

QString decodeClassListFile(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    // Else what Notepad on a Slovak Windows writes; a byte that code page
    // leaves empty keeps its Latin-1 letter.
    if (const auto windows = decodeWindows1250(bytes))
        return *windows;
    return QString::fromLatin1(bytes);
}

QString nextCandidate(const QStringList &names, const QString &current)
{
    const qsizetype at = names.indexOf(current.trimmed());
    if (at < 0)
        return names.isEmpty() ? QString() : names.first();
    return at + 1 < names.size() ? names.at(at + 1) : QString();
}

} // namespace kvz
