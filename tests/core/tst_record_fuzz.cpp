// Feeds the generator-file reader damaged and foreign data: valid records with
// random bytes, extreme counts and lengths, cut or lengthened data. The reader
// must neither crash nor read outside the data, and what it returns must fit the
// file again.

#include "files/ole_date_time.h"
#include "files/record_codec.h"
#include "tests/core/record_fixtures.h"

#include <QTest>

using namespace kvz;
using namespace fixtures;

namespace {

constexpr int kIterations = 1400;

// The start of every string field of the record: subject fields, history slots,
// question slots of rows 1..10 and RADIOB2.
QList<qsizetype> stringFields()
{
    QList<qsizetype> fields{1};
    for (const SubjectAt &at : kSubjectAt) {
        fields << at.from << at.to << at.name;
        for (int i = 0; i < 500; ++i)
            fields << at.history + i * 6;
    }
    for (int row = 1; row <= 10; ++row)
        for (int n = 1; n <= 500; n += 37)
            fields << questionAt(row, n);
    return fields;
}

class Mutator
{
public:
    explicit Mutator(unsigned seed) : m_random(seed), m_fields(stringFields()) {}

    // A damaged copy of `record`; returns a description for the failure message.
    QByteArray mutate(const QByteArray &record, QByteArray &data)
    {
        data = record;
        char *bytes = data.data();
        switch (m_random.number(0, 6)) {
        case 0: {   // random bytes, mostly where the small fields are
            const int count = m_random.number(1, 200);
            for (int i = 0; i < count; ++i) {
                const qsizetype at = m_random.chance(80) ? m_random.number(0, int(kQuestionTextsAt) - 1)
                                                         : m_random.number(0, int(kRecordSize) - 1);
                bytes[at] = char(m_random.number(0, 255));
            }
            return "random bytes";
        }
        case 1: {   // extreme history counts
            static const QList<int> counts{0, 1, 499, 500, 501, 4096, 65535};
            for (const SubjectAt &at : kSubjectAt) {
                const int count = m_random.chance(70) ? counts.at(m_random.number(0, int(counts.size()) - 1))
                                                      : m_random.number(0, 65535);
                bytes[at.count] = char(count & 0xFF);
                bytes[at.count + 1] = char(count >> 8);
            }
            return "extreme counts";
        }
        case 2: {   // extreme length bytes
            const int count = m_random.number(1, 2000);
            for (int i = 0; i < count; ++i) {
                const qsizetype at = m_fields.at(m_random.number(0, int(m_fields.size()) - 1));
                bytes[at] = char(m_random.chance(50) ? 255 : m_random.number(0, 255));
            }
            return "extreme lengths";
        }
        case 3: {   // full history lists of comma-terminated slots, as a long item 0 leaves them
            const SubjectAt &at = kSubjectAt[size_t(m_random.number(0, 9))];
            const int commaSlots = m_random.number(0, 500);
            bytes[at.count] = char(0xF4);
            bytes[at.count + 1] = char(0x01);
            for (int i = 0; i < 500; ++i) {
                char *slot = bytes + at.history + i * 6;
                const int length = m_random.number(0, 5);
                slot[0] = char(m_random.chance(5) ? 255 : length);
                for (int j = 1; j <= 5; ++j)
                    slot[j] = char(m_random.number(32, 255));
                if (i < commaSlots && length > 0)
                    slot[length] = ',';
            }
            return "comma-terminated history";
        }
        case 4:   // cut anywhere
            data.truncate(m_random.number(0, int(kRecordSize) - 1));
            return "cut record";
        case 5:   // a whole record and a piece of another
            data += record.left(m_random.number(1, int(kRecordSize)));
            return "record and a piece";
        default: {   // random data of random size
            data = QByteArray(m_random.number(0, 4096), '\0');
            for (char &c : data)
                c = char(m_random.number(0, 255));
            return "random data";
        }
        }
    }

private:
    RandomRecords m_random;
    QList<qsizetype> m_fields;
};

} // namespace

class TestRecordFuzz : public QObject
{
    Q_OBJECT

private slots:
    void damagedDataIsReadSafely();
};

void TestRecordFuzz::damagedDataIsReadSafely()
{
    QList<QByteArray> bases;
    for (unsigned seed : {3u, 5u, 8u}) {
        TGeneratorRecord record = RandomRecords(seed).record();
        record.subject(2).history = QList<QByteArray>(500, "---");
        record.subject(1).history = {"12,5,-,7,500,-,", "17"};
        bases << encodeRecord(record).bytes;
    }

    Mutator mutator(20240315);
    QByteArray data;
    QByteArray again;
    TGeneratorRecord record;
    TGeneratorRecord reread;
    for (int iteration = 0; iteration < kIterations; ++iteration) {
        const QByteArray what = mutator.mutate(bases.at(iteration % bases.size()), data);
        const QByteArray where = what + " in iteration " + QByteArray::number(iteration);

        const RecordReadError error = decodeLastRecordInto(data, record);
        if (data.isEmpty()) {
            QVERIFY2(error == RecordReadError::NoData, where);
            continue;
        }
        if (data.size() % kRecordSize != 0) {
            QVERIFY2(error == RecordReadError::PartialRecord, where);
            continue;
        }
        QVERIFY2(error == RecordReadError::None, where);

        QVERIFY2(record.RADIOB2.size() <= 3, where);
        for (const TGeneratorSubject &s : record.subjects) {
            QVERIFY2(s.from.size() <= 5 && s.to.size() <= 5 && s.name.size() <= 205, where);
            QVERIFY2(s.history.size() <= 500, where);
            // Joined layout-A items may be long, but all items come from at most 500 slots of 5 bytes.
            qsizetype bytes = 0;
            for (const QByteArray &item : s.history)
                bytes += item.size();
            QVERIFY2(bytes <= 2500, where);
        }
        for (int k = 1; k <= 10; ++k)
            for (int n = 1; n <= 500; n += 7)
                QVERIFY2(record.RADIOB65.text(k, n).size() <= 255, where);
        saveMomentFromOle(record.RADIOB63, record.RADIOB64);

        // Whatever was read fits the file again, and reads back the same.
        QVERIFY2(encodeRecordInto(record, again), where);
        QVERIFY2(again.size() == kRecordSize, where);
        if (iteration % 20 == 0)
            QVERIFY2(firstStrayByte(again) == -1, where);
        QVERIFY2(decodeLastRecordInto(again, reread) == RecordReadError::None, where);
        QVERIFY2(reread.subjects == record.subjects, where);
        QVERIFY2(reread.RADIOB2 == record.RADIOB2 && reread.RADIOB66 == record.RADIOB66, where);
        QVERIFY2(encodeRecord(reread).bytes == again, where);
    }
}

QTEST_GUILESS_MAIN(TestRecordFuzz)
#include "tst_record_fuzz.moc"
