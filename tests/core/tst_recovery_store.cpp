// The recovery files: their note, the store of one instance beside others, and
// the writer that keeps the window's thread free.
#include "files/record_codec.h"
#include "files/record_layout.h"
#include "recovery/recovery_note.h"
#include "recovery/recovery_store.h"
#include "recovery/recovery_texts.h"
#include "recovery/recovery_writer.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kvz;

namespace {

const QDateTime kMoment = QDateTime(QDate(2026, 6, 15), QTime(9, 30, 12, 345), Qt::UTC);

TGeneratorRecord sampleRecord(const QByteArray &name)
{
    TGeneratorRecord r;
    r.RADIOB2 = "3";
    for (int k = 1; k <= kSubjects; ++k) {
        r.subject(k).from = "1";
        r.subject(k).to = "30";
        r.subject(k).name = name + ' ' + QByteArray::number(k);
        r.subject(k).active = k <= 3;
    }
    r.subject(1).history = {"7", "12", "3"};
    r.subject(2).history = {"-", "28"};
    return r;
}

QByteArray encoded(const TGeneratorRecord &record)
{
    return encodeRecord(record).bytes;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString notePathOf(const RecoveryStore &store, const QString &id)
{
    QString path = store.recordPathOf(id);
    path.chop(4);
    return path + QStringLiteral(".txt");
}

} // namespace

class TestRecoveryStore : public QObject
{
    Q_OBJECT

private slots:
    void noteRoundTrip_data();
    void noteRoundTrip();
    void damagedNotesAreRefused_data();
    void damagedNotesAreRefused();

    void runningInstanceIsNoOrphan();
    void endedInstanceIsOfferedNewestFirst();
    void damagedRecoveryFileIsRefused_data();
    void damagedRecoveryFileIsRefused();
    void putAsideMovesBothFiles();
    void adoptedOrphanBecomesOwnFile();
    void retiredFileStaysForLaterStart();
    void leftoversOfCutWritesAreRemoved();

    void writerWritesTheNewestGenerator();
    void writerReportsFailure();
};

void TestRecoveryStore::noteRoundTrip_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("never saved") << QString();
    QTest::newRow("path") << QStringLiteral("/home/skúšky/jún 2026.kvz");
    QTest::newRow("line break in name") << QStringLiteral("/tmp/a\nb=c.kvz");
}

void TestRecoveryStore::noteRoundTrip()
{
    QFETCH(QString, fileName);
    const RecoveryNote note{kMoment, fileName, recordChecksum("record")};
    const auto parsed = parseNote(noteBytes(note));
    QVERIFY(parsed);
    QCOMPARE(*parsed, note);
}

void TestRecoveryStore::damagedNotesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = noteBytes({kMoment, QStringLiteral("/x.kvz"), recordChecksum("r")});
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut in the middle") << good.left(good.size() / 2);
    QTest::newRow("other header") << QByteArray(good).replace("KVZ-OBNOVA 1", "KVZ-OBNOVA 2");
    QTest::newRow("bad moment") << QByteArray(good).replace("2026-06-15", "2026-13-15");
    QTest::newRow("short checksum") << QByteArray(good).replace("sha256=", "sha256=00\n#");
    QTest::newRow("no file line") << good.left(good.indexOf("subor="));
}

void TestRecoveryStore::damagedNotesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!parseNote(bytes));
}

void TestRecoveryStore::runningInstanceIsNoOrphan()
{
    QTemporaryDir dir;
    RecoveryStore first(dir.path());
    RecoveryStore second(dir.path());
    QVERIFY(first.claim());
    QVERIFY(second.claim());
    QVERIFY(first.id() != second.id());
    QVERIFY(first.write(encoded(sampleRecord("first")), {}, kMoment).ok);
    QVERIFY(second.write(encoded(sampleRecord("second")), {}, kMoment).ok);

    RecoveryStore third(dir.path());
    QVERIFY(third.claim());
    QVERIFY(third.claimOrphans().isEmpty());
    QCOMPARE(decodeLastRecord(readAll(first.recordPath())).record.subject(1).name, "first 1");
    QCOMPARE(decodeLastRecord(readAll(second.recordPath())).record.subject(1).name, "second 1");
}

void TestRecoveryStore::endedInstanceIsOfferedNewestFirst()
{
    QTemporaryDir dir;
    QString older, newer;
    {
        RecoveryStore a(dir.path());
        RecoveryStore b(dir.path());
        QVERIFY(a.claim() && b.claim());
        QVERIFY(a.write(encoded(sampleRecord("older")), QStringLiteral("/a.kvz"), kMoment).ok);
        QTest::qWait(20);
        QVERIFY(b.write(encoded(sampleRecord("newer")), {}, kMoment.addSecs(5)).ok);
        older = a.id();
        newer = b.id();
    }
    RecoveryStore store(dir.path());
    QVERIFY(store.claim());
    QCOMPARE(store.claimOrphans(), QStringList({newer, older}));

    const RecoveryReadResult read = store.read(older);
    QVERIFY2(read.ok, qPrintable(read.reason));
    QCOMPARE(read.record.subject(1).history, QList<QByteArray>({"7", "12", "3"}));
    QCOMPARE(read.note.fileName, QStringLiteral("/a.kvz"));
    QCOMPARE(read.note.written, kMoment);

    // While this store holds them, another start does not see them.
    RecoveryStore other(dir.path());
    QVERIFY(other.claim());
    QVERIFY(other.claimOrphans().isEmpty());
}

void TestRecoveryStore::damagedRecoveryFileIsRefused_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<QString>("reasonStart");
    QTest::newRow("one byte short") << 0 << text::kReasonWrongSize.left(8);
    QTest::newRow("a byte more") << 1 << text::kReasonWrongSize.left(8);
    QTest::newRow("empty") << 2 << text::kReasonWrongSize.left(8);
    QTest::newRow("one byte changed") << 3 << text::kReasonChecksum;
    QTest::newRow("note missing") << 4 << text::kReasonNoNote;
    QTest::newRow("note of another record") << 5 << text::kReasonChecksum;
}

void TestRecoveryStore::damagedRecoveryFileIsRefused()
{
    QFETCH(int, damage);
    QFETCH(QString, reasonStart);
    QTemporaryDir dir;
    QString id;
    QString notePath;
    {
        RecoveryStore ended(dir.path());
        QVERIFY(ended.claim());
        QVERIFY(ended.write(encoded(sampleRecord("x")), {}, kMoment).ok);
        id = ended.id();
        notePath = notePathOf(ended, id);
        const QString path = ended.recordPath();
        QByteArray bytes = readAll(path);
        switch (damage) {
        case 0: bytes.chop(1); break;
        case 1: bytes.append('\0'); break;
        case 2: bytes.clear(); break;
        case 3: bytes[record_layout::kRecordSize / 2] = char(bytes.at(record_layout::kRecordSize / 2) ^ 1); break;
        case 4: QVERIFY(QFile::remove(notePath)); break;
        case 5: bytes = encoded(sampleRecord("y")); break;
        }
        writeAll(path, bytes);
    }
    RecoveryStore store(dir.path());
    QVERIFY(store.claim());
    QCOMPARE(store.claimOrphans(), QStringList{id});
    const RecoveryReadResult read = store.read(id);
    QVERIFY(!read.ok);
    QVERIFY2(read.reason.startsWith(reasonStart), qPrintable(read.reason));
}

void TestRecoveryStore::putAsideMovesBothFiles()
{
    QTemporaryDir dir;
    QString id;
    {
        RecoveryStore ended(dir.path());
        QVERIFY(ended.claim());
        QVERIFY(ended.write(encoded(sampleRecord("x")), {}, kMoment).ok);
        id = ended.id();
    }
    RecoveryStore store(dir.path());
    QVERIFY(store.claim());
    QCOMPARE(store.claimOrphans(), QStringList{id});
    const QString aside = store.putAside(id);
    QCOMPARE(aside, dir.filePath(QStringLiteral("odlozene/") + id + QStringLiteral(".kvz")));
    QVERIFY(QFile::exists(aside));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("odlozene/") + id + QStringLiteral(".txt"))));
    QVERIFY(!QFile::exists(store.recordPathOf(id)));

    RecoveryStore later(dir.path());
    QVERIFY(later.claim());
    QVERIFY(later.claimOrphans().isEmpty());
}

void TestRecoveryStore::adoptedOrphanBecomesOwnFile()
{
    QTemporaryDir dir;
    QString id;
    const QByteArray bytes = encoded(sampleRecord("adopted"));
    {
        RecoveryStore ended(dir.path());
        QVERIFY(ended.claim());
        QVERIFY(ended.write(bytes, {}, kMoment).ok);
        id = ended.id();
    }
    RecoveryStore store(dir.path());
    QVERIFY(store.claim());
    QCOMPARE(store.claimOrphans(), QStringList{id});
    QVERIFY(store.adopt(id));
    QCOMPARE(readAll(store.recordPath()), bytes);
    QVERIFY(!QFile::exists(store.recordPathOf(id)));
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.kvz")}, QDir::Files).size(), 1);
}

void TestRecoveryStore::retiredFileStaysForLaterStart()
{
    QTemporaryDir dir;
    RecoveryStore store(dir.path());
    QVERIFY(store.claim());
    QVERIFY(store.write(encoded(sampleRecord("retired")), {}, kMoment).ok);
    const QString retired = store.id();
    store.retire();
    QVERIFY(store.id() != retired);
    QVERIFY(store.write(encoded(sampleRecord("next")), {}, kMoment).ok);

    RecoveryStore later(dir.path());
    QVERIFY(later.claim());
    QCOMPARE(later.claimOrphans(), QStringList{retired});
    QCOMPARE(later.read(retired).record.subject(1).name, "retired 1");
}

void TestRecoveryStore::leftoversOfCutWritesAreRemoved()
{
    QTemporaryDir dir;
    QString id;
    QString leftover;
    {
        RecoveryStore ended(dir.path());
        QVERIFY(ended.claim());
        id = ended.id();
        // A write cut off before its first commit: only QSaveFile's temporary file.
        leftover = ended.recordPath() + QStringLiteral(".AbCdEf");
        writeAll(leftover, "partial");
    }
    RecoveryStore store(dir.path());
    QVERIFY(store.claim());
    QVERIFY(store.claimOrphans().isEmpty());
    QVERIFY(!QFile::exists(leftover));
}

void TestRecoveryStore::writerWritesTheNewestGenerator()
{
    QTemporaryDir dir;
    RecoveryStore store(dir.path());
    QVERIFY(store.claim());
    RecoveryWriter writer(store);
    QSignalSpy written(&writer, &RecoveryWriter::written);
    for (int i = 1; i <= 5; ++i)
        writer.submit(sampleRecord("v" + QByteArray::number(i)), QStringLiteral("/g.kvz"), kMoment.addSecs(i));
    writer.waitUntilIdle();

    const QByteArray bytes = readAll(store.recordPath());
    QCOMPARE(bytes.size(), record_layout::kRecordSize);
    const TGeneratorRecord record = decodeLastRecord(bytes).record;
    QCOMPARE(record.subject(1).name, "v5 1");
    QVERIFY(record.RADIOB63 > 0);   // stamped with the moment of the copy
    const auto note = parseNote(readAll(notePathOf(store, store.id())));
    QVERIFY(note);
    QCOMPARE(note->written, kMoment.addSecs(5));
    QCOMPARE(note->checksum, recordChecksum(bytes));
    QTRY_VERIFY(written.size() >= 1);
    QVERIFY(written.size() <= 5);
}

void TestRecoveryStore::writerReportsFailure()
{
    QTemporaryDir dir;
    RecoveryStore store(dir.path());
    QVERIFY(store.claim());
    // A folder where the file should be: the finished copy cannot replace it.
    QVERIFY(QDir().mkpath(store.recordPath()));
    RecoveryWriter writer(store);
    QSignalSpy failed(&writer, &RecoveryWriter::failed);
    writer.submit(sampleRecord("x"), {}, kMoment);
    writer.waitUntilIdle();
    QTRY_COMPARE(failed.size(), 1);
    QVERIFY(!failed.at(0).at(0).toString().isEmpty());
}

QTEST_GUILESS_MAIN(TestRecoveryStore)
#include "tst_recovery_store.moc"
