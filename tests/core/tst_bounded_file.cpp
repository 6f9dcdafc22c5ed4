/*
 * Drives readFileOfKind() with odd files from makeHostileFile() and with files right at, or one
 * byte past, a kind's size bound. It also checks that the generator-file and copy readers refuse
 * the same odd files. Each row writes a fresh file into one temporary folder.
 */
#include "app/bounded_file.h"
#include "files/file_texts.h"
#include "files/generator_file.h"
#include "app/read_texts.h"
#include "recovery/recovery_store.h"
#include "support/hostile_files.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kvz;
using kvz::testing::makeHostileFile;

class TestBoundedFile : public QObject
{
    Q_OBJECT

private slots:
    void hostileFiles_data();
    void hostileFiles();
    void sizeBound_data();
    void sizeBound();

private:
    QTemporaryDir m_dir;
    // Numbers each row's file, so no two rows share a path within m_dir.
    int m_serial = 0;
};

// Each reader that starts from the shared one: the whole-file reader of each
// kind, the generator file's last record, the copy of the generator.
void TestBoundedFile::hostileFiles_data()
{
    QTest::addColumn<QString>("hostile");
    QTest::addColumn<FileRefusal>("refusal");
    QTest::addColumn<QString>("reason");

    QTest::newRow("fifo") << "fifo" << FileRefusal::NotRegular << read_text::kReasonNotRegular;
    QTest::newRow("device") << "device" << FileRefusal::NotRegular << read_text::kReasonNotRegular;
    QTest::newRow("link to a device") << "link to device" << FileRefusal::LinkNotRegular
                                      << read_text::kReasonLinkNotRegular;
    QTest::newRow("link to a fifo") << "link to fifo" << FileRefusal::LinkNotRegular
                                    << read_text::kReasonLinkNotRegular;
    QTest::newRow("folder") << "folder" << FileRefusal::Folder << read_text::kReasonFolder;
    // The message gives the file's own size, 1024 MB, against the journal's 64 MB bound.
    QTest::newRow("huge sparse file") << "huge" << FileRefusal::TooLarge
                                      << QStringLiteral("súbor je príliš veľký na denník žrebovania (má 1024 MB, najviac 64 MB).");
}

void TestBoundedFile::hostileFiles()
{
    QFETCH(QString, hostile);
    QFETCH(FileRefusal, refusal);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(QStringLiteral("hostile-%1.kvz").arg(++m_serial));
    const QString notMade = makeHostileFile(hostile, path);
    // Rows whose odd file cannot be made on this system are skipped with the given reason.
    if (!notMade.isEmpty())
        QSKIP(qPrintable(notMade));

    const FileContent content = readFileOfKind(path, FileKind::Journal);
    QCOMPARE(content.refusal, refusal);
    QCOMPARE(content.reason, reason);
    // A refusal carries no bytes.
    QVERIFY(content.bytes.isEmpty());

    // The generator file's reader says it in the generator's own words.
    const FileReadResult generator = readGeneratorFile(path);
    QVERIFY(!generator.ok);
    // Both link rows expect the generator's plain not-regular reason, and the huge file's reason
    // is not checked.
    if (hostile == QLatin1String("folder"))
        QCOMPARE(generator.reason, text::kReasonFolder);
    else if (hostile != QLatin1String("huge"))
        QCOMPARE(generator.reason, text::kReasonNotRegular);

    const CopyReadResult copy = readCopyFile(path);
    QVERIFY(!copy.ok);
    // For the copy reader, only the presence of some reason is checked.
    QVERIFY(!copy.reason.isEmpty());
}

void TestBoundedFile::sizeBound_data()
{
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");

    // A file exactly at kLargestClassList is read; one byte more is refused.
    QTest::newRow("class list at its bound") << FileKind::ClassList << kLargestClassList << true;
    QTest::newRow("class list a byte over") << FileKind::ClassList << kLargestClassList + 1 << false;
    QTest::newRow("question list a byte over") << FileKind::QuestionList << kLargestQuestionList + 1 << false;
    QTest::newRow("program's list a byte over") << FileKind::ProgramList << kLargestProgramList + 1 << false;
    // A zero-length journal is read and gives empty bytes.
    QTest::newRow("empty journal") << FileKind::Journal << qint64(0) << true;
}

void TestBoundedFile::sizeBound()
{
    QFETCH(FileKind, kind);
    QFETCH(qint64, size);
    QFETCH(bool, read);
    const QString path = m_dir.filePath(QStringLiteral("sized-%1").arg(++m_serial));
    QFile file(path);
    // resize() on the new empty file sets its length, filled with zero bytes.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(size));
    file.close();
    const FileContent content = readFileOfKind(path, kind);
    QCOMPARE(content.ok(), read);
    // A file that is read gives every byte; a refused file gives none.
    QCOMPARE(content.bytes.size(), read ? size : 0);
    if (!read) {
        QCOMPARE(content.refusal, FileRefusal::TooLarge);
        // Only the common start of the size message is checked, because the kind's name and the
        // sizes follow it.
        QVERIFY2(content.reason.startsWith(QStringLiteral("súbor je príliš veľký na ")), qPrintable(content.reason));
    }
}

QTEST_GUILESS_MAIN(TestBoundedFile)
#include "tst_bounded_file.moc"
