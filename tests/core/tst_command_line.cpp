// What `kvz` makes of its command line, before any window exists.
#include "app/app_identity.h"
#include "app/command_line.h"

#include <QtTest>

using namespace kvz;
using Action = CommandLine::Action;
// Registers Action with the meta-type system, so QTest data columns and QFETCH can hold it.
Q_DECLARE_METATYPE(kvz::CommandLine::Action)

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // Each test runs once per row of its _data() function.
    void parse_data();
    void parse();
    void fingerprint_data();
    void fingerprint();
    void helpNamesEveryOption();
    void beforeQt_data();
    void beforeQt();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");   // after the program's name
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");          // a part of what is printed

    // PrintVersion output is exactly this line.
    const QString version = QStringLiteral("Zelmaro KVZ %1\n").arg(QString::fromLatin1(identity::kVersion));
    // Every refusal's message ends with this hint.
    const QString hint = QStringLiteral("\nPrehľad možností vypíše príkaz „kvz --help“.\n");

    // With no argument, the program runs without a file and prints nothing.
    QTest::newRow("no argument") << QStringList{} << Action::Run << "" << 0 << "";
    QTest::newRow("a file") << QStringList{"exam.kvz"} << Action::Run << "exam.kvz" << 0 << "";
    // A path with blanks and non-ASCII letters passes through unchanged.
    QTest::newRow("a file with blanks") << QStringList{"/tmp/skúška 2026.kvz"} << Action::Run << "/tmp/skúška 2026.kvz" << 0 << "";
    // "--" ends the options, so a following name that starts with "-" is taken as the file.
    QTest::newRow("a file that looks like an option") << QStringList{"--", "-odd.kvz"} << Action::Run << "-odd.kvz" << 0 << "";
    QTest::newRow("--help") << QStringList{"--help"} << Action::PrintHelp << "" << 0 << "Použitie: kvz [možnosti] [SÚBOR]\n";
    // -h wins over a file: the file column stays empty, and only part of the help is compared.
    QTest::newRow("-h with a file") << QStringList{"-h", "exam.kvz"} << Action::PrintHelp << "" << 0 << "Možnosti:\n";
    // Help wins over version, whatever their order.
    QTest::newRow("help before version") << QStringList{"--version", "--help"} << Action::PrintHelp << "" << 0 << "Použitie:";
    QTest::newRow("--version") << QStringList{"--version"} << Action::PrintVersion << "" << 0 << version;
    // -v gives the same line as --version.
    QTest::newRow("-v") << QStringList{"-v"} << Action::PrintVersion << "" << 0 << version;
    // Refusals exit with code 2 and name the option in quotes.
    QTest::newRow("unknown long option") << QStringList{"--foo"} << Action::Refuse << "" << 2
                                         << "kvz: Neznáma možnosť „--foo“." + hint;
    QTest::newRow("unknown short option with a file") << QStringList{"-x", "exam.kvz"} << Action::Refuse << "" << 2
                                                       << "kvz: Neznáma možnosť „-x“." + hint;
    // The message names the option without its value.
    QTest::newRow("unknown option with a value") << QStringList{"--foo=1"} << Action::Refuse << "" << 2
                                                 << "kvz: Neznáma možnosť „--foo“." + hint;
    // More than one unknown option gives a plural message that lists each in order.
    QTest::newRow("two unknown options") << QStringList{"--foo", "-bar"} << Action::Refuse << "" << 2
                                         << "kvz: Neznáme možnosti „--foo“, „-bar“." + hint;
    // The message gives how many files were given.
    QTest::newRow("two files") << QStringList{"a.kvz", "b.kvz"} << Action::Refuse << "" << 2
                               << "kvz: Naraz sa dá otvoriť iba jeden súbor generátora, zadali ste 2." + hint;
    // --verify takes the file, with exit code 0 and no output.
    QTest::newRow("--verify a file") << QStringList{"--verify", "exam.kvz"} << Action::Verify << "exam.kvz" << 0 << "";
    // --verify also takes its file after '='.
    QTest::newRow("--verify=file") << QStringList{"--verify=/tmp/skúška.kvz"} << Action::Verify << "/tmp/skúška.kvz" << 0 << "";
    // --verify at the end, with nothing after it, lacks its value.
    QTest::newRow("--verify without a file") << QStringList{"--verify"} << Action::Refuse << "" << 2
                                             << "kvz: Možnosti „--verify“ chýba hodnota." + hint;
    // A second file after --verify is refused with its own message, not the two-files one.
    QTest::newRow("--verify with two files") << QStringList{"--verify", "a.kvz", "b.kvz"} << Action::Refuse << "" << 2
                                             << "kvz: Možnosť „--verify“ overuje práve jeden súbor generátora." + hint;
    // Left over once QApplication took its own options: refused like any other.
    QTest::newRow("Qt's option left over") << QStringList{"-platform", "offscreen", "exam.kvz"} << Action::Refuse << ""
                                           << 2 << "kvz: Neznáma možnosť „-platform“." + hint;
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
    // An empty expectation means no output at all. Refusals and version output are compared whole,
    // while help is compared only in part.
    if (output.isEmpty())
        QCOMPARE(result.output, QString());
    else if (action == Action::Refuse || action == Action::PrintVersion)
        QCOMPARE(result.output, output);
    else
        QVERIFY2(result.output.contains(output), qPrintable(result.output));
}

// --fingerprint goes with --verify, in either order; alone it is a mistake.
void TestCommandLine::fingerprint_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("fingerprint");
    QTest::addColumn<QString>("output");

    const QString hint = QStringLiteral("\nPrehľad možností vypíše príkaz „kvz --help“.\n");
    QTest::newRow("after --verify") << QStringList{"--verify", "a.kvz", "--fingerprint", "ab12-cd34"} << Action::Verify
                                    << "a.kvz" << "ab12-cd34" << "";
    // Given with '=' before --verify, the fingerprint comes back exactly as typed, blank included.
    QTest::newRow("before --verify") << QStringList{"--fingerprint=ab12 cd34", "--verify=a.kvz"} << Action::Verify
                                     << "a.kvz" << "ab12 cd34" << "";
    // Without --fingerprint, the fingerprint stays empty.
    QTest::newRow("--verify alone") << QStringList{"--verify", "a.kvz"} << Action::Verify << "a.kvz" << "" << "";
    // Refused even though a file is given, because --verify is missing.
    QTest::newRow("without --verify") << QStringList{"--fingerprint", "ab12", "a.kvz"} << Action::Refuse << "" << ""
                                      << "kvz: Možnosť „--fingerprint“ sa zadáva spolu s možnosťou „--verify SÚBOR“."
                                             + hint;
    // --fingerprint at the end of the line lacks its value.
    QTest::newRow("without its value") << QStringList{"--verify", "a.kvz", "--fingerprint"} << Action::Refuse << ""
                                       << "" << "kvz: Možnosti „--fingerprint“ chýba hodnota." + hint;
}

void TestCommandLine::fingerprint()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, file);
    QFETCH(QString, fingerprint);
    QFETCH(QString, output);

    // The bare name kvz serves as the program name here.
    const CommandLine result = parseCommandLine(QStringList{QStringLiteral("kvz")} + arguments);
    QCOMPARE(result.action, action);
    QCOMPARE(result.file, file);
    QCOMPARE(result.fingerprint, fingerprint);
    // Output is compared exactly, so the accepted rows must print nothing.
    QCOMPARE(result.output, output);
}

void TestCommandLine::helpNamesEveryOption()
{
    // The help comes from parsing "kvz --help"; nothing else of the result is checked.
    const QString help = parseCommandLine({QStringLiteral("kvz"), QStringLiteral("--help")}).output;
    // Each piece must appear verbatim, from the option lines with their alignment to the example
    // commands.
    for (const char *part : {"  -h, --help     Vypíše tento prehľad možností a skončí.\n",
                             "  -v, --version  Vypíše verziu programu a skončí.\n",
                             "  SÚBOR          Súbor generátora (.kvz), ktorý sa otvorí po spustení.\n"
                             "                 Naraz sa dá otvoriť jeden súbor.\n",
                             "  kvz 'Maturita 2026.kvz'\n", "-style", "--verify SÚBOR", "--fingerprint ODTLAČOK",
                             "kvz --verify 'Maturita 2026.kvz' --fingerprint "})
        QVERIFY2(help.contains(QString::fromUtf8(part)), part);
    // The help ends with a line end.
    QVERIFY(help.endsWith(u'\n'));
}

// The first reading, before QApplication: Qt's options are unknown to the
// parser. With a window system at hand they are left to Qt; without one Qt
// could not start, so the line is judged at once.
void TestCommandLine::beforeQt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("windowSystem");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("file");

    // Qt's own options, each with its value where it takes one.
    const QStringList qtOptions = {"-name", "skuska", "-title", "Žrebovanie", "-style", "fusion", "-reverse"};
    // When the line is left to Qt, the file column stays empty.
    QTest::newRow("Qt's options, a display") << qtOptions + QStringList{"exam.kvz"} << true << Action::LeaveToQt << "";
    // Without a window system, the same options are refused.
    QTest::newRow("Qt's options, no display") << qtOptions << false << Action::Refuse << "";
    // Help still wins over the unknown options when there is no display.
    QTest::newRow("Qt's options and --help, no display") << qtOptions + QStringList{"--help"} << false
                                                         << Action::PrintHelp << "";
    // Version also wins when there is a display, so Qt's options are not left to Qt.
    QTest::newRow("Qt's options and --version, a display") << qtOptions + QStringList{"-v"} << true
                                                           << Action::PrintVersion << "";
    QTest::newRow("a file, a display") << QStringList{"exam.kvz"} << true << Action::Run << "exam.kvz";
    // A plain file runs whether or not a display exists.
    QTest::newRow("a file, no display") << QStringList{"exam.kvz"} << false << Action::Run << "exam.kvz";
    // Two files are refused even with a display, instead of being left to Qt.
    QTest::newRow("two files, a display") << QStringList{"a.kvz", "b.kvz"} << true << Action::Refuse << "";
}

void TestCommandLine::beforeQt()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, windowSystem);
    QFETCH(Action, action);
    QFETCH(QString, file);

    const CommandLine result = parseCommandLineBeforeQt(QStringList{QStringLiteral("kvz")} + arguments, windowSystem);
    QCOMPARE(result.action, action);
    QCOMPARE(result.file, file);
    // Among these rows, only Run and LeaveToQt let the program go on.
    QCOMPARE(result.endsProgram(), action != Action::Run && action != Action::LeaveToQt);
    // Refused options without a window system: the user learns why Qt's count for nothing.
    if (action == Action::Refuse && !windowSystem)
        QVERIFY2(result.output.contains(QStringLiteral("Bez grafického prostredia")), qPrintable(result.output));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
