/*
 * Turns dates and times into texts, deriving the long time format from the locale's own with its
 * time-zone part removed. The format may hold quoted literal sections, so the scan tracks quote
 * marks and drops only the 't' letters found outside them.
 */
#include "app/date_time_text.h"

namespace kvz {

QString longTimeFormatWithoutZone(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // Quote marks are copied, so literal text survives. A doubled quote toggles twice and
        // leaves the state unchanged.
        if (c == u'\'') {
            quoted = !quoted;
            result += c;
        } else if (!quoted && c == u't') {
            // Drop the designator and the blanks that separated it from the rest.
            while (!result.isEmpty() && result.back().isSpace())
                result.chop(1);
            // Example: for "HH:mm:ss t", the blank before t is chopped and any further t letters
            // or blanks after it are skipped, giving "HH:mm:ss".
            while (i + 1 < format.size() && (format.at(i + 1) == u't' || format.at(i + 1).isSpace()))
                ++i;
        } else {
            result += c;
        }
    }
    // trimmed removes any blanks still left at either end of the result.
    return result.trimmed();
}

QString shortDateText(QDate date, const QLocale &locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

QString longTimeText(QTime time, const QLocale &locale)
{
    return locale.toString(time, longTimeFormatWithoutZone(locale));
}

QString dateDashTimeText(const QDateTime &moment, const QLocale &locale)
{
    return shortDateText(moment.date(), locale) + QStringLiteral("  -  ") + longTimeText(moment.time(), locale);
}

QString slovakMomentText(const QDateTime &moment)
{
    // Digits only, so no locale's month names or order can creep in.
    return QLocale::c().toString(moment, QStringLiteral("d. M. yyyy 'o' H:mm:ss"));
}

} // namespace kvz
