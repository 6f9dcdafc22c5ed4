// `kvz [FILE]`, --help, --version and mistakes: the window opens FILE as the
#include "app/window_title.h"
// Open command opens a file chosen in its dialog; the real program answers the
// options without a window system.
#include "support/form_fixture.h"
#include "support/hostile_files.h"
#include "support/raw_names.h"
#include "support/scratch_environment.h"

#include "app/app_identity.h"
#include "app/command_line.h"
#include "app/native_name.h"
#include "files/ole_date_time.h"
#include "files/record_codec.h"
#include "files/record_layout.h"
#include "journal/journal_entry.h"
#include "journal/journal_keeper.h"
#include "journal/journal_reading.h"
#include "journal/journal_verify.h"
#include "window/program_start.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>

#include <memory>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

using namespace kvz;
using namespace kvz::testing;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray sampleRecordBytes()
{
    TGeneratorRecord r;
    r.RADIOB2 = "3";
    for (int k = 1; k <= kSubjects; ++k) {
        TGeneratorSubject &s = r.subject(k);
        s.from = "1";
        s.to = "30";
        s.name = "Predmet zo súboru " + QByteArray::number(k);
        s.active = true;
    }
    r.subject(2).history = {"5", "17", "2"};
    const OleSaveMoment m = oleSaveMoment(QDateTime(QDate(2026, 6, 15), QTime(8, 30, 0)));
    r.RADIOB63 = m.date;
    r.RADIOB64 = m.time;
    return encodeRecord(r).bytes;
}

// What a user sees of the window after start-up.
struct Seen
{
    bool open = false;
    QString title, saved, message;
    int count = 0;
    QStringList names, history2;
    QStringList errors;

    static Seen of(const FormFixture &f)
    {
        Seen s;
        s.open = f.form->generator().isOpen();
        s.title = titleWithoutMark(*f.form);
        s.saved = f.form->statusText(1);
        s.message = f.form->statusText(2);
        s.count = control<QGroupBox>(f.form, "GroupBox2")->isVisible() ? f.form->subjectCount() : 0;
        for (int k = 1; k <= kSubjects; ++k)
            s.names << subjectControls(f.form, k).nameEdit->text();
        s.history2 = f.history(2);
        s.errors = f.prompts->errors;
        return s;
    }
};

} // namespace

class TestCommandLineStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startWithFile_data();
    void startWithFile();
    void realProgramAnswers_data();
    void realProgramAnswers();
    void nameThatIsNotUtf8OpensAndSaves();
    void qtTakesItsOwnOptions();

private:
    QTemporaryDir m_dir;
};

void TestCommandLineStart::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QByteArray record = sampleRecordBytes();
    QCOMPARE(record.size(), qsizetype(record_layout::kRecordSize));
    writeFile(m_dir.filePath(QStringLiteral("skúška.kvz")), record);
    writeFile(m_dir.filePath(QStringLiteral("broken.kvz")), record + QByteArray(100, '\0'));
    writeFile(m_dir.filePath(QStringLiteral("empty.kvz")), QByteArray());

    // A file saved with its journal, and the same file with a number edited.
    JournalKeeper keeper(m_dir.filePath(QStringLiteral("pending")));
    QVERIFY(keeper.startNew(QDateTime::currentDateTime()));
    const QString good = m_dir.filePath(QStringLiteral("overeny.kvz"));
    writeFile(good, record);
    QVERIFY(keeper.saved(good, record, historyListsOf(decodeLastRecord(record).record), QDateTime::currentDateTime()));
    TGeneratorRecord edited = decodeLastRecord(record).record;
    edited.subject(2).history[1] = "18";
    writeFile(m_dir.filePath(QStringLiteral("zmeneny.kvz")), encodeRecord(edited).bytes);
    QVERIFY(QFile::copy(good + QStringLiteral(".dennik"), m_dir.filePath(QStringLiteral("zmeneny.kvz.dennik"))));

#ifndef Q_OS_WIN
    // Files --verify must answer at once: a pipe for the file, and journals that
    // are a pipe, a link to a device and a sparse file of 2 GiB.
    QCOMPARE(makeHostileFile(QStringLiteral("fifo"), m_dir.filePath(QStringLiteral("rura.kvz"))), QString());
    const QList<std::pair<const char *, qint64>> oddJournals{
        {"fifo", 0}, {"link to device", 0}, {"huge", qint64(2) << 30}};
    for (const auto &[kind, size] : oddJournals) {
        const QString file = m_dir.filePath(QStringLiteral("dennik-%1.kvz").arg(QLatin1String(kind)).replace(u' ', u'-'));
        writeFile(file, record);
        QCOMPARE(makeHostileFile(QLatin1String(kind), file + QStringLiteral(".dennik"), size), QString());
    }
#endif
}

// The file given on the command line, relative to the scratch folder (the
// working directory) or absolute ("@/" for the folder).
void TestCommandLineStart::startWithFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("opened");   // the file as the open dialog would give it; empty: no file

    QTest::newRow("no argument") << QStringList{} << "";
    QTest::newRow("a good file") << QStringList{"@/skúška.kvz"} << "@/skúška.kvz";
    QTest::newRow("a good file, relative") << QStringList{"skúška.kvz"} << "@/skúška.kvz";
    QTest::newRow("a missing file") << QStringList{"chýba.kvz"} << "@/chýba.kvz";
    QTest::newRow("a broken file") << QStringList{"broken.kvz"} << "@/broken.kvz";
    QTest::newRow("an empty file") << QStringList{"empty.kvz"} << "@/empty.kvz";
    QTest::newRow("a folder") << QStringList{"@"} << "@";
}

// The window started with the command line shows exactly what the Open
// command shows after its dialog chose the same file.
void TestCommandLineStart::startWithFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, opened);
    const QString dir = QDir(m_dir.path()).absolutePath();
    for (QString &argument : arguments)
        argument.replace(u'@', dir);
    opened.replace(u'@', dir);
    WorkingDirectory cwd(dir);

    const CommandLine commandLine = parseCommandLine(QStringList{QStringLiteral("kvz")} + arguments);
    QCOMPARE(commandLine.action, CommandLine::Action::Run);
    auto started = std::make_unique<FormFixture>();
    if (!commandLine.file.isEmpty())
        started->form->openGivenFile(commandLine.file);
    const Seen seen = Seen::of(*started);
    const QString startedName = started->form->generator().fileName();
    const int startedDialogs = started->prompts->openDialogs;
    started.reset();   // the file is free again: the second window would hold it only for reading

    FormFixture reference;
    if (!opened.isEmpty()) {
        reference.prompts->openNames.enqueue(opened);
        control<QAction>(reference.form, "MenuItem2")->trigger();
    }
    const Seen expected = Seen::of(reference);

    QCOMPARE(seen.open, expected.open);
    QCOMPARE(seen.title, expected.title);
    QCOMPARE(seen.saved, expected.saved);
    QCOMPARE(seen.message, expected.message);
    QCOMPARE(seen.count, expected.count);
    QCOMPARE(seen.names, expected.names);
    QCOMPARE(seen.history2, expected.history2);
    QCOMPARE(seen.errors, expected.errors);
    QCOMPARE(startedName, reference.form->generator().fileName());
    QCOMPARE(startedDialogs, 0);

    // What that is, spelled out for the three kinds of file.
    if (opened.isEmpty()) {
        QVERIFY(!seen.open);
        QCOMPARE(seen.title, QStringLiteral("Zelmaro KVZ"));
    } else if (opened.endsWith(QStringLiteral("skúška.kvz"))) {
        QVERIFY(seen.open);
        QCOMPARE(seen.title, QStringLiteral("Zelmaro KVZ - ") + QDir::toNativeSeparators(opened));
        QCOMPARE(seen.count, 3);
        QCOMPARE(seen.history2, (QStringList{"5", "17", "2"}));
        QCOMPARE(seen.message, QStringLiteral("Otvorenie skončené / pre spustenie stlač ŠTART!"));
        QVERIFY(seen.errors.isEmpty());
    } else {
        QVERIFY(!seen.open);
        QCOMPARE(seen.count, 0);   // the closed state: settings hidden
        QCOMPARE(seen.errors.size(), 1);
        QVERIFY2(seen.errors.first().startsWith(QStringLiteral("Súbor sa nepodarilo otvoriť:\n") + QDir::toNativeSeparators(opened)),
                 qPrintable(seen.errors.first()));
    }
}

void TestCommandLineStart::realProgramAnswers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");   // expected start of standard output
    QTest::addColumn<QString>("err");   // expected start of standard error

    const QString version = QStringLiteral("Zelmaro KVZ %1\n").arg(QString::fromLatin1(identity::kVersion));
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Použitie: kvz [možnosti] [SÚBOR]\n" << "";
    QTest::newRow("-h with a file") << QStringList{"-h", "x.kvz"} << 0 << "Použitie: kvz [možnosti] [SÚBOR]\n" << "";
    QTest::newRow("an unknown option") << QStringList{"--nezname"} << 2 << ""
                                       << "kvz: Neznáma možnosť „--nezname“.\nPrehľad možností vypíše príkaz „kvz --help“.\n";
    QTest::newRow("two files") << QStringList{"a.kvz", "b.kvz"} << 2 << ""
                               << "kvz: Naraz sa dá otvoriť iba jeden súbor generátora, zadali ste 2.\n";
    QTest::newRow("Qt's options with --help") << QStringList{"-name", "x", "-title", "y", "-style", "fusion", "--help"}
                                              << 0 << "Použitie: kvz [možnosti] [SÚBOR]\n" << "";
    QTest::newRow("--verify, all holds") << QStringList{"--verify", "overeny.kvz"} << 0
                                         << "Overujem súbor generátora „overeny.kvz“.\nDenník „overeny.kvz.dennik“" << "";
    QTest::newRow("--verify, a number edited") << QStringList{"--verify", "zmeneny.kvz"} << 1
                                               << "Overujem súbor generátora „zmeneny.kvz“.\n" << "";
    QTest::newRow("--verify, no journal") << QStringList{"--verify", "skúška.kvz"} << 1
                                          << "Overujem súbor generátora „skúška.kvz“.\nDenník „skúška.kvz.dennik“ sa nenašiel." << "";
#ifndef Q_OS_WIN
    QTest::newRow("--verify, the file a pipe") << QStringList{"--verify", "rura.kvz"} << 1
                                               << "Overujem súbor generátora „rura.kvz“.\n"
                                                  "Súbor generátora sa nedá prečítať: nie je to bežný súbor" << "";
    QTest::newRow("--verify, the journal a pipe")
        << QStringList{"--verify", "dennik-fifo.kvz"} << 1
        << "Overujem súbor generátora „dennik-fifo.kvz“.\nDenník „dennik-fifo.kvz.dennik“ sa nedá prečítať: nie je to" << "";
    QTest::newRow("--verify, the journal a link to a device")
        << QStringList{"--verify", "dennik-link-to-device.kvz"} << 1
        << "Overujem súbor generátora „dennik-link-to-device.kvz“.\nDenník „dennik-link-to-device.kvz.dennik“ sa nedá "
           "prečítať: je to odkaz" << "";
    QTest::newRow("--verify, a journal of 2 GiB")
        << QStringList{"--verify", "dennik-huge.kvz"} << 1
        << "Overujem súbor generátora „dennik-huge.kvz“.\nDenník „dennik-huge.kvz.dennik“ sa nedá prečítať: súbor je "
           "príliš veľký na denník žrebovania" << "";
#endif
    QTest::newRow("--verify without a file") << QStringList{"--verify"} << 2 << ""
                                             << "kvz: Možnosti „--verify“ chýba hodnota.\n";
}

// The real program, with no window system at all: no display, no platform.
void TestCommandLineStart::realProgramAnswers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(m_dir.path());
    program.start(QStringLiteral(KVZ_EXECUTABLE), arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    // Windows' console ends lines with CR LF.
    const QString stdOut = QString::fromUtf8(program.readAllStandardOutput()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString stdErr = QString::fromUtf8(program.readAllStandardError());
#ifdef Q_OS_WIN
    // A pipe gets the text in the system's code page and names the program
    // kvz.exe: there only what is said and where counts, not its letters.
    QCOMPARE(stdOut.isEmpty(), out.isEmpty());
    QCOMPARE(stdErr.isEmpty(), err.isEmpty());
#else
    QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.startsWith(out), qPrintable(stdOut));
    QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.startsWith(err), qPrintable(stdErr));
#endif
}

// "skúška.kvz" in ISO 8859-2: the bytes of the name are no UTF-8. The file is
// opened, drawn in and saved under the name it has, its journal beside it;
// nothing is written under the name Qt would make of those bytes.
void TestCommandLineStart::nameThatIsNotUtf8OpensAndSaves()
{
#ifdef Q_OS_WIN
    QSKIP("Windows names files in UTF-16: no file name is a string of bytes there.");
#else
    const QByteArray raw = QFile::encodeName(m_dir.path()) + "/sk\xfa\xb9ka.kvz";
    const QString lossy = QFile::decodeName(raw);
    QVERIFY(QFile::encodeName(lossy) != raw);
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    const QByteArray record = sampleRecordBytes();
    QCOMPARE(::write(fd, record.constData(), size_t(record.size())), ssize_t(record.size()));
    ::close(fd);
    const QString file = fileOfArgument(raw);
    QCOMPARE(file, nameFromNative(raw));
    {   // named relative to the working folder, it is made whole
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        const QString relative = fileOfArgument("sk\xfa\xb9ka.kvz");
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(relative, file);
    }

    {
        FormFixture f;
        f.form->startJournal(m_dir.filePath(QStringLiteral("dennik-latin2")));
        f.form->openGivenFile(file);
        QVERIFY(f.form->generator().isOpen());
        QVERIFY(f.prompts->errors.isEmpty());
        for (int save = 0; save < 2; ++save) {
            f.drawOnce();
            f.prompts->saveNames << file;   // the dialog's proposal, taken
            f.form->UlozAkoKVZClick();
            QCOMPARE(f.prompts->proposedSaveNames.value(save), file);
            QVERIFY2(f.prompts->errors.isEmpty(), qPrintable(f.prompts->errors.join(u'\n')));
        }
    }

    QCOMPARE(decodeLastRecord(readRaw(raw)).record.subject(2).history.size(), 5);   // 3 and the 2 draws
    const QByteArray journal = readRaw(raw + ".dennik");
    QVERIFY(readJournal(journal).holds());
    int stops = 0;
    for (const JournalEntry &entry : entriesOf(journal))
        stops += entry.kind == journal_kind::kStop ? 1 : 0;
    QCOMPARE(stops, 2);
    QVERIFY(!QFileInfo::exists(lossy));
    QVERIFY(!QFileInfo::exists(lossy + QStringLiteral(".dennik")));
    ::unlink(raw.constData());
    ::unlink((raw + ".dennik").constData());
#endif
}

// With a platform, QApplication takes Qt's standard options out of the line
// and the program judges only what is left: here one unknown option of its own.
void TestCommandLineStart::qtTakesItsOwnOptions()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KVZ_EXECUTABLE),
                  {QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-reverse"),
                   QStringLiteral("-qwindowtitle"), QStringLiteral("Skúška"), QStringLiteral("--nezname")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), CommandLine::kUsageError);
    const QString said = QString::fromUtf8(program.readAllStandardError());
#ifdef Q_OS_WIN
    // A pipe gets the system's code page there: the option is what counts.
    QVERIFY2(said.contains(QStringLiteral("--nezname")), qPrintable(said));
#else
    QVERIFY2(said.contains(QStringLiteral("kvz: Neznáma možnosť „--nezname“.\n")), qPrintable(said));
#endif
    QVERIFY2(!said.contains(QStringLiteral("-style")) && !said.contains(QStringLiteral("-reverse")), qPrintable(said));
}

QTEST_MAIN(TestCommandLineStart)
#include "tst_command_line_start.moc"
