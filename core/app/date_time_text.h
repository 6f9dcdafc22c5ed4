#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

namespace kvz {

// The one place where dates and times become texts: the locale's short date,
// and the locale's long time without a time-zone name.
QString shortDateText(QDate date, const QLocale &locale = QLocale::system());
QString longTimeText(QTime time, const QLocale &locale = QLocale::system());

// The long time format of `locale` with its time-zone designator removed.
QString longTimeFormatWithoutZone(const QLocale &locale);

// date + "  -  " + time, as the clock and the "Uložené: " stamp show it.
QString dateDashTimeText(const QDateTime &moment, const QLocale &locale = QLocale::system());

// A moment in the program's own sentences, Slovak whatever the system's
// locale: "14. 12. 2026 o 7:20:59".
QString slovakMomentText(const QDateTime &moment);

} // namespace kvz
