/*
 * Checks locale-dependent time and date texts: a long time format with its zone letter removed,
 * the date and time strings built for a given locale, and the sentence text that writes Slovak
 * dates whatever the default locale is.
 */
#include "app/date_time_text.h"

#include <QTest>

using namespace kvz;

class DateTimeTextTest : public QObject
{
    Q_OBJECT

private slots:
    // The format keeps the locale's own layout minus the zone, so only en_US adds AM.
    void timeFormatLosesItsZone_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("C") << "C" << "10:42:07";
        QTest::newRow("Slovak") << "sk_SK" << "10:42:07";
        QTest::newRow("German") << "de_DE" << "10:42:07";
        QTest::newRow("US English") << "en_US" << "10:42:07 AM";
    }

    void timeFormatLosesItsZone()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        const QLocale l(locale);
        // In a Qt time format, t prints the time zone, so none may remain.
        QVERIFY(!longTimeFormatWithoutZone(l).contains(u't'));
        QCOMPARE(longTimeText(QTime(10, 42, 7), l), expected);
    }

    void clockTextOnDayMonthYearSystem()
    {
        const QLocale slovak(QStringLiteral("sk_SK"));
        const QDateTime moment(QDate(2024, 12, 13), QTime(10, 42, 7));
        // Day, month and year are joined to the time by a spaced dash; the short form uses
        // two-digit years.
        QCOMPARE(dateDashTimeText(moment, slovak), QStringLiteral("13. 12. 2024  -  10:42:07"));
        QCOMPARE(shortDateText(moment.date(), QLocale(QStringLiteral("de_DE"))), QStringLiteral("13.12.24"));
    }

    // The program's own sentences speak Slovak also where the system's locale
    // would write "14 Dec 2026" (C) or "12/14/26" (US English).
    void ownSentencesUseSlovakDates_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("expected");
        const QDateTime morning(QDate(2026, 12, 14), QTime(7, 20, 59));
        QTest::newRow("C") << "C" << morning << "14. 12. 2026 o 7:20:59";
        QTest::newRow("US English") << "en_US" << morning << "14. 12. 2026 o 7:20:59";
        // Hour, day and month are not padded, while minutes and seconds are.
        QTest::newRow("midnight, single digits") << "de_DE" << QDateTime(QDate(2027, 1, 1), QTime(0, 0, 5))
                                                 << "1. 1. 2027 o 0:00:05";
    }

    void ownSentencesUseSlovakDates()
    {
        QFETCH(QString, locale);
        QFETCH(QDateTime, moment);
        QFETCH(QString, expected);
        // Setting the default locale shows that the text ignores it; resetting to C keeps later
        // rows and tests from inheriting it.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(slovakMomentText(moment), expected);
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_APPLESS_MAIN(DateTimeTextTest)
#include "tst_date_time_text.moc"
