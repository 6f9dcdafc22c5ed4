// "Manuál PDF" and "Manuál CHM": the manual is looked up in "help" below the
// working directory and handed to the desktop; nothing is ever reported.
#include "app/tform1.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
}

// Runs in a scratch working directory and goes back afterwards.
class WorkingDirectory
{
public:
    explicit WorkingDirectory(const QString &path) : m_previous(QDir::currentPath()) { QDir::setCurrent(path); }
    ~WorkingDirectory() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

} // namespace

class TestManualCommands : public QObject
{
    Q_OBJECT

private slots:
    void menuItems_data();
    void menuItems();
    void execAppResults_data();
    void execAppResults();
};

void TestManualCommands::menuItems_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("present");      // files below the working directory
    QTest::addColumn<QString>("opened");           // relative path handed to the desktop, or empty

    QTest::newRow("PDF present") << "MenuItem19" << QStringList{"help/KVZ_Manual.pdf"} << "help/KVZ_Manual.pdf";
    QTest::newRow("PDF missing") << "MenuItem19" << QStringList{"help/KVZ_Manual.chm"} << "";
    QTest::newRow("PDF beside the folder only") << "MenuItem19" << QStringList{"KVZ_Manual.pdf"} << "";
    QTest::newRow("no help folder") << "MenuItem19" << QStringList{} << "";
    QTest::newRow("CHM present") << "MenuItem20" << QStringList{"help/KVZ_Manual.chm"} << "help/KVZ_Manual.chm";
    QTest::newRow("CHM missing") << "MenuItem20" << QStringList{"help/KVZ_Manual.pdf"} << "";
}

void TestManualCommands::menuItems()
{
    QFETCH(QString, action);
    QFETCH(QStringList, present);
    QFETCH(QString, opened);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    for (const QString &file : present)
        touch(scratch.filePath(file));
    WorkingDirectory cwd(scratch.path());

    TForm1 form;
    auto prompts = std::make_unique<kvz::testing::ScriptedPrompts>();
    auto *recorder = prompts.get();
    form.setPrompts(std::move(prompts));
    form.findChild<QAction *>(action)->trigger();

    QList<QUrl> expected;
    if (!opened.isEmpty())
        expected << QUrl::fromLocalFile(QDir(scratch.path()).absoluteFilePath(opened));
    QCOMPARE(recorder->openedUrls, expected);
    QVERIFY(recorder->warnings.isEmpty());
    QVERIFY(recorder->errors.isEmpty());
    QVERIFY(recorder->questions.isEmpty());
}

void TestManualCommands::execAppResults_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("desktopOpensIt");
    QTest::addColumn<uint>("result");
    QTest::addColumn<int>("handedOver");

    QTest::newRow("opened") << "KVZ_Manual.pdf" << "help" << true << 42u << 1;
    QTest::newRow("no application for it") << "KVZ_Manual.pdf" << "help" << false << 31u << 1;
    QTest::newRow("file not found") << "KVZ_Manual.chm" << "help" << true << 2u << 0;
    QTest::newRow("folder not found") << "KVZ_Manual.pdf" << "docs" << true << 3u << 0;
    QTest::newRow("folder is no document") << "" << "help" << true << 2u << 0;
}

void TestManualCommands::execAppResults()
{
    QFETCH(QString, fileName);
    QFETCH(QString, folder);
    QFETCH(bool, desktopOpensIt);
    QFETCH(uint, result);
    QFETCH(int, handedOver);

    QTemporaryDir scratch;
    touch(scratch.filePath(QStringLiteral("help/KVZ_Manual.pdf")));
    WorkingDirectory cwd(scratch.path());

    TForm1 form;
    auto prompts = std::make_unique<kvz::testing::ScriptedPrompts>();
    auto *recorder = prompts.get();
    recorder->openUrlResult = desktopOpensIt;
    form.setPrompts(std::move(prompts));

    QCOMPARE(form.ExecApp(fileName, QStringLiteral("--ignored"), folder, 1), quint32(result));
    QCOMPARE(recorder->openedUrls.size(), handedOver);
    QVERIFY(recorder->warnings.isEmpty());
    QVERIFY(recorder->errors.isEmpty());
}

QTEST_MAIN(TestManualCommands)
#include "tst_manual_commands.moc"
