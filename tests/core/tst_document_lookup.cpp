// Where ExecApp looks for a document, and how its texts are cut to 250 bytes.
#include "dialogs/document_lookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kvz;

// Qt Test fixture: its private slots run in declaration order after initTestCase, and each
// data-driven slot runs once per row of its _data partner.
class TestDocumentLookup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lookUp_data();
    void lookUp();
    void textCut_data();
    void textCut();
    void search_data();
    void search();
    void searchBases();

private:
    // Scratch root shared by every lookUp row; initTestCase fills it once, and QTemporaryDir
    // removes it together with the fixture.
    QTemporaryDir m_root;
    QString m_long;   // a file name of exactly 250 bytes
};

// Makes an empty file at path, creating missing parent folders first. A failed open is recorded as
// a test failure, but QVERIFY2 returns only from touch, so the calling slot carries on.
static void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

void TestDocumentLookup::initTestCase()
{
    QVERIFY(m_root.isValid());
    // 246 letters plus ".pdf" give 250 characters, all ASCII, so exactly 250 bytes in UTF-8.
    m_long = QString(246, u'a') + QStringLiteral(".pdf");
    // Every lookUp row relies on these three files: the manual in help, top.pdf at the root, and
    // the 250-byte name in help.
    touch(m_root.filePath(QStringLiteral("help/KVZ_Manual.pdf")));
    touch(m_root.filePath(QStringLiteral("top.pdf")));
    touch(m_root.filePath(QStringLiteral("help/") + m_long));
}

// Paths are written relative to the scratch root ("@" stands for it).
void TestDocumentLookup::lookUp_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("workingDir");
    QTest::addColumn<QString>("path");
    // Rows expect 0 when the document is found, 2 when its folder exists but holds no such file,
    // and 3 when the folder itself is absent.
    QTest::addColumn<uint>("code");

    QTest::newRow("in the help folder") << "KVZ_Manual.pdf" << "help" << "@" << "@/help/KVZ_Manual.pdf" << 0u;
    QTest::newRow("missing file") << "KVZ_Manual.chm" << "help" << "@" << "@/help/KVZ_Manual.chm" << 2u;
    QTest::newRow("missing folder") << "KVZ_Manual.pdf" << "docs" << "@" << "@/docs/KVZ_Manual.pdf" << 3u;
    // A relative folder is joined to the working directory. "@/help" plus "help" gives
    // "@/help/help", which does not exist, hence 3.
    QTest::newRow("other working directory") << "KVZ_Manual.pdf" << "help" << "@/help" << "@/help/help/KVZ_Manual.pdf" << 3u;
    // An absolute folder makes the working directory irrelevant; "/nonexistent" would expose any
    // use of it.
    QTest::newRow("absolute folder") << "KVZ_Manual.pdf" << "@/help" << "/nonexistent" << "@/help/KVZ_Manual.pdf" << 0u;
    // An absolute file name wins over both the folder and the working directory.
    QTest::newRow("absolute file") << "@/top.pdf" << "help" << "/nonexistent" << "@/top.pdf" << 0u;
    QTest::newRow("no folder: the working directory") << "top.pdf" << "" << "@" << "@/top.pdf" << 0u;
    // The returned path is cleaned, so "help/../help" collapses to "help".
    QTest::newRow("dots in the folder") << "KVZ_Manual.pdf" << "help/../help" << "@" << "@/help/KVZ_Manual.pdf" << 0u;
    // An empty name leaves the folder path itself, which exists but is not a file, so the code is
    // 2 rather than 0.
    QTest::newRow("a folder is no document") << "" << "help" << "@" << "@/help" << 2u;
    // "@long.pdf.old" expands to 254 bytes. Cut to 250, it becomes exactly the long name made in
    // initTestCase, so the lookup finds it.
    QTest::newRow("name cut to 250 bytes") << "@long.pdf.old" << "help" << "@" << "@/help/@long" << 0u;
}

void TestDocumentLookup::lookUp()
{
    QFETCH(QString, fileName);
    QFETCH(QString, folder);
    QFETCH(QString, workingDir);
    QFETCH(QString, path);
    QFETCH(uint, code);

    // Cleaned so that the expected paths, built by plain text replacement, take the same
    // normalized form as the paths the lookup returns.
    const QString root = QDir::cleanPath(m_root.path());
    auto expand = [&](QString s) {
        // Order matters. "@long.pdf" is replaced before "@long", else the result would end in
        // ".pdf.pdf". "@" goes last, else every "@long" would become the root followed by "long".
        s.replace(QStringLiteral("@long.pdf"), m_long);
        s.replace(QStringLiteral("@long"), m_long);
        s.replace(u'@', root);
        return s;
    };
    const DocumentLookup result = lookUpDocument(expand(fileName), expand(folder), expand(workingDir));
    QCOMPARE(result.path, expand(path));
    // The column holds uint, converted to quint32 for an exact comparison with the result's code.
    QCOMPARE(result.code, quint32(code));
}

void TestDocumentLookup::textCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const QString a249(249, u'a');
    QTest::newRow("empty") << "" << "";
    QTest::newRow("short") << "help" << "help";
    // 250 ASCII bytes are within the limit and kept whole.
    QTest::newRow("exactly 250") << a249 + u'b' << a249 + u'b';
    // 251 bytes: only the last one is dropped.
    QTest::newRow("251 keeps 250") << a249 + QStringLiteral("bc") << a249 + u'b';
    // "č" takes two bytes in UTF-8, here bytes 250 and 251. The letter is dropped whole rather
    // than split, leaving 249 bytes.
    QTest::newRow("two-byte letter across the end") << a249 + QStringLiteral("č") << a249;
    // Here "č" fills bytes 249 and 250 exactly, so it stays and only the "x" goes.
    QTest::newRow("two-byte letter at the end") << QString(248, u'a') + QStringLiteral("čx") << QString(248, u'a') + QStringLiteral("č");
}

void TestDocumentLookup::textCut()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(execAppText(text), expected);
    // Checks the byte length against the constant directly, independent of the expected string.
    QVERIFY(execAppText(text).toUtf8().size() <= kExecAppTextCapacity);
}

// The manual sought from a launcher: working directory "@/cwd", data
// directories "@/home" and "@/data", the executable in "@/prefix/bin".
void TestDocumentLookup::search_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("path");
    QTest::addColumn<uint>("code");

    // Each row lists the files to create under a fresh root; the search always seeks
    // help/KVZ_Manual.pdf.
    QTest::newRow("working directory") << QStringList{"cwd/help/KVZ_Manual.pdf"} << "@/cwd/help/KVZ_Manual.pdf" << 0u;
    // A data directory is searched through its own zelmaro-kvz subfolder, not directly, as the
    // last row confirms.
    QTest::newRow("installed data folder") << QStringList{"data/zelmaro-kvz/help/KVZ_Manual.pdf"}
                                           << "@/data/zelmaro-kvz/help/KVZ_Manual.pdf" << 0u;
    QTest::newRow("user's data folder before the system's")
        << QStringList{"home/zelmaro-kvz/help/KVZ_Manual.pdf", "data/zelmaro-kvz/help/KVZ_Manual.pdf"}
        << "@/home/zelmaro-kvz/help/KVZ_Manual.pdf" << 0u;
    // The sibling share/zelmaro-kvz of the executable's folder is searched too.
    QTest::newRow("prefix of the executable") << QStringList{"prefix/share/zelmaro-kvz/help/KVZ_Manual.pdf"}
                                              << "@/prefix/share/zelmaro-kvz/help/KVZ_Manual.pdf" << 0u;
    QTest::newRow("beside the executable") << QStringList{"prefix/bin/help/KVZ_Manual.pdf"}
                                           << "@/prefix/bin/help/KVZ_Manual.pdf" << 0u;
    QTest::newRow("working directory first")
        << QStringList{"prefix/bin/help/KVZ_Manual.pdf", "data/zelmaro-kvz/help/KVZ_Manual.pdf", "cwd/help/KVZ_Manual.pdf"}
        << "@/cwd/help/KVZ_Manual.pdf" << 0u;
    QTest::newRow("installed before beside the executable")
        << QStringList{"prefix/bin/help/KVZ_Manual.pdf", "data/zelmaro-kvz/help/KVZ_Manual.pdf"}
        << "@/data/zelmaro-kvz/help/KVZ_Manual.pdf" << 0u;
    // With no match anywhere, the result names the first base, the working directory. Its help
    // folder is absent, so the code is 3.
    QTest::newRow("nowhere: no help folder") << QStringList{} << "@/cwd/help/KVZ_Manual.pdf" << 3u;
    // The failure reported is that of the working directory, whose help folder exists without the
    // PDF, giving code 2.
    QTest::newRow("nowhere: other document in help") << QStringList{"cwd/help/KVZ_Manual.chm"}
                                                     << "@/cwd/help/KVZ_Manual.pdf" << 2u;
    QTest::newRow("nowhere: not in the data folder itself") << QStringList{"data/help/KVZ_Manual.pdf"}
                                                            << "@/cwd/help/KVZ_Manual.pdf" << 3u;
}

void TestDocumentLookup::search()
{
    QFETCH(QStringList, present);
    QFETCH(QString, path);
    QFETCH(uint, code);

    // A fresh directory per row, so the files of one row cannot satisfy another.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString root = QDir::cleanPath(scratch.path());
    // The working directory always exists, so a failing row reports a missing help folder, not a
    // missing base.
    QVERIFY(QDir(root).mkpath(QStringLiteral("cwd")));
    for (const QString &file : present)
        touch(root + u'/' + file);

    const QStringList bases = documentBases(root + QStringLiteral("/cwd"), {root + QStringLiteral("/home"), root + QStringLiteral("/data")},
                                            root + QStringLiteral("/prefix/bin"));
    const DocumentLookup result = findDocument(QStringLiteral("KVZ_Manual.pdf"), QStringLiteral("help"), bases);
    // replace changes the fetched copy in place before it is compared.
    QCOMPARE(result.path, path.replace(u'@', root));
    QCOMPARE(result.code, quint32(code));
}

// Fixed Unix paths. The trailing slash of "/usr/share/" leaves no double slash, and
// /usr/share/zelmaro-kvz, reachable both as a data directory and from the prefix /usr, appears
// once.
void TestDocumentLookup::searchBases()
{
#ifdef Q_OS_WIN
    QSKIP("The installed layout of /usr/bin and /usr/share; on Windows the manual lies beside the program");
#endif
    // An installed program: /usr/bin/kvz with /usr/share among the data directories.
    QCOMPARE(documentBases(QStringLiteral("/home/ucitel"), {QStringLiteral("/home/ucitel/.local/share"), QStringLiteral("/usr/share/")},
                           QStringLiteral("/usr/bin")),
             (QStringList{"/home/ucitel", "/home/ucitel/.local/share/zelmaro-kvz", "/usr/share/zelmaro-kvz", "/usr/bin"}));
}

// Runs under QCoreApplication; nothing here needs widgets.
QTEST_GUILESS_MAIN(TestDocumentLookup)
#include "tst_document_lookup.moc"
