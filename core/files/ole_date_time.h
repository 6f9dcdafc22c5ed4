#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace kvz {

// The save moment is kept as two OLE Automation dates: days since 30 December
// 1899. The date field holds whole days only, the time field the fraction of a
// day only (milliseconds are the finest step kept).

double oleDateFromDate(QDate date);      // whole days; 0 for an invalid date
double oleTimeFromTime(QTime time);      // 0 <= result < 1; 0 for an invalid time

// Readers accept whatever a file holds: the date is the whole-day part of the
// value (a time part, if any, is ignored), the time is the fractional part. A
// value that names no representable day or time (NaN, infinity, beyond the years
// 100..9999) gives an invalid QDate or QTime.
QDate dateFromOleDate(double value);
QTime timeFromOleTime(double value);

struct OleSaveMoment
{
    double date = 0.0;   // RADIOB63
    double time = 0.0;   // RADIOB64
};

OleSaveMoment oleSaveMoment(const QDateTime &moment);
// Local date and time; invalid when either part is.
QDateTime saveMomentFromOle(double date, double time);

} // namespace kvz
