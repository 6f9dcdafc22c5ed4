// "Manuál PDF" and "Manuál CHM": the manual is looked up in "help" below the
// working directory, then in the installed data, and handed to the desktop; a
// manual found nowhere, or one the desktop cannot open, is told to the user.
#include "window/tform1.h"
#include "support/scratch_environment.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kvz::testing;

namespace {

// Creates any missing parent folders, then writes a small PDF header. A failed QVERIFY here
// returns only from this helper; the calling test goes on after it.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
}

} // namespace

class TestManualCommands : public QObject
{
    Q_OBJECT

private slots:
    // Each slot with a _data twin is run once per row of that twin.
    void menuItems_data();
    void menuItems();
    void execAppResults_data();
    void execAppResults();
};

// Paths below the scratch root: "cwd/" is the working directory, "data/" the
// data directory of the system (XDG_DATA_DIRS), "home/" the user's
// (XDG_DATA_HOME).
void TestManualCommands::menuItems_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("present");
    // A row with an empty path expects nothing to be handed to the desktop.
    QTest::addColumn<QString>("opened");           // path handed to the desktop, or empty
    QTest::addColumn<bool>("warned");              // the user is told it was not found

    // Installed manuals are looked for in the application's subfolder of the system data
    // directory.
    const QString installed = QStringLiteral("data/zelmaro-kvz/help/");
    QTest::newRow("PDF in the working directory") << "MenuItem19" << QStringList{"cwd/help/KVZ_Manual.pdf"}
                                                  << "cwd/help/KVZ_Manual.pdf" << false;
    QTest::newRow("PDF installed") << "MenuItem19" << QStringList{installed + "KVZ_Manual.pdf"}
                                   << installed + "KVZ_Manual.pdf" << false;
    QTest::newRow("PDF in the user's data") << "MenuItem19" << QStringList{"home/zelmaro-kvz/help/KVZ_Manual.pdf"}
                                            << "home/zelmaro-kvz/help/KVZ_Manual.pdf" << false;
    // With the manual in two places, the working directory is searched first.
    QTest::newRow("working directory first") << "MenuItem19"
                                             << QStringList{"cwd/help/KVZ_Manual.pdf", installed + "KVZ_Manual.pdf"}
                                             << "cwd/help/KVZ_Manual.pdf" << false;
    // In each of these rows no KVZ_Manual.pdf exists in a searched help folder: only the CHM, a
    // PDF beside the help folder, or no file at all.
    QTest::newRow("PDF missing") << "MenuItem19" << QStringList{"cwd/help/KVZ_Manual.chm"} << "" << true;
    QTest::newRow("PDF beside the folder only") << "MenuItem19" << QStringList{"cwd/KVZ_Manual.pdf"} << "" << true;
    QTest::newRow("no help folder anywhere") << "MenuItem19" << QStringList{} << "" << true;
    QTest::newRow("CHM present") << "MenuItem20" << QStringList{"cwd/help/KVZ_Manual.chm"} << "cwd/help/KVZ_Manual.chm" << false;
    // PDFs in both places do not stand in for a missing CHM.
    QTest::newRow("CHM missing") << "MenuItem20" << QStringList{"cwd/help/KVZ_Manual.pdf", installed + "KVZ_Manual.pdf"}
                                 << "" << true;
}

void TestManualCommands::menuItems()
{
    QFETCH(QString, action);
    QFETCH(QStringList, present);
    QFETCH(QString, opened);
    QFETCH(bool, warned);

    // Each row gets a fresh temporary folder, removed when the row ends.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QDir root(scratch.path());
    // All three roots exist even when empty, so the search finds existing but empty folders.
    for (const QString folder : {"cwd", "data", "home"})
        QVERIFY(root.mkpath(folder));
    for (const QString &file : present)
        touch(root.filePath(file));
    // Both are set before the form is built, so they apply when the action runs.
    WorkingDirectory cwd(root.filePath(QStringLiteral("cwd")));
    DataDirectories data(root.filePath(QStringLiteral("home")), root.filePath(QStringLiteral("data")));

    TForm1 form;
    auto prompts = std::make_unique<kvz::testing::ScriptedPrompts>();
    // The raw pointer is taken before ownership moves to the form; it is used only while the form
    // is alive.
    auto *recorder = prompts.get();
    form.setPrompts(std::move(prompts));
    form.findChild<QAction *>(action)->trigger();

    QList<QUrl> expected;
    if (!opened.isEmpty())
        expected << QUrl::fromLocalFile(root.absoluteFilePath(opened));
    QCOMPARE(recorder->openedUrls, expected);
    // The CHM warning has its own wording that refers the user to the PDF entry.
    if (warned && action == QStringLiteral("MenuItem20")) {
        // No list of folders for the CHM manual: the user is sent to the PDF one.
        QCOMPARE(recorder->warnings.size(), 1);
        const QString &text = recorder->warnings.first();
        QVERIFY2(text.contains(QStringLiteral("„Manuál PDF“")), qPrintable(text));
        // Unlike the PDF warning, it names no searched folder.
        QVERIFY2(!text.contains(root.filePath(QStringLiteral("cwd"))), qPrintable(text));
    } else if (warned) {
        QCOMPARE(recorder->warnings.size(), 1);
        const QString document = action == QStringLiteral("MenuItem19") ? QStringLiteral("KVZ_Manual.pdf")
                                                                          : QStringLiteral("KVZ_Manual.chm");
        const QString &text = recorder->warnings.first();
        // The PDF warning starts with the document's name and then lists the searched folders.
        QVERIFY2(text.startsWith(QStringLiteral("Dokument „%1“ sa nenašiel.").arg(document)), qPrintable(text));
        // It names where it looked: below the working directory and the installed data.
        QVERIFY2(text.contains(root.filePath(QStringLiteral("cwd/help"))), qPrintable(text));
        QVERIFY2(text.contains(root.filePath(QStringLiteral("data/zelmaro-kvz/help"))), qPrintable(text));
    } else {
        QVERIFY(recorder->warnings.isEmpty());
    }
    QVERIFY(recorder->errors.isEmpty());
    QVERIFY(recorder->questions.isEmpty());
}

void TestManualCommands::execAppResults_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("desktopOpensIt");
    // Each row expects a fixed return value from ExecApp, a number of URLs handed to the desktop
    // and a number of warnings.
    QTest::addColumn<uint>("result");
    QTest::addColumn<int>("handedOver");
    QTest::addColumn<int>("warnings");

    QTest::newRow("opened") << "KVZ_Manual.pdf" << "help" << true << 42u << 1 << 0;
    // Here the desktop refuses: the file is still handed over once and one warning follows.
    QTest::newRow("no application for it") << "KVZ_Manual.pdf" << "help" << false << 31u << 1 << 1;
    QTest::newRow("file not found") << "KVZ_Manual.chm" << "help" << true << 2u << 0 << 1;
    QTest::newRow("folder not found") << "KVZ_Manual.pdf" << "docs" << true << 3u << 0 << 1;
    // An empty file name leaves only the help folder itself, which must not be opened.
    QTest::newRow("folder is no document") << "" << "help" << true << 2u << 0 << 1;
}

void TestManualCommands::execAppResults()
{
    QFETCH(QString, fileName);
    QFETCH(QString, folder);
    QFETCH(bool, desktopOpensIt);
    QFETCH(uint, result);
    QFETCH(int, handedOver);
    QFETCH(int, warnings);

    QTemporaryDir scratch;
    touch(scratch.filePath(QStringLiteral("help/KVZ_Manual.pdf")));
    WorkingDirectory cwd(scratch.path());
    // Both data directories point at a folder that does not exist, so only the working directory's
    // help folder can supply the manual.
    DataDirectories data(scratch.filePath(QStringLiteral("none")), scratch.filePath(QStringLiteral("none")));

    TForm1 form;
    auto prompts = std::make_unique<kvz::testing::ScriptedPrompts>();
    auto *recorder = prompts.get();
    // The recorder returns this value as the desktop's answer for each URL it receives.
    recorder->openUrlResult = desktopOpensIt;
    form.setPrompts(std::move(prompts));

    // The returned code is compared as quint32 because the column holds an unsigned value.
    QCOMPARE(form.ExecApp(fileName, QStringLiteral("--ignored"), folder, 1), quint32(result));
    QCOMPARE(recorder->openedUrls.size(), handedOver);
    QCOMPARE(recorder->warnings.size(), warnings);
    QVERIFY(recorder->errors.isEmpty());
}

QTEST_MAIN(TestManualCommands)
#include "tst_manual_commands.moc"
