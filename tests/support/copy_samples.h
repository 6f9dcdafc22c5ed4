#pragma once

#include "files/record_codec.h"
#include "recovery/recovery_copy.h"

#include <QDateTime>

namespace kvz::testing {

// A generator named `name` as a record: three subjects in use, short histories.
inline TGeneratorRecord sampleRecord(const QByteArray &name)
{
    TGeneratorRecord r;
    r.RADIOB2 = "3";
    for (int k = 1; k <= kSubjects; ++k) {
        r.subject(k).from = "1";
        r.subject(k).to = "30";
        r.subject(k).name = name + ' ' + QByteArray::number(k);
        r.subject(k).active = k <= 3;
    }
    r.subject(1).history = {"7", "12", "3"};
    r.subject(2).history = {"-", "28"};
    r.RADIOB65.setText(1, 7, "7: Otázka");
    r.kon(1) = 7;
    return r;
}

// A copy of such a generator with what the file cannot hold: a name and a range
// text longer than their fields, a history longer than 500 slots, the labels
// and a live cycle.
inline RecoveryCopy sampleCopy(const QString &name)
{
    RecoveryCopy copy;
    copy.record = sampleRecord(name.toUtf8());
    for (int k = 1; k <= kSubjects; ++k) {
        SubjectView &s = copy.shown[static_cast<size_t>(k - 1)];
        const TGeneratorSubject &stored = copy.record.subject(k);
        s = {QString::fromUtf8(stored.name), QStringLiteral("1"), QStringLiteral("30"), QString(), {}};
        for (const QByteArray &item : stored.history)
            s.history << QString::fromUtf8(item);
    }
    copy.shown[0].name = name + QString(200, u'č');
    copy.shown[0].to = QStringLiteral("000030");
    copy.shown[0].number = QStringLiteral("3");
    for (int i = 0; i < 620; ++i)
        copy.shown[2].history << QString::number(i % 30 + 1);
    copy.draws[0].counter = 3;
    copy.draws[0].setEntry(1, 7);
    copy.draws[0].setEntry(2, 12);
    copy.draws[0].setEntry(3, 3);
    copy.draws[0].setEntry(4, 19);   // stale, kept all the same
    copy.fileName = QStringLiteral("/skúšky/jún ") + name + QStringLiteral(".kvz");
    copy.saved = false;
    copy.savedAt = QDateTime(QDate(2026, 6, 15), QTime(8, 0, 1));
    copy.written = QDateTime(QDate(2026, 6, 15), QTime(9, 30, 12, 345));
    return copy;
}

} // namespace kvz::testing
