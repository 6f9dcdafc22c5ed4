/*
 * Table-driven checks of two UTF-8 length functions. utf8PrefixLength gives how many bytes of an
 * input fit within a capacity without splitting a character. utf8CompleteLength gives the input's
 * length once a trailing unfinished character is removed. Each slot with a _data partner runs once
 * per row, fetching the row's bytes and the expected length.
 */
#include "app/utf8_cut.h"

#include <QTest>

using namespace kvz;

// Cutting text to a field's byte limit: a character cut short is dropped whole,
// a character that ends at the limit is kept.
class Utf8CutTest : public QObject
{
    Q_OBJECT

private slots:
    void prefixLength_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("length");
        const QByteArray a = "a";
        const QByteArray twoBytes = "\xC3\xA1";           // á
        const QByteArray threeBytes = "\xE2\x82\xAC";     // €
        const QByteArray fourBytes = "\xF0\x9F\x98\x80";  // an emoji
        // A capacity equal to the input's length, or zero, comes back unchanged, and plain
        // one-byte letters are never trimmed.
        QTest::newRow("fits") << QByteArray("abc") << 3 << 3;
        QTest::newRow("no room") << QByteArray("abc") << 0 << 0;
        QTest::newRow("plain letters") << QByteArray("abcdef") << 4 << 4;
        QTest::newRow("limit before a two-byte letter") << a + twoBytes << 1 << 1;
        // For example, "a" followed by a two-byte letter is three bytes. With capacity 2 only the
        // letter's first byte would fit, so the whole letter is dropped and the length is 1.
        QTest::newRow("limit inside a two-byte letter") << a + twoBytes << 2 << 1;
        QTest::newRow("limit after a two-byte letter") << a + twoBytes + a << 3 << 3;
        QTest::newRow("limit after the first of three bytes") << a + threeBytes << 2 << 1;
        QTest::newRow("limit after the second of three bytes") << a + threeBytes << 3 << 1;
        QTest::newRow("limit inside a four-byte character") << a + fourBytes << 4 << 1;
        QTest::newRow("limit after a four-byte character") << a + fourBytes + a << 5 << 5;
        QTest::newRow("letter cut at the start") << twoBytes << 1 << 0;
        // A continuation byte just past the limit does not pull the cut back before a one-byte
        // letter, so 1 stays 1.
        QTest::newRow("stray continuation past the limit keeps the letter") << QByteArray("a\x80") << 1 << 1;
    }

    void prefixLength()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, capacity);
        QFETCH(int, length);
        QCOMPARE(utf8PrefixLength(bytes, capacity), qsizetype(length));
    }

    void completeLength_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("length");
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("plain letters") << QByteArray("ab") << 2;
        QTest::newRow("ends with a whole letter") << QByteArray("a\xC3\xA1") << 3;
        // A lead byte with nothing after it, or with fewer bytes than its character needs, is cut
        // off, leaving just the "a".
        QTest::newRow("ends with a lone lead byte") << QByteArray("a\xC3") << 1;
        QTest::newRow("ends two bytes into three") << QByteArray("a\xE2\x82") << 1;
        QTest::newRow("ends three bytes into four") << QByteArray("a\xF0\x9F\x98") << 1;
        // Continuation bytes with no lead byte before them do not count as an unfinished
        // character, and all of them are kept.
        QTest::newRow("only continuation bytes") << QByteArray("\x80\x80") << 2;
    }

    void completeLength()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, length);
        QCOMPARE(utf8CompleteLength(bytes), qsizetype(length));
    }
};

QTEST_GUILESS_MAIN(Utf8CutTest)
#include "tst_utf8_cut.moc"
