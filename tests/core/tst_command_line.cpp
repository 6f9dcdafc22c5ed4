// What `kvz` makes of its command line, before any window exists.
#include "app/app_identity.h"
#include "app/command_line.h"

#include <QtTest>

using namespace kvz;
using Action = CommandLine::Action;
Q_DECLARE_METATYPE(kvz::CommandLine::Action)

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void helpNamesEveryOption();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");   // after the program's name
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");          // a part of what is printed

    const QString version = QStringLiteral("Zelmaro KVZ %1\n").arg(QString::fromLatin1(identity::kVersion));
    const QString hint = QStringLiteral("\nZoznam možností vypíše: kvz --help\n");

    QTest::newRow("no argument") << QStringList{} << Action::Run << "" << 0 << "";
    QTest::newRow("a file") << QStringList{"exam.kvz"} << Action::Run << "exam.kvz" << 0 << "";
    QTest::newRow("a file with blanks") << QStringList{"/tmp/skúška 2026.kvz"} << Action::Run << "/tmp/skúška 2026.kvz" << 0 << "";
    QTest::newRow("a file that looks like an option") << QStringList{"--", "-odd.kvz"} << Action::Run << "-odd.kvz" << 0 << "";
    QTest::newRow("Qt's options stay for QApplication")
        << QStringList{"-platform", "offscreen", "-style=fusion", "-reverse", "exam.kvz"} << Action::Run << "exam.kvz" << 0 << "";
    QTest::newRow("--help") << QStringList{"--help"} << Action::PrintHelp << "" << 0 << "Použitie: kvz [možnosti] [SÚBOR]\n";
    QTest::newRow("-h with a file") << QStringList{"-h", "exam.kvz"} << Action::PrintHelp << "" << 0 << "Možnosti:\n";
    QTest::newRow("help before version") << QStringList{"--version", "--help"} << Action::PrintHelp << "" << 0 << "Použitie:";
    QTest::newRow("--version") << QStringList{"--version"} << Action::PrintVersion << "" << 0 << version;
    QTest::newRow("-v") << QStringList{"-v"} << Action::PrintVersion << "" << 0 << version;
    QTest::newRow("unknown long option") << QStringList{"--foo"} << Action::Refuse << "" << 2
                                         << "kvz: neznáma možnosť „--foo“" + hint;
    QTest::newRow("unknown short option with a file") << QStringList{"-x", "exam.kvz"} << Action::Refuse << "" << 2
                                                       << "kvz: neznáma možnosť „-x“" + hint;
    QTest::newRow("unknown option with a value") << QStringList{"--foo=1"} << Action::Refuse << "" << 2
                                                 << "kvz: neznáma možnosť „--foo“" + hint;
    QTest::newRow("two unknown options") << QStringList{"--foo", "-bar"} << Action::Refuse << "" << 2
                                         << "kvz: neznáme možnosti „--foo“, „-bar“" + hint;
    QTest::newRow("two files") << QStringList{"a.kvz", "b.kvz"} << Action::Refuse << "" << 2
                               << "kvz: zadajte najviac jeden súbor generátora, nie 2" + hint;
    QTest::newRow("--verify a file") << QStringList{"--verify", "exam.kvz"} << Action::Verify << "exam.kvz" << 0 << "";
    QTest::newRow("--verify=file") << QStringList{"--verify=/tmp/skúška.kvz"} << Action::Verify << "/tmp/skúška.kvz" << 0 << "";
    QTest::newRow("--verify without a file") << QStringList{"--verify"} << Action::Refuse << "" << 2
                                             << "kvz: možnosti „--verify“ chýba hodnota" + hint;
    QTest::newRow("--verify with two files") << QStringList{"--verify", "a.kvz", "b.kvz"} << Action::Refuse << "" << 2
                                             << "kvz: možnosť „--verify“ overuje práve jeden súbor generátora" + hint;
    QTest::newRow("a value missing at the end") << QStringList{"exam.kvz", "-platform"} << Action::Refuse << "" << 2
                                                << "kvz: možnosti „-platform“ chýba hodnota" + hint;
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, file);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    // Started through a path, the program calls itself by its file name.
    const CommandLine result = parseCommandLine(QStringList{QStringLiteral("/usr/bin/kvz")} + arguments);
    QCOMPARE(result.action, action);
    QCOMPARE(result.file, file);
    QCOMPARE(result.exitCode, exitCode);
    if (output.isEmpty())
        QCOMPARE(result.output, QString());
    else if (action == Action::Refuse || action == Action::PrintVersion)
        QCOMPARE(result.output, output);
    else
        QVERIFY2(result.output.contains(output), qPrintable(result.output));
}

void TestCommandLine::helpNamesEveryOption()
{
    const QString help = parseCommandLine({QStringLiteral("kvz"), QStringLiteral("--help")}).output;
    for (const char *part : {"-h, --help", "-v, --version", "--verify SÚBOR", "SÚBOR", "súbor generátora (.kvz)"})
        QVERIFY2(help.contains(QString::fromUtf8(part)), part);
    // Qt's own options are accepted but not offered.
    QVERIFY(!help.contains(QStringLiteral("platform")));
    QVERIFY(help.endsWith(u'\n'));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
