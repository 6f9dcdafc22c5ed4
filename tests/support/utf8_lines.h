#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace kvz::testing {

// The lines as the UTF-8 bytes the question-list parser reads.
inline QList<QByteArray> utf8(const QStringList &texts)
{
    QList<QByteArray> bytes;
    for (const QString &t : texts)
        bytes.append(t.toUtf8());
    return bytes;
}

} // namespace kvz::testing
