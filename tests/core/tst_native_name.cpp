// File names whose bytes are no UTF-8: kept whole from the command line to the
// disk, and written, read and journaled under the name they have.
#include "app/bounded_file.h"
#include "app/native_name.h"
#include "files/generator_file.h"
#include "journal/journal_writer.h"
#include "support/raw_names.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace kvz;

#ifndef Q_OS_WIN
using kvz::testing::namesIn;
using kvz::testing::readRaw;
#endif

class TestNativeName : public QObject
{
    Q_OBJECT

private slots:
    void namesKeepTheirBytes_data();
    void namesKeepTheirBytes();
    void fileIsWrittenUnderItsBytes();
    void journalIsAppendedUnderItsBytes();
};

void TestNativeName::namesKeepTheirBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("raw");   // Qt's own decoding would lose some of them

    QTest::newRow("ASCII") << QByteArray("/tmp/a b.kvz") << false;
    QTest::newRow("UTF-8 letters") << QByteArray("/tmp/sk\xc3\xba\xc5\xa1ka.kvz") << false;
    QTest::newRow("four-byte letter") << QByteArray("/tmp/\xf0\x9f\x93\x9a.kvz") << false;
    QTest::newRow("Latin-2") << QByteArray("/tmp/sk\xfa\xb9ka.kvz") << true;
    QTest::newRow("cut at the end") << QByteArray("/tmp/a.kvz\xc3") << true;
    QTest::newRow("overlong slash") << QByteArray("/tmp/\xc0\xaf.kvz") << true;
    QTest::newRow("encoded surrogate") << QByteArray("/tmp/\xed\xa0\x80.kvz") << true;
    QTest::newRow("past U+10FFFF") << QByteArray("/tmp/\xf4\x90\x80\x80.kvz") << true;
    QTest::newRow("valid after invalid") << QByteArray("/tmp/\xff\xc3\xba\xfe") << true;
}

void TestNativeName::namesKeepTheirBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, raw);
    const QString name = nameFromNative(bytes);
    QCOMPARE(nativeName(name), bytes);
    QCOMPARE(holdsRawBytes(name), raw);
    if (!raw)
        QCOMPARE(name, QString::fromUtf8(bytes));
    // A name built on it keeps its bytes too: the journal beside the file.
    QCOMPARE(nativeName(name + QStringLiteral(".dennik")), bytes + ".dennik");
    // A real pair of surrogates is a letter, never two bytes.
    const QString letter = QString::fromUtf8("\xf0\x9f\x93\x9a");
    QVERIFY(!holdsRawBytes(letter));
    QCOMPARE(nativeName(letter), QByteArray("\xf0\x9f\x93\x9a"));
}

void TestNativeName::fileIsWrittenUnderItsBytes()
{
#ifdef Q_OS_WIN
    QSKIP("Windows names files in UTF-16: no file name is a string of bytes there.");
#else
    QTemporaryDir dir;
    const QByteArray raw = QFile::encodeName(dir.path()) + "/sk\xfa\xb9ka.kvz";
    const QString name = nameFromNative(raw);
    const QString lossy = QFile::decodeName(raw);

    QVERIFY(!placeStatus(name).exists);
    const FileWriteResult first = writeGeneratorFile(name, "first");
    QVERIFY2(first.ok, qPrintable(first.reason));
    QCOMPARE(first.left, FileLeftOnDisk::Nothing);
    QCOMPARE(readRaw(raw), QByteArray("first"));
    QVERIFY(::chmod(raw.constData(), 0640) == 0);

    const FileWriteResult second = writeGeneratorFile(name, "second, longer");
    QVERIFY2(second.ok, qPrintable(second.reason));
    QCOMPARE(readRaw(raw), QByteArray("second, longer"));
    struct stat status {};
    QVERIFY(::stat(raw.constData(), &status) == 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0640));   // kept, as QSaveFile keeps it
    const PlaceStatus place = placeStatus(name);
    QVERIFY(place.exists && place.isFile && !place.isFolder);
    QCOMPARE(place.size, qint64(14));

    // Read back through the bounded reader, by the same name.
    const FileContent content = readFileOfKind(name, FileKind::Journal);
    QVERIFY2(content.ok(), qPrintable(content.reason));
    QCOMPARE(content.bytes, QByteArray("second, longer"));

    // Nothing under the name Qt makes of the bytes, and no temporary file left.
    QVERIFY(!QFileInfo::exists(lossy));
    QCOMPARE(namesIn(dir.path()), QList<QByteArray>{raw.mid(raw.lastIndexOf('/') + 1)});

    // A folder that takes no file: refused, with the program's reason, the file as it was.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0500) == 0);
    const FileWriteResult refused = writeGeneratorFile(name, "third");
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0700) == 0);
    if (::geteuid() != 0) {
        QVERIFY(!refused.ok);
        QVERIFY(!refused.reason.isEmpty());
        QCOMPARE(refused.left, FileLeftOnDisk::Unchanged);
        QCOMPARE(readRaw(raw), QByteArray("second, longer"));
    }
    namesIn(dir.path(), true);
#endif
}

void TestNativeName::journalIsAppendedUnderItsBytes()
{
#ifdef Q_OS_WIN
    QSKIP("Windows names files in UTF-16: no file name is a string of bytes there.");
#else
    QTemporaryDir dir;
    const QByteArray raw = QFile::encodeName(dir.path()) + "/sk\xfa\xb9ka.kvz.dennik";
    const QString name = nameFromNative(raw);
    JournalWriter writer;
    QVERIFY(writer.append(name, "line 1\n"));
    QVERIFY(writer.append(name, "line 2\n"));
    QCOMPARE(readRaw(raw), QByteArray("line 1\nline 2\n"));

    // A write cut short is taken back by the same name.
    JournalWriter::faults().shortWriteAfter = 3;
    QVERIFY(!writer.append(name, "line 3\n"));
    JournalWriter::faults() = {};
    QCOMPARE(readRaw(raw), QByteArray("line 1\nline 2\n"));

    const QString aside = name + QStringLiteral(".odlozeny");
    QVERIFY(writer.rename(name, aside));
    QCOMPARE(readRaw(raw + ".odlozeny"), QByteArray("line 1\nline 2\n"));
    QVERIFY(!placeStatus(name).exists);
    QVERIFY(!QFileInfo::exists(QFile::decodeName(raw + ".odlozeny")));
    namesIn(dir.path(), true);
#endif
}

QTEST_GUILESS_MAIN(TestNativeName)
#include "tst_native_name.moc"
