/*
 * Tests the conversion between QDateTime and OLE Automation dates, where the whole part counts
 * days from 30 December 1899 and the fraction is the part of the day. oleSaveMoment writes a
 * moment as a separate date and time pair, while dateFromOleDate and timeFromOleTime each read one
 * value, and saveMomentFromOle joins two values back into a moment. Tables fix known values and
 * the limits of the OLE range, and two further tests require exact round trips down to the
 * millisecond.
 */
#include "files/ole_date_time.h"

#include <QTest>
#include <limits>
#include <random>

using namespace kvz;

class TestOleDateTime : public QObject
{
    Q_OBJECT

private slots:
    void writing_data();
    void writing();
    void reading_data();
    void reading();
    void everyMillisecondComesBack();
    void saveMomentRoundTrip();
};

void TestOleDateTime::writing_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<double>("date");
    QTest::addColumn<double>("time");

    QTest::newRow("epoch") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 0.0 << 0.0;
    QTest::newRow("1 January 1900, 6:00") << QDateTime(QDate(1900, 1, 1), QTime(6, 0)) << 2.0 << 0.25;
    QTest::newRow("2000, noon") << QDateTime(QDate(2000, 1, 1), QTime(12, 0)) << 36526.0 << 0.5;
    QTest::newRow("2024, 18:00") << QDateTime(QDate(2024, 3, 15), QTime(18, 0)) << 45366.0 << 0.75;
    // Before the epoch the date is -1, but the time stays a positive quarter of a day and is not
    // folded into -0.75.
    QTest::newRow("before the epoch") << QDateTime(QDate(1899, 12, 29), QTime(6, 0)) << -1.0 << 0.25;
    QTest::newRow("last millisecond of a day")
        << QDateTime(QDate(2024, 3, 15), QTime(23, 59, 59, 999)) << 45366.0 << 86'399'999 / 86'400'000.0;
}

void TestOleDateTime::writing()
{
    QFETCH(QDateTime, moment);
    QFETCH(double, date);
    QFETCH(double, time);
    const OleSaveMoment ole = oleSaveMoment(moment);
    QCOMPARE(ole.date, date);
    QCOMPARE(ole.time, time);
}

void TestOleDateTime::reading_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("2024 with a time part") << 45366.75 << QDate(2024, 3, 15) << QTime(18, 0);
    // -1.25 reads as day -1, which is 29 December, with 0.25 of a day, 6:00, taken from the size
    // of the fraction.
    QTest::newRow("negative: day towards zero, time positive") << -1.25 << QDate(1899, 12, 29) << QTime(6, 0);
    QTest::newRow("first OLE day") << -657434.0 << QDate(100, 1, 1) << QTime(0, 0);
    QTest::newRow("last OLE day") << 2958465.5 << QDate(9999, 12, 31) << QTime(12, 0);
    // 0.9999999999 of a day is 86399999.99 ms; it must stay on the same day and not round up into
    // midnight.
    QTest::newRow("a hair before midnight") << 0.9999999999 << QDate(1899, 12, 30) << QTime(23, 59, 59, 999);
    // A finite value outside the range gives no date, yet its time part still reads, here as
    // midnight.
    QTest::newRow("beyond year 9999") << 2958466.0 << QDate() << QTime(0, 0);
    QTest::newRow("before year 100") << -657435.0 << QDate() << QTime(0, 0);
    QTest::newRow("huge") << 1e300 << QDate() << QTime(0, 0);
    QTest::newRow("infinity") << inf << QDate() << QTime();
    QTest::newRow("minus infinity") << -inf << QDate() << QTime();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QDate() << QTime();
}

void TestOleDateTime::reading()
{
    QFETCH(double, value);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QCOMPARE(dateFromOleDate(value), date);
    QCOMPARE(timeFromOleTime(value), time);
    QCOMPARE(saveMomentFromOle(value, value).isValid(), date.isValid() && time.isValid());
}

void TestOleDateTime::everyMillisecondComesBack()
{
    // The fixed seed 11 makes the 200000 random times the same on every run.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> msecs(0, 86'399'999);
    for (int i = 0; i < 200'000; ++i) {
        const QTime time = QTime::fromMSecsSinceStartOfDay(msecs(random));
        const QTime back = timeFromOleTime(oleTimeFromTime(time));
        if (back != time)
            QFAIL(qPrintable(time.toString(u"HH:mm:ss.zzz") + " came back as " + back.toString(u"HH:mm:ss.zzz")));
    }
}

void TestOleDateTime::saveMomentRoundTrip()
{
    const QDateTime moment(QDate(2025, 6, 30), QTime(9, 41, 7, 123));
    const OleSaveMoment ole = oleSaveMoment(moment);
    QCOMPARE(saveMomentFromOle(ole.date, ole.time), moment);
}

QTEST_GUILESS_MAIN(TestOleDateTime)
#include "tst_ole_date_time.moc"
