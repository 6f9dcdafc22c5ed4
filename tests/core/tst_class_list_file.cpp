/*
 * Writes one file per row and checks what readClassListFile() returns. Each file is in a given
 * encoding or format, or is an odd file from makeRowFile(). A loaded list must give the names;
 * otherwise there must be no names and a problem that names the file and contains the expected
 * reason. Each row's file goes into one temporary folder under a running number.
 */
#include "journal/candidate_texts.h"
#include "journal/class_list_file.h"
#include "support/hostile_files.h"
#include "support/zip_writer.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace kvz;
using kvz::testing::makeRowFile;

namespace {

const QString kAna = QStringLiteral("Ján Novák");
const QString kZofia = QStringLiteral("Žofia Červená");

// A byte order mark FF FE, then the string's UTF-16 units as they lie in memory.
QByteArray utf16WithMark(const QString &text)
{
    QByteArray bytes("\xff\xfe");
    bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return bytes;
}

// A zip archive holding only word/document.xml, with one paragraph per name.
QByteArray wordDocument(const QStringList &paragraphs)
{
    QByteArray body;
    for (const QString &p : paragraphs)
        body += "<w:p><w:r><w:t>" + p.toUtf8() + "</w:t></w:r></w:p>";
    return kvz::testing::zipArchive(
        {{"word/document.xml",
          "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" + body
              + "</w:body></w:document>"}});
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // A fixed seed, so every run writes the same bytes.
    QRandomGenerator random(32);
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

} // namespace

class TestClassListFile : public QObject
{
    Q_OBJECT

private slots:
    void classLists_data();
    void classLists();

private:
    QTemporaryDir m_dir;
    int m_serial = 0;
};

// A row either names the file's content or the kind of odd file; the names
// read, or the reason the list was refused (and then no name at all).
void TestClassListFile::classLists_data()
{
    QTest::addColumn<QString>("hostile");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("reason");

    // Both names, each ending in a newline.
    const QString both = kAna + u'\n' + kZofia + u'\n';
    const QStringList read{kAna, kZofia};
    QTest::newRow("UTF-8") << "" << both.toUtf8() << read << "";
    QTest::newRow("UTF-8 with its mark") << "" << "\xef\xbb\xbf" + both.toUtf8() << read << "";
    QTest::newRow("UTF-16 with its mark") << "" << utf16WithMark(both) << read << "";
    // CRLF line ends; the names come back without them.
    QTest::newRow("Windows-1250") << "" << QByteArray("J\xe1n Nov\xe1k\r\n\x8e" "ofia \xc8" "erven\xe1\r\n") << read << "";
    QTest::newRow("Word document") << "" << wordDocument(read) << read << "";

    QTest::newRow("fifo") << "fifo" << QByteArray() << QStringList() << "nie je to bežný súbor";
    QTest::newRow("device") << "device" << QByteArray() << QStringList() << "nie je to bežný súbor";
    QTest::newRow("link to a device") << "link to device" << QByteArray() << QStringList() << "je to odkaz na zariadenie";
    QTest::newRow("folder") << "folder" << QByteArray() << QStringList() << "je to priečinok";
    QTest::newRow("1 GiB sparse file") << "huge" << QByteArray() << QStringList()
                                       << "súbor je príliš veľký na zoznam triedy (má 1024 MB, najviac 1 MB).";
    QTest::newRow("1 MiB of random bytes") << "" << randomBytes(1024 * 1024) << QStringList()
                                           << candidate_text::kReasonNotText;
    // Zero bytes are replaced by 0x01, and with none left the expected refusal is the unknown
    // encoding instead of not text.
    QTest::newRow("random bytes without a zero")
        << "" << randomBytes(4096).replace('\0', '\x01') << QStringList() << candidate_text::kReasonUnknownEncoding;
    // Mixed encodings refuse the whole file; not even the UTF-8 line's name is read.
    QTest::newRow("UTF-8 and Windows-1250 mixed")
        << "" << kAna.toUtf8() + "\n\x8e" "ofia \xc8" "erven\xe1\n" << QStringList() << candidate_text::kReasonUnknownEncoding;
    QTest::newRow("an archive that is no document") << "" << kvz::testing::zipArchive({{"a.txt", "Ján"}})
                                                    << QStringList() << candidate_text::kReasonNotText;
    // The first 60 bytes of a valid document.
    QTest::newRow("a document cut short") << "" << wordDocument(read).left(60) << QStringList()
                                          << candidate_text::kReasonDamagedDocument;
    // Only blanks, a tab and line ends.
    QTest::newRow("no name") << "" << QByteArray(" \r\n\t\n") << QStringList() << candidate_text::kReasonEmpty;
    // One name more than kMaxClassListNames.
    QTest::newRow("too many names") << "" << QByteArray("Meno\n").repeated(kMaxClassListNames + 1) << QStringList()
                                    << candidate_text::kReasonTooManyNames.arg(kMaxClassListNames);
    // The second line is one character over kMaxClassListNameLength, and the reason gives that
    // line's number, 2.
    QTest::newRow("a line no name is") << "" << "Ján\n" + QByteArray(kMaxClassListNameLength + 1, 'x') << QStringList()
                                       << candidate_text::kReasonNameTooLong.arg(2).arg(kMaxClassListNameLength);
}

void TestClassListFile::classLists()
{
    QFETCH(QString, hostile);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(QStringLiteral("trieda-%1.txt").arg(++m_serial));
    // Rows whose file cannot be made here are skipped.
    if (const QString notMade = makeRowFile(hostile, path, bytes); !notMade.isEmpty())
        QSKIP(qPrintable(notMade));

    const ClassListFile list = readClassListFile(path);
    // Compared in every row, so a refusal must also leave names empty.
    QCOMPARE(list.names, names);
    if (reason.isEmpty()) {
        // On failure, the problem text is shown.
        QVERIFY2(list.loaded(), qPrintable(list.problem));
        return;
    }
    QVERIFY(!list.loaded());
    // The message names the file and says why.
    QVERIFY2(list.problem.startsWith(QStringLiteral("Zoznam triedy sa zo súboru „%1“ nenačítal: ")
                                         .arg(QDir::toNativeSeparators(path))),
             qPrintable(list.problem));
    QVERIFY2(list.problem.contains(reason), qPrintable(list.problem));
}

QTEST_GUILESS_MAIN(TestClassListFile)
#include "tst_class_list_file.moc"
