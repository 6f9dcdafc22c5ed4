#include "app/date_time_text.h"

#include <QTest>

using namespace kvz;

class DateTimeTextTest : public QObject
{
    Q_OBJECT

private slots:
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
        QVERIFY(!longTimeFormatWithoutZone(l).contains(u't'));
        QCOMPARE(longTimeText(QTime(10, 42, 7), l), expected);
    }

    void clockTextOnDayMonthYearSystem()
    {
        const QLocale slovak(QStringLiteral("sk_SK"));
        const QDateTime moment(QDate(2024, 12, 13), QTime(10, 42, 7));
        QCOMPARE(dateDashTimeText(moment, slovak), QStringLiteral("13. 12. 2024  -  10:42:07"));
        QCOMPARE(shortDateText(moment.date(), QLocale(QStringLiteral("de_DE"))), QStringLiteral("13.12.24"));
    }
};

QTEST_APPLESS_MAIN(DateTimeTextTest)
#include "tst_date_time_text.moc"
