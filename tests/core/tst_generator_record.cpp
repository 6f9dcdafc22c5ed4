/*
 * Tests the byte-level encoding and decoding of a generator record of kRecordSize bytes. The
 * helpers build or change a record, encode it, and either read length-prefixed slices at offsets
 * from the kSubjectAt and questionAt fixtures or decode the bytes back and compare whole records.
 * The behaviour under test includes field placement, zeroed padding, cutting texts to field width
 * on UTF-8 boundaries, and using the last whole record of a file. It also covers refusing partial
 * data, capping oversized stored lengths and counts, packing history into 6-byte slots, refusing
 * history that overflows, parsing the subject count text and copying question texts.
 */
#include "app/question_table.h"
#include "files/generator_record.h"
#include "files/history_packing.h"
#include "files/record_codec.h"
#include "tests/core/record_fixtures.h"

#include <QStringDecoder>
#include <QTest>

using namespace kvz;
using namespace fixtures;

namespace {

// A record whose every field holds a value that can be told apart from the others.
TGeneratorRecord distinctRecord()
{
    // Subject k gets from "f<k>", to "t<k>", name "name <k>" and k+2 history items numbered from
    // k*10+1; for example, subject 3 holds 31 to 35. kon(k) is 300+k, except that subject 10 holds
    // -1. Only five question cells are set, at the table's corners and middle.
    TGeneratorRecord r;
    r.RADIOB1 = true;
    r.RADIOB2 = "7";
    for (int k = 1; k <= 10; ++k) {
        TGeneratorSubject &s = r.subject(k);
        s.from = "f" + QByteArray::number(k);
        s.to = "t" + QByteArray::number(k);
        s.name = "name " + QByteArray::number(k);
        s.active = true;
        // Subject 1 gets 3 items and subject 10 gets 12, so every subject's count and last slot
        // differ; fieldOffsets_data relies on this.
        for (int i = 1; i <= k + 2; ++i)
            s.history.append(QByteArray::number(k * 10 + i));
        r.kon(k) = 300 + k;
    }
    // A negative value checks that RADIOB66 is stored as a signed 4-byte value; fieldOffsets_data
    // expects ffffffff.
    r.kon(10) = -1;
    r.RADIOB63 = 45000.0;
    r.RADIOB64 = 0.5;
    r.RADIOB65.setText(1, 1, "q 1-1");
    r.RADIOB65.setText(1, 500, "q 1-500");
    r.RADIOB65.setText(2, 1, "q 2-1");
    r.RADIOB65.setText(5, 250, "q 5-250");
    r.RADIOB65.setText(10, 500, "q 10-500");
    r.RADIOB67 = true;
    return r;
}

// Builds the form the encoder is expected to store: one length byte followed by the text. Callers
// pass texts shorter than 256 bytes, so the length fits in the char.
QByteArray shortString(const QByteArray &text)
{
    return char(text.size()) + text;
}

// A failed encode aborts the whole run through qFatal instead of failing a single test, so callers
// can use the bytes directly, including in static initialisers.
QByteArray encoded(const TGeneratorRecord &record)
{
    const EncodeResult result = encodeRecord(record);
    if (!result.ok())
        qFatal("record did not encode");
    return result.bytes;
}

// Decodes the last whole record in bytes and moves it out of the result; like encoded, it aborts
// the run on any error.
TGeneratorRecord decoded(const QByteArray &bytes)
{
    DecodeResult result = decodeLastRecord(bytes);
    if (!result.ok())
        qFatal("record did not decode");
    return std::move(result.record);
}

// Where each field of a record lives, and how it is set.
enum class Field { From, To, Name, HistoryItem1, SubjectCount, QuestionText };

// Each case must match fieldOffset. HistoryItem1 puts the text at index 1 behind a "1", so it
// lands in the second 6-byte slot, history+6. QuestionText always goes to row 3, question 7.
void setField(TGeneratorRecord &r, Field field, const QByteArray &text)
{
    switch (field) {
    case Field::From: r.subject(1).from = text; break;
    case Field::To: r.subject(1).to = text; break;
    case Field::Name: r.subject(1).name = text; break;
    case Field::HistoryItem1: r.subject(1).history = {"1", text}; break;
    case Field::SubjectCount: r.RADIOB2 = text; break;
    case Field::QuestionText: r.RADIOB65.setText(3, 7, text); break;
    }
}

// Returns the offset of the field's length byte. SubjectCount is at 1 because RADIOB1 takes byte
// 0. The -1 is reached only for a value outside the enum.
qsizetype fieldOffset(Field field)
{
    switch (field) {
    case Field::From: return kSubjectAt[0].from;
    case Field::To: return kSubjectAt[0].to;
    case Field::Name: return kSubjectAt[0].name;
    case Field::HistoryItem1: return kSubjectAt[0].history + 6;
    case Field::SubjectCount: return 1;
    case Field::QuestionText: return questionAt(3, 7);
    }
    return -1;
}

// Repeats the letter's bytes, not its characters. repeated("č", 200) gives 400 bytes, because č
// takes two bytes in UTF-8.
QByteArray repeated(const char *letter, int times)
{
    QByteArray result;
    for (int i = 0; i < times; ++i)
        result += letter;
    return result;
}

} // namespace

// Each slot that has a _data partner runs once for every row of that table.
class TestGeneratorRecord : public QObject
{
    Q_OBJECT

private slots:
    void fieldOffsets_data();
    void fieldOffsets();
    void uncoveredBytesAreZero_data();
    void uncoveredBytesAreZero();
    void reusedBufferIsOverwritten();
    void defaultGeneratorByteForByte();
    void textsAreCutToTheirFields_data();
    void textsAreCutToTheirFields();
    void lastWholeRecordApplies();
    void unusableDataIsRejected_data();
    void unusableDataIsRejected();
    void oversizedStoredValuesAreCapped_data();
    void oversizedStoredValuesAreCapped();
    void historyPacking_data();
    void historyPacking();
    void historyThatDoesNotFitIsRefused_data();
    void historyThatDoesNotFitIsRefused();
    void randomStatesRoundTrip_data();
    void randomStatesRoundTrip();
    void subjectCountText_data();
    void subjectCountText();
    void questionTextsCrossTheTable();
};

// Each row gives an offset and the bytes that encoding distinctRecord must place there. A count is
// two little-endian bytes; subject 3 holds 05 00. History items sit in 6-byte slots, so the last
// item, at index k+1, starts at history+(k+1)*6; for subject 2 that is "24" at history+18.
void TestGeneratorRecord::fieldOffsets_data()
{
    QTest::addColumn<qsizetype>("offset");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("RADIOB1 repetition") << qsizetype(0) << QByteArray("\x01", 1);
    QTest::newRow("RADIOB2 subject count") << qsizetype(1) << QByteArray("\x01" "7");
    for (int k = 1; k <= 10; ++k) {
        const SubjectAt &at = kSubjectAt[size_t(k - 1)];
        const QByteArray n = QByteArray::number(k);
        const QByteArray subject = "subject " + n + " ";
        QTest::newRow(subject + "from") << at.from << shortString("f" + n);
        QTest::newRow(subject + "to") << at.to << shortString("t" + n);
        QTest::newRow(subject + "name") << at.name << shortString("name " + n);
        QTest::newRow(subject + "active") << at.active << QByteArray("\x01", 1);
        QTest::newRow(subject + "count") << at.count << QByteArray(1, char(k + 2)) + '\0';
        QTest::newRow(subject + "history item 1") << at.history << shortString(QByteArray::number(k * 10 + 1));
        QTest::newRow(subject + "history last item")
            << at.history + (k + 1) * 6 << shortString(QByteArray::number(k * 10 + k + 2));
    }
    // These eight bytes are the double set in distinctRecord, least significant byte first; the
    // next eight bytes hold RADIOB64.
    QTest::newRow("RADIOB63 date") << qsizetype(32248) << QByteArray::fromHex("0000000000f9e540");
    QTest::newRow("RADIOB64 time") << qsizetype(32256) << QByteArray::fromHex("000000000000e03f");
    // Each question takes 256 bytes (a length byte and 255 text bytes), and each row takes 500 of
    // them. Row 5, question 250 is at 32288 + 4·128000 + 249·256 = 608032.
    QTest::newRow("RADIOB65 row 1 question 1") << qsizetype(32288) << shortString("q 1-1");
    QTest::newRow("RADIOB65 row 1 question 500") << qsizetype(160032) << shortString("q 1-500");
    QTest::newRow("RADIOB65 row 2 question 1") << qsizetype(160288) << shortString("q 2-1");
    QTest::newRow("RADIOB65 row 5 question 250") << qsizetype(608032) << shortString("q 5-250");
    QTest::newRow("RADIOB65 row 10 question 500") << qsizetype(1312032) << shortString("q 10-500");
    // An unset question cell is expected to encode as "w".
    QTest::newRow("RADIOB65 row 10 question 499 untouched") << qsizetype(1311776) << shortString("w");
    // RADIOB66 holds 4-byte little-endian values, one per subject: subject 1 holds 301 and subject
    // 9, 32 bytes further on, holds 309. RADIOB67 follows the tenth value.
    QTest::newRow("RADIOB66 subject 1") << qsizetype(5152288) << QByteArray::fromHex("2d010000");
    QTest::newRow("RADIOB66 subject 9") << qsizetype(5152320) << QByteArray::fromHex("35010000");
    QTest::newRow("RADIOB66 subject 10") << qsizetype(5152324) << QByteArray::fromHex("ffffffff");
    QTest::newRow("RADIOB67 show texts") << qsizetype(5152328) << QByteArray("\x01", 1);
}

void TestGeneratorRecord::fieldOffsets()
{
    QFETCH(qsizetype, offset);
    QFETCH(QByteArray, bytes);
    // The statics encode and decode once for all rows, since each pass covers several megabytes.
    static const QByteArray file = encoded(distinctRecord());
    QCOMPARE(file.size(), kRecordSize);
    // Comparing hex with separators makes a failure show the differing bytes readably.
    QCOMPARE(file.mid(offset, bytes.size()).toHex(' '), bytes.toHex(' '));
    // And back: the value read from the file is the one written.
    static const TGeneratorRecord back = decoded(file);
    QCOMPARE(back, distinctRecord());
}

void TestGeneratorRecord::uncoveredBytesAreZero_data()
{
    // Seed 0 keeps distinctRecord, -1 fills every field to its width, and a positive value seeds
    // RandomRecords.
    QTest::addColumn<int>("seed");
    QTest::newRow("distinct short values") << 0;
    QTest::newRow("everything full") << -1;
    QTest::newRow("random state 1") << 1;
    QTest::newRow("random state 2") << 2;
}

void TestGeneratorRecord::uncoveredBytesAreZero()
{
    QFETCH(int, seed);
    TGeneratorRecord record = distinctRecord();
    if (seed > 0) {
        record = RandomRecords(unsigned(seed)).record();
    } else if (seed < 0) {
        // Each value here is the width that the cap tests show for its field: 3 bytes for the
        // count, 5 for from and to, 205 for the name, 5 for each of 500 history items and 255 for
        // each question. The record therefore uses every byte that its fields allow.
        record.RADIOB2 = "100";
        for (int k = 1; k <= 10; ++k) {
            TGeneratorSubject &s = record.subject(k);
            s.from = s.to = "12345";
            s.name = QByteArray(205, 'n');
            s.history = QList<QByteArray>(500, "-----");
            for (int n = 1; n <= 500; ++n)
                record.RADIOB65.setText(k, n, QByteArray(255, 'q'));
        }
    }
    const QByteArray file = encoded(record);
    QCOMPARE(file.size(), kRecordSize);
    // Requires firstStrayByte to report -1 for each of these records.
    QCOMPARE(firstStrayByte(file), qsizetype(-1));
}

void TestGeneratorRecord::reusedBufferIsOverwritten()
{
    const TGeneratorRecord record = distinctRecord();
    // The buffer starts 17 bytes too long and filled with 0xAA, so any leftover byte would differ
    // from a fresh encoding.
    QByteArray buffer(kRecordSize + 17, '\xAA');
    QVERIFY(encodeRecordInto(record, buffer));
    QCOMPARE(firstDifference(buffer, encoded(record)), qsizetype(-1));
}

// Builds, by hand, the expected image of a newly made generator. It starts from zeros and writes
// only what the defaults set; RADIOB1 and RADIOB67 are false and no subject has history, so their
// bytes and counts stay zero.
void TestGeneratorRecord::defaultGeneratorByteForByte()
{
    const QByteArray defaultName = "Zadaj názov predmetu";
    TGeneratorRecord record;
    record.RADIOB1 = false;
    record.RADIOB2 = "4";
    for (TGeneratorSubject &s : record.subjects) {
        s.from = "1";
        s.to = "10";
        s.name = defaultName;
        s.active = true;
    }
    record.RADIOB63 = 45366.0;
    record.RADIOB64 = 0.75;
    record.RADIOB67 = false;

    QByteArray expected(kRecordSize, '\0');
    expected.replace(1, 2, "\x01" "4");
    for (const SubjectAt &at : kSubjectAt) {
        expected.replace(at.from, 2, "\x01" "1");
        expected.replace(at.to, 3, "\x02" "10");
        // Guards the 22-byte replace below: the name is 21 bytes because á takes two bytes in
        // UTF-8, and 0x15 is its length byte.
        QCOMPARE(defaultName.size(), 21);
        expected.replace(at.name, 22, "\x15" + defaultName);
        expected[at.active] = 1;
    }
    expected.replace(32248, 8, QByteArray::fromHex("00000000c026e640"));
    expected.replace(32256, 8, QByteArray::fromHex("000000000000e83f"));
    // Every question cell, including the unset ones, is expected to hold "w".
    for (int row = 1; row <= 10; ++row)
        for (int n = 1; n <= 500; ++n)
            expected.replace(questionAt(row, n), 2, "\x01" "w");

    QCOMPARE(firstDifference(encoded(record), expected), qsizetype(-1));
}

// storedLength is the length byte expected after cutting. Widths are 5 for from, to and history
// items, 3 for the count, 205 for a name and 255 for a question. "123čč" is 7 bytes and its first
// 5 end on a whole č. "1234č" has a č starting at its 5th byte, so the cut falls at 4. A name of
// 200 č letters is 400 bytes, and 205 would split a letter, so it is cut to 204. The 4-byte emoji
// after 203 bytes would not fit in 205, so the name is cut to 203.
void TestGeneratorRecord::textsAreCutToTheirFields_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("storedLength");

    QTest::newRow("from 123456") << Field::From << QByteArray("123456") << 5;
    QTest::newRow("to of exactly 5") << Field::To << QByteArray("12345") << 5;
    QTest::newRow("to with a letter split at 5") << Field::To << QByteArray("123čč") << 5;
    QTest::newRow("to whose 5th byte starts a letter") << Field::To << QByteArray("1234č") << 4;
    QTest::newRow("subject count 1000") << Field::SubjectCount << QByteArray("1000") << 3;
    QTest::newRow("name of 200 letters with diacritics")
        << Field::Name << repeated("č", 200) << 204;
    QTest::newRow("name of 200 mixed Slovak letters")
        << Field::Name << repeated("ľa", 100) << 204;
    QTest::newRow("name of 205 bytes kept whole") << Field::Name << QByteArray("a") + repeated("ž", 102) << 205;
    QTest::newRow("name with a 4-byte character at the edge")
        << Field::Name << QByteArray(203, 'x') + "😀" << 203;
    QTest::newRow("history item of 8 digits") << Field::HistoryItem1 << QByteArray("12345678") << 5;
    QTest::newRow("history item of letters") << Field::HistoryItem1 << QByteArray("ččč") << 4;
    QTest::newRow("question text of 300 bytes") << Field::QuestionText << QByteArray(300, 'q') << 255;
    QTest::newRow("question text of 200 letters ô") << Field::QuestionText << repeated("ô", 200) << 254;
}

void TestGeneratorRecord::textsAreCutToTheirFields()
{
    QFETCH(Field, field);
    QFETCH(QByteArray, text);
    QFETCH(int, storedLength);

    TGeneratorRecord record;
    setField(record, field, text);
    const QByteArray file = encoded(record);
    const qsizetype at = fieldOffset(field);
    QCOMPARE(int(byteAt(file, at)), storedLength);
    // The kept bytes must be a prefix of the text, and the cut shortens the text only; it never
    // changes it.
    QCOMPARE(file.mid(at + 1, storedLength), text.left(storedLength));

    // A strict decode of the stored bytes fails if the cut lands inside a multi-byte character.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString read = utf8(file.mid(at + 1, storedLength));
    QVERIFY2(!utf8.hasError(), "the cut splits a character");
    QVERIFY(!read.contains(QChar::ReplacementCharacter));
}

void TestGeneratorRecord::lastWholeRecordApplies()
{
    TGeneratorRecord first = distinctRecord();
    first.subject(1).name = "first";
    TGeneratorRecord second = RandomRecords(7).record();
    second.subject(1).name = "second";

    // Two whole records back to back: the decoder must count both and return the second.
    const QByteArray file = encoded(first) + encoded(second);
    const DecodeResult result = decodeLastRecord(file);
    QVERIFY(result.ok());
    QCOMPARE(result.recordCount, qsizetype(2));
    QCOMPARE(result.record.subject(1).name, QByteArray("second"));
    QCOMPARE(result.record, second);
}

void TestGeneratorRecord::unusableDataIsRejected_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<RecordReadError>("error");

    // Only empty data gives NoData. Any size that is not a multiple of kRecordSize gives
    // PartialRecord, even when whole records come first.
    QTest::newRow("empty") << qsizetype(0) << RecordReadError::NoData;
    QTest::newRow("one byte") << qsizetype(1) << RecordReadError::PartialRecord;
    QTest::newRow("one byte short of a record") << kRecordSize - 1 << RecordReadError::PartialRecord;
    QTest::newRow("a record and 100 bytes") << kRecordSize + 100 << RecordReadError::PartialRecord;
    QTest::newRow("two records and a byte") << 2 * kRecordSize + 1 << RecordReadError::PartialRecord;
}

void TestGeneratorRecord::unusableDataIsRejected()
{
    QFETCH(qsizetype, size);
    QFETCH(RecordReadError, error);

    const QByteArray record = encoded(distinctRecord());
    QByteArray data = record + record + record;
    data.truncate(size);

    QCOMPARE(decodeLastRecord(data).error, error);
    // On an error, decodeLastRecordInto must leave its target exactly as it was.
    TGeneratorRecord kept = distinctRecord();
    QCOMPARE(decodeLastRecordInto(data, kept), error);
    QCOMPARE(kept, distinctRecord());
}

// Each row overwrites offset with stored. expectedItems is the history size expected for subject
// 5. textOffset picks the text to check, with -1 meaning none, and expectedLength is the length
// that text must have after capping. Counts are little-endian: 5802 is 600 and f501 is 501, and
// all of these cap at 500. A length byte above its field width caps to that width.
void TestGeneratorRecord::oversizedStoredValuesAreCapped_data()
{
    QTest::addColumn<qsizetype>("offset");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("expectedItems");
    QTest::addColumn<qsizetype>("textOffset");
    QTest::addColumn<int>("expectedLength");

    const SubjectAt &first = kSubjectAt[0];
    const SubjectAt &fifth = kSubjectAt[4];
    QTest::newRow("count 600") << fifth.count << QByteArray::fromHex("5802") << 500 << qsizetype(-1) << 0;
    QTest::newRow("count 65535") << fifth.count << QByteArray::fromHex("ffff") << 500 << qsizetype(-1) << 0;
    QTest::newRow("count 501") << fifth.count << QByteArray::fromHex("f501") << 500 << qsizetype(-1) << 0;
    QTest::newRow("length 255 in from") << first.from << QByteArray("\xff") << 7 << first.from << 5;
    QTest::newRow("length 6 in to") << first.to << QByteArray("\x06") << 7 << first.to << 5;
    QTest::newRow("length 255 in subject count") << qsizetype(1) << QByteArray("\xff") << 7 << qsizetype(1) << 3;
    QTest::newRow("length 255 in name") << first.name << QByteArray("\xff") << 7 << first.name << 205;
    QTest::newRow("length 255 in history item")
        << fifth.history + 6 << QByteArray("\xff") << 7 << fifth.history + 6 << 5;
}

void TestGeneratorRecord::oversizedStoredValuesAreCapped()
{
    QFETCH(qsizetype, offset);
    QFETCH(QByteArray, stored);
    QFETCH(int, expectedItems);
    QFETCH(qsizetype, textOffset);
    QFETCH(int, expectedLength);

    TGeneratorRecord record;
    // Seven real items, so rows that do not touch the count expect 7.
    for (int i = 1; i <= 7; ++i)
        record.subject(5).history.append(QByteArray::number(i));
    QByteArray file = encoded(record);
    // Fill every history slot of subject V, as a foreign writer may have left them.
    for (int i = 7; i < 500; ++i)
        file.replace(kSubjectAt[4].history + i * 6, 4, "\x03" "abc");
    // Let every capped text field run into bytes that are not zero.
    for (qsizetype at : {kSubjectAt[0].from, kSubjectAt[0].to, qsizetype(1), kSubjectAt[0].name})
        file.replace(at + 1, 3, "xyz");
    // The overwrite runs last so that it wins over both fills above.
    file.replace(offset, stored.size(), stored);

    const TGeneratorRecord back = decoded(file);
    QCOMPARE(back.subject(5).history.size(), qsizetype(expectedItems));
    if (expectedItems == 500)
        QCOMPARE(back.subject(5).history.last(), QByteArray("abc"));
    if (textOffset < 0)
        return;
    // The two parallel lists map the row's textOffset to the decoded text stored at that offset.
    const QList<QByteArray> texts = {back.subject(1).from, back.subject(1).to, back.RADIOB2,
                                     back.subject(1).name, back.subject(5).history.value(1)};
    const QList<qsizetype> offsets = {kSubjectAt[0].from, kSubjectAt[0].to, 1, kSubjectAt[0].name,
                                      kSubjectAt[4].history + 6};
    const QByteArray text = texts.at(offsets.indexOf(textOffset));
    QCOMPARE(text.size(), qsizetype(expectedLength));
    QCOMPARE(text, file.mid(textOffset + 1, expectedLength));
}

// The rows show the packing. An item of comma-ended entries is split into slots of at most 5
// bytes, each ending on a comma: "12,5,-,7," becomes "12,5," and "-,7,". An entry that is too long
// is cut to 4 bytes but keeps its comma, so "123456," becomes "1234,". Items without a comma take
// one slot each, cut to 5 bytes. On reading, consecutive comma-ended slots join again, while text
// after the last comma stays a separate item.
void TestGeneratorRecord::historyPacking_data()
{
    using Items = QList<QByteArray>;
    QTest::addColumn<Items>("items");
    QTest::addColumn<Items>("stored");
    QTest::addColumn<Items>("readBack");

    QTest::newRow("empty") << Items{} << Items{} << Items{};
    QTest::newRow("layout A example")
        << Items{"12,5,-,7,"} << Items{"12,5,", "-,7,"} << Items{"12,5,-,7,"};
    QTest::newRow("item 0 of one slot") << Items{"12,5,"} << Items{"12,5,"} << Items{"12,5,"};
    QTest::newRow("three-digit entries")
        << Items{"500,499,-,1,"} << Items{"500,", "499,", "-,1,"} << Items{"500,499,-,1,"};
    QTest::newRow("item 0 then other layouts")
        << Items{"12,5,-,7,", "17", "-", "---"} << Items{"12,5,", "-,7,", "17", "-", "---"}
        << Items{"12,5,-,7,", "17", "-", "---"};
    QTest::newRow("item 0 of one slot then a number")
        << Items{"7,", "17"} << Items{"7,", "17"} << Items{"7,", "17"};
    QTest::newRow("layouts B and C only")
        << Items{"4", "---", "17", "-"} << Items{"4", "---", "17", "-"} << Items{"4", "---", "17", "-"};
    QTest::newRow("marker joined into layout A")
        << Items{"---,12,"} << Items{"---,", "12,"} << Items{"---,12,"};
    QTest::newRow("entry longer than a slot keeps its comma")
        << Items{"123456,7,"} << Items{"1234,", "7,"} << Items{"1234,7,"};
    QTest::newRow("long entry cut on a letter boundary")
        << Items{"ččč,1,"} << Items{"čč,", "1,"} << Items{"čč,1,"};
    QTest::newRow("text after the last comma")
        << Items{"12,5,78"} << Items{"12,5,", "78"} << Items{"12,5,", "78"};
    QTest::newRow("long item 0 without a comma") << Items{"abcdefg"} << Items{"abcde"} << Items{"abcde"};
    // Layout A after other layouts: each layout-A item keeps its place.
    QTest::newRow("mixed layouts in draw order")
        << Items{"8,7,", "4", "1,"} << Items{"8,7,", "4", "1,"} << Items{"8,7,", "4", "1,"};
    QTest::newRow("long layout-A item after other items")
        << Items{"4", "---", "12,5,-,7,500,"} << Items{"4", "---", "12,5,", "-,7,", "500,"}
        << Items{"4", "---", "12,5,-,7,500,"};
    QTest::newRow("two long layout-A items apart")
        << Items{"12,5,-,7,", "17", "3,4,5,6,"} << Items{"12,5,", "-,7,", "17", "3,4,", "5,6,"}
        << Items{"12,5,-,7,", "17", "3,4,5,6,"};
    QTest::newRow("long layout-A item last after layout C")
        << Items{"3", "---", "9", "1,22,333,-,"} << Items{"3", "---", "9", "1,22,", "333,", "-,"}
        << Items{"3", "---", "9", "1,22,333,-,"};
}

void TestGeneratorRecord::historyPacking()
{
    using Items = QList<QByteArray>;
    QFETCH(Items, items);
    QFETCH(Items, stored);
    QFETCH(Items, readBack);

    // packHistory and packedHistorySize must agree on the number of slots.
    const Items packed = packHistory(items);
    QCOMPARE(packed, stored);
    QCOMPARE(packedHistorySize(items), packed.size());

    TGeneratorRecord record;
    record.subject(4).history = items;
    const QByteArray file = encoded(record);
    const SubjectAt &at = kSubjectAt[3];
    // The stored count is the number of slots, not the number of items.
    QCOMPARE(qsizetype(u16At(file, at.count)), stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i)
        QCOMPARE(file.mid(at.history + i * 6, 6), shortString(stored.at(i)).leftJustified(6, '\0'));

    QCOMPARE(decoded(file).subject(4).history, readBack);
}

void TestGeneratorRecord::historyThatDoesNotFitIsRefused_data()
{
    using Items = QList<QByteArray>;
    QTest::addColumn<int>("subject");
    QTest::addColumn<Items>("history");
    QTest::addColumn<int>("overflowing");

    // overflowing names the subject whose packed history needs more than 500 slots; 0 means it
    // fits.
    const Items fiveHundred(500, "17");
    QTest::newRow("500 items fit") << 3 << fiveHundred << 0;
    QTest::newRow("501 items") << 3 << Items(fiveHundred) + Items{"1"} << 3;
    QTest::newRow("subject X with 600 items") << 10 << Items(600, "-") << 10;
    // "1,1," takes one slot, so 1000 entries take exactly 500 slots.
    QTest::newRow("item 0 of 500 slots") << 1 << Items{repeated("1,", 1000)} << 0;
    QTest::newRow("item 0 of 501 slots") << 1 << Items{repeated("1,", 1001)} << 1;
    // 500 entries of "1," pack two per slot into 250 slots, so 250 more items fill exactly 500
    // slots and one more overflows.
    QTest::newRow("item 0 of 250 slots and 250 items")
        << 2 << Items{repeated("1,", 500)} + Items(250, "3") << 0;
    QTest::newRow("item 0 of 250 slots and 251 items")
        << 2 << Items{repeated("1,", 500)} + Items(251, "3") << 2;
}

void TestGeneratorRecord::historyThatDoesNotFitIsRefused()
{
    QFETCH(int, subject);
    QFETCH(QList<QByteArray>, history);
    QFETCH(int, overflowing);

    TGeneratorRecord record;
    record.subject(subject).history = history;
    // A later subject that also overflows checks that the earliest overflowing subject is the one
    // reported.
    if (overflowing != 0 && subject < 10)
        record.subject(10).history = QList<QByteArray>(700, "9");   // a later subject is not the first

    const EncodeResult result = encodeRecord(record);
    QCOMPARE(result.overflowingSubject, overflowing);
    QCOMPARE(firstOverflowingSubject(record).value_or(0), overflowing);
    // On refusal, encodeRecordInto must leave this buffer as "kept", and encodeRecord must return
    // no bytes.
    QByteArray buffer("kept");
    QCOMPARE(encodeRecordInto(record, buffer), overflowing == 0);
    if (overflowing != 0) {
        QVERIFY(result.bytes.isEmpty());
        QCOMPARE(buffer, QByteArray("kept"));
        return;
    }
    QCOMPARE(result.bytes.size(), kRecordSize);
    QCOMPARE(decoded(result.bytes).subject(subject).history, history);
}

void TestGeneratorRecord::randomStatesRoundTrip_data()
{
    QTest::addColumn<unsigned>("seed");
    // Twelve fixed seeds keep the random states the same from run to run.
    for (unsigned seed = 1; seed <= 12; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestGeneratorRecord::randomStatesRoundTrip()
{
    QFETCH(unsigned, seed);
    const TGeneratorRecord record = RandomRecords(seed).record();
    const QByteArray file = encoded(record);
    const TGeneratorRecord back = decoded(file);
    // Comparing one subject at a time first points a failure at the subject involved.
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(back.subject(k), record.subject(k));
    QCOMPARE(back, record);
    // Encoding the decoded record again must give the same bytes.
    QCOMPARE(firstDifference(encoded(back), file), qsizetype(-1));
}

void TestGeneratorRecord::subjectCountText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");   // 0: no count

    for (int n = 1; n <= 10; ++n)
        QTest::newRow(QByteArray::number(n).constData()) << QByteArray::number(n) << n;
    QTest::newRow("11") << QByteArray("11") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("0") << QByteArray("0") << 0;
    QTest::newRow("leading zero") << QByteArray("04") << 0;
    QTest::newRow("leading blank") << QByteArray(" 3") << 0;
    QTest::newRow("trailing blank") << QByteArray("3 ") << 0;
}

void TestGeneratorRecord::subjectCountText()
{
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    // value_or(0) turns no count into 0, which matches the data table.
    QCOMPARE(subjectCountFromText(text).value_or(0), count);
}

void TestGeneratorRecord::questionTextsCrossTheTable()
{
    QuestionTable table;
    table.setText(1, 1, "1: Prvá otázka");
    table.setText(10, 500, "500: Posledná");
    // Only rows 1 to 10 are carried by RecordQuestionTexts, so this row-11 text is dropped.
    table.setText(11, 3, "row 11 is not stored");

    const RecordQuestionTexts texts = RecordQuestionTexts::fromTable(table);
    QCOMPARE(texts.text(1, 1), QByteArrayView("1: Prvá otázka"));
    QCOMPARE(texts.text(10, 500), QByteArrayView("500: Posledná"));
    // A cell never set reads as "w".
    QCOMPARE(texts.text(4, 4), QByteArrayView("w"));

    QuestionTable other;
    other.setText(2, 2, "replaced by w");
    // copyTo writes every cell of rows 1 to 10, replacing the text that other held at (2,2).
    texts.copyTo(other);
    for (int k = 1; k <= 10; ++k)
        for (int n = 1; n <= 500; ++n)
            QCOMPARE(other.text(k, n), table.text(k, n));
    // Row 11 of other was never set, and the check expects "w" there, not the text that table
    // held.
    QCOMPARE(other.text(11, 3), QByteArray("w"));
}

QTEST_GUILESS_MAIN(TestGeneratorRecord)
#include "tst_generator_record.moc"
