#include "files/ole_date_time.h"

#include <cmath>

namespace kvz {

namespace {

constexpr double kMsecsPerDay = 86'400'000.0;
// The days OLE Automation dates can name: 1 January 100 to 31 December 9999.
constexpr double kFirstOleDay = -657'434.0;
constexpr double kLastOleDay = 2'958'465.0;

QDate oleEpoch() { return QDate(1899, 12, 30); }

} // namespace

double oleDateFromDate(QDate date)
{
    if (!date.isValid())
        return 0.0;
    return static_cast<double>(oleEpoch().daysTo(date));
}

double oleTimeFromTime(QTime time)
{
    if (!time.isValid())
        return 0.0;
    return time.msecsSinceStartOfDay() / kMsecsPerDay;
}

QDate dateFromOleDate(double value)
{
    if (!std::isfinite(value))
        return {};
    // Negative dates count their day towards zero, like positive ones.
    const double days = std::trunc(value);
    if (days < kFirstOleDay || days > kLastOleDay)
        return {};
    return oleEpoch().addDays(static_cast<qint64>(days));
}

QTime timeFromOleTime(double value)
{
    if (!std::isfinite(value))
        return {};
    // The time of a negative date is its fraction taken positive.
    const double fraction = std::abs(value) - std::trunc(std::abs(value));
    const double msecs = std::round(fraction * kMsecsPerDay);
    // A fraction a hair below 1 rounds up to the next midnight; keep it in the day.
    const int whole = msecs >= kMsecsPerDay ? int(kMsecsPerDay) - 1 : static_cast<int>(msecs);
    return QTime::fromMSecsSinceStartOfDay(whole);
}

OleSaveMoment oleSaveMoment(const QDateTime &moment)
{
    return {oleDateFromDate(moment.date()), oleTimeFromTime(moment.time())};
}

QDateTime saveMomentFromOle(double date, double time)
{
    const QDate d = dateFromOleDate(date);
    const QTime t = timeFromOleTime(time);
    if (!d.isValid() || !t.isValid())
        return {};
    return QDateTime(d, t);
}

} // namespace kvz
