// One journal per file, through the real window, on the days that go wrong:
// a kill and the restore, a kept copy opened again, draws closed unsaved,
// writes the disk refuses, a read-only medium and a line cut by a power cut.
// After each, the real program's --verify on the untouched file exits 0 and
// the protocol holds every draw.
#include "support/form_fixture.h"
#include "support/small_disk.h"

#include "journal/draw_journal.h"
#include "journal/journal_entry.h"
#include "journal/journal_reading.h"
#include "journal/journal_texts.h"
#include "journal/journal_writer.h"
#include "recovery/recovery_copy.h"
#include "recovery/recovery_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

using namespace kvz;
using namespace kvz::testing;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Verified
{
    int exitCode = -1;
    QString said;
};

// `kvz --verify FILE`, the real program.
Verified runVerify(const QString &file)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KVZ_EXECUTABLE), {QStringLiteral("--verify"), file});
    if (!program.waitForFinished(60'000))
        return {};
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError())};
}

int stopEntries(const QByteArray &journal)
{
    int stops = 0;
    for (const JournalEntry &entry : entriesOf(journal))
        stops += entry.kind == journal_kind::kStop ? 1 : 0;
    return stops;
}

void saveAs(FormFixture &f, const QString &path)
{
    f.prompts->saveNames.enqueue(path);
    f.form->UlozAkoKVZClick();
}

// Close: Yes to closing, No to saving.
void closeUnsaved(FormFixture &f)
{
    f.prompts->answers << true << false;
    f.form->MenuItem7Click();
    QVERIFY(!f.form->generator().isOpen());
}

QLabel *lastingWarning(FormFixture &f)
{
    return control<QLabel>(f.form, "RecoveryWarning");
}

// Lines the one live copy of `folder` holds of journal entries that wait.
int waitingInCopy(const QString &folder)
{
    const QStringList copies = QDir(folder).entryList({QStringLiteral("obnova-*.zaloha")}, QDir::Files);
    if (copies.size() != 1)
        return -1;
    const CopyReadResult read = readCopyFile(QDir(folder).filePath(copies.first()));
    return read.ok ? int(read.copy.journal.waiting.count('\n')) : -1;
}

// The journal writer plays a fault while it lives.
struct FaultPlayed
{
    explicit FaultPlayed(const QString &fault)
    {
        JournalWriteFaults &faults = JournalWriter::faults();
        faults.shortWriteAfter = fault == QLatin1String("short write") ? 25 : -1;
        faults.flushFails = fault == QLatin1String("no space on flush");
        faults.renameFails = fault == QLatin1String("rename refused");
    }
    ~FaultPlayed() { JournalWriter::faults() = {}; }
};

} // namespace

class JournalContinuityTest : public QObject
{
    Q_OBJECT

private slots:
    void killAndRestoreContinueTheJournal_data();
    void killAndRestoreContinueTheJournal();
    void keptCopyContinuesTheJournal();
    void unsavedDrawsOnAFileWithoutJournal();
    void writesTheDiskRefuses_data();
    void writesTheDiskRefuses();
    void anotherJournalAtTheSaveName();
    void readOnlyMedium();
    void lineCutByAPowerCut();

private:
    QTemporaryDir m_dir;
};

void JournalContinuityTest::killAndRestoreContinueTheJournal_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("never saved") << false;
    QTest::newRow("after Save") << true;
}

void JournalContinuityTest::killAndRestoreContinueTheJournal()
{
    QFETCH(bool, saved);
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("ranná skúška.kvz"));
    const QString folder = home.filePath(QStringLiteral("obnova"));
    const QString pending = home.filePath(QStringLiteral("dennik"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("KVZ_HOST_JOURNAL"), pending);
    QProcess host;
    host.setProcessEnvironment(environment);
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.start(QStringLiteral(KVZ_RECOVERY_HOST), saved ? QStringList{folder, file} : QStringList{folder});
    QVERIFY(host.waitForStarted());
    QByteArray line;
    QElapsedTimer waited;
    waited.start();
    while (line != "STOPPED" && waited.elapsed() < 120'000) {
        if (!host.canReadLine() && !host.waitForReadyRead(1000))
            continue;
        while (host.canReadLine() && line != "STOPPED")
            line = host.readLine().trimmed();
    }
    QCOMPARE(line, QByteArray("STOPPED"));
    QTest::qWait(500);
    host.kill();
    QVERIFY(host.waitForFinished());

    const QStringList pendingJournals = QDir(pending).entryList({QStringLiteral("*.dennik")}, QDir::Files);
    QCOMPARE(pendingJournals.size(), saved ? 0 : 1);
    const QByteArray beforeCrash =
        readAll(saved ? file + QStringLiteral(".dennik") : QDir(pending).filePath(pendingJournals.value(0)));
    QCOMPARE(stopEntries(beforeCrash), 3);

    FormFixture f;
    f.form->startJournal(pending);
    f.prompts->answers << true;   // restore
    QVERIFY(f.form->startRecovery(folder));
    f.drawOnce();
    f.drawOnce();
    saveAs(f, file);

    // The journal before the kill leads the file's journal, restore and later draws follow.
    const QByteArray journal = readAll(file + QStringLiteral(".dennik"));
    QVERIFY(journal.startsWith(beforeCrash));
    QCOMPARE(stopEntries(journal), 5);
    QCOMPARE(f.form->journal()->protocol().draws, 5);
    const Verified verified = runVerify(file);
    QVERIFY2(verified.exitCode == 0, qPrintable(QString::number(verified.exitCode) + u' ' + verified.said));
    QVERIFY2(verified.said.contains(QStringLiteral("obnovený zo zálohy")), qPrintable(verified.said));
}

void JournalContinuityTest::keptCopyContinuesTheJournal()
{
    const QDir dir(m_dir.filePath(QStringLiteral("kept")));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    const QString file = dir.filePath(QStringLiteral("skúška.kvz"));
    FormFixture f;
    f.form->startJournal(dir.filePath(QStringLiteral("dennik")));
    QVERIFY(!f.form->startRecovery(dir.filePath(QStringLiteral("obnova"))));
    f.form->MenuItem6Click();
    f.drawOnce();
    f.drawOnce();
    saveAs(f, file);
    f.drawOnce();
    closeUnsaved(f);   // "Nie": the generator is kept for 14 days

    // "Obnoviť zo zálohy…", the manual's remedy for a "Nie".
    f.prompts->chosenRows << 0;
    f.form->MenuItem22Click();
    QVERIFY(f.form->generator().isOpen());
    QCOMPARE(f.history(1).size(), 3);
    f.drawOnce();
    f.drawOnce();
    QCOMPARE(f.form->journal()->protocol().draws, 5);
    saveAs(f, file);
    QCOMPARE(stopEntries(readAll(file + QStringLiteral(".dennik"))), 5);
    const Verified verified = runVerify(file);
    QVERIFY2(verified.exitCode == 0, qPrintable(QString::number(verified.exitCode) + u' ' + verified.said));

    closeUnsaved(f);
    f.form->OtvorKVZ(file);
    QVERIFY(f.form->generator().isOpen());
    QCOMPARE(f.form->journal()->warning(), QString());
    QVERIFY(f.form->statusText(2) != journal_text::kStatusNotMatching);
}

void JournalContinuityTest::unsavedDrawsOnAFileWithoutJournal()
{
    const QDir dir(m_dir.filePath(QStringLiteral("no-journal")));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    const QString file = dir.filePath(QStringLiteral("starý.kvz"));
    {
        FormFixture before;   // a window that keeps no journal
        before.form->MenuItem6Click();
        before.drawOnce();
        saveAs(before, file);
    }
    QVERIFY(!QFile::exists(file + QStringLiteral(".dennik")));

    FormFixture f;
    f.form->startJournal(dir.filePath(QStringLiteral("dennik")));
    f.form->OtvorKVZ(file);
    f.drawOnce();
    closeUnsaved(f);
    f.form->OtvorKVZ(file);
    QCOMPARE(f.form->journal()->warning(), QString());
    QVERIFY(f.form->statusText(2) != journal_text::kStatusNotMatching);
    const Verified verified = runVerify(file);
    QVERIFY2(verified.exitCode == 0, qPrintable(QString::number(verified.exitCode) + u' ' + verified.said));
    QCOMPARE(f.form->journal()->protocol().draws, 1);   // the draw closed unsaved is told too
}

void JournalContinuityTest::writesTheDiskRefuses_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("a write cut short") << QStringLiteral("short write");
    QTest::newRow("no space when flushed") << QStringLiteral("no space on flush");
}

void JournalContinuityTest::writesTheDiskRefuses()
{
    QFETCH(QString, fault);
    const QDir dir(m_dir.filePath(fault).replace(u' ', u'-'));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    const QString file = dir.filePath(QStringLiteral("plný disk.kvz"));
    const QString journal = file + QStringLiteral(".dennik");
    const QString folder = dir.filePath(QStringLiteral("obnova"));
    FormFixture f;
    f.form->startJournal(dir.filePath(QStringLiteral("dennik")));
    QVERIFY(!f.form->startRecovery(folder));
    f.form->MenuItem6Click();
    f.drawOnce();
    saveAs(f, file);
    const QByteArray before = readAll(journal);
    {
        const FaultPlayed played(fault);
        for (int i = 0; i < 3; ++i)
            f.drawOnce();
        // Never less than it held, nor half a line.
        QCOMPARE(readAll(journal), before);
        QCOMPARE(f.prompts->warnings.size(), 1);
        QVERIFY(f.prompts->warnings.first().contains(QStringLiteral("Denník žrebovania sa nedá zapísať")));
        QVERIFY(lastingWarning(f)->isVisibleTo(f.form.get()));
        QVERIFY(lastingWarning(f)->text().contains(QStringLiteral("(počet: 3)")));
        // The entries that wait are in the copy for a restart too.
        QTRY_COMPARE_WITH_TIMEOUT(waitingInCopy(folder), 3, 20000);
    }
    // Space again: the next draw writes them all, in order.
    f.drawOnce();
    const QByteArray after = readAll(journal);
    QVERIFY(after.startsWith(before));
    QVERIFY(readJournal(after).holds());
    QCOMPARE(stopEntries(after), 5);
    QVERIFY(!lastingWarning(f)->isVisibleTo(f.form.get()));
    saveAs(f, file);
    const Verified verified = runVerify(file);
    QVERIFY2(verified.exitCode == 0, qPrintable(QString::number(verified.exitCode) + u' ' + verified.said));
    QCOMPARE(f.form->journal()->protocol().draws, 5);
}

void JournalContinuityTest::anotherJournalAtTheSaveName()
{
    const QDir dir(m_dir.filePath(QStringLiteral("other")));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    const QString file = dir.filePath(QStringLiteral("jeden názov.kvz"));
    const QString journal = file + QStringLiteral(".dennik");
    FormFixture first;
    first.form->startJournal(dir.filePath(QStringLiteral("dennik")));
    first.form->MenuItem6Click();
    first.drawOnce();
    saveAs(first, file);
    closeUnsaved(first);   // nothing unsaved: only the question to close
    const QByteArray othersJournal = readAll(journal);

    FormFixture f;
    f.form->startJournal(dir.filePath(QStringLiteral("dennik")));
    f.form->MenuItem6Click();
    f.drawOnce();
    f.drawOnce();
    {
        const FaultPlayed played(QStringLiteral("rename refused"));
        f.prompts->answers << true;   // replace the file
        saveAs(f, file);
    }
    QCOMPARE(readAll(journal), othersJournal);   // not a byte of the other journal lost
    QVERIFY(f.prompts->warnings.join(u'\n').contains(QStringLiteral("nedá sa odložiť")));
    f.prompts->answers << true;
    saveAs(f, file);
    const QStringList beside = dir.entryList({QStringLiteral("jeden názov.kvz.dennik.odlozeny-*")}, QDir::Files);
    QCOMPARE(beside.size(), 1);
    QCOMPARE(readAll(dir.filePath(beside.first())), othersJournal);
    QVERIFY(f.prompts->warnings.join(u'\n').contains(beside.first()));
    const Verified verified = runVerify(file);
    QVERIFY2(verified.exitCode == 0, qPrintable(QString::number(verified.exitCode) + u' ' + verified.said));
    QVERIFY2(verified.said.contains(QStringLiteral("ponechal vedľa")), qPrintable(verified.said));
    QCOMPARE(stopEntries(readAll(journal)), 2);
}

void JournalContinuityTest::readOnlyMedium()
{
    SmallDisk medium(64 << 20);
    if (!medium.mounted())
        QSKIP("mounting a small disk needs root");
    const QString file = medium.filePath(QStringLiteral("na CD.kvz"));
    {
        FormFixture before;
        before.form->startJournal(m_dir.filePath(QStringLiteral("read-only-dennik")));
        before.form->MenuItem6Click();
        before.drawOnce();
        saveAs(before, file);
        closeUnsaved(before);
    }
    QVERIFY(medium.makeReadOnly());
    const QByteArray onMedium = readAll(file + QStringLiteral(".dennik"));

    FormFixture f;
    f.form->startJournal(m_dir.filePath(QStringLiteral("read-only-dennik")));
    f.form->OtvorKVZ(file);
    QVERIFY2(f.form->generator().isOpen(), qPrintable(f.prompts->errors.join(u'\n') + f.prompts->warnings.join(u'\n')));
    for (int i = 0; i < 3; ++i)
        f.drawOnce();
    const QString elsewhere = m_dir.filePath(QStringLiteral("z CD.kvz"));
    saveAs(f, elsewhere);

    // The new file's journal holds the whole day: what the medium holds, the three draws, the Save.
    const QByteArray journal = readAll(elsewhere + QStringLiteral(".dennik"));
    QVERIFY(journal.startsWith(onMedium));
    QCOMPARE(stopEntries(journal), 4);
    QCOMPARE(readAll(file + QStringLiteral(".dennik")), onMedium);
    const Verified verified = runVerify(elsewhere);
    QVERIFY2(verified.exitCode == 0, qPrintable(QString::number(verified.exitCode) + u' ' + verified.said));
    QVERIFY2(!verified.said.contains(QStringLiteral("nadväzuje na denník")), qPrintable(verified.said));
    const Verified untouched = runVerify(file);
    QVERIFY2(untouched.exitCode == 0, qPrintable(untouched.said));
    QCOMPARE(f.form->journal()->protocol().draws, 4);
}

void JournalContinuityTest::lineCutByAPowerCut()
{
    const QDir dir(m_dir.filePath(QStringLiteral("cut")));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    const QString file = dir.filePath(QStringLiteral("výpadok.kvz"));
    const QString journal = file + QStringLiteral(".dennik");
    FormFixture f;
    f.form->startJournal(dir.filePath(QStringLiteral("dennik")));
    f.form->MenuItem6Click();
    f.drawOnce();
    saveAs(f, file);
    f.drawOnce();
    closeUnsaved(f);
    // The power went while the next line was written.
    const int next = readJournal(readAll(journal)).lineCount + 1;
    QFile cut(journal);
    QVERIFY(cut.open(QIODevice::Append));
    cut.write("{\"n\":" + QByteArray::number(next) + ",\"time\":\"2026-06-14T10:1");
    cut.close();

    const qsizetype warned = f.prompts->warnings.size();
    f.form->OtvorKVZ(file);
    QCOMPARE(f.prompts->warnings.size(), warned + 1);
    QVERIFY2(f.prompts->warnings.last().contains(QStringLiteral("neúplný")), qPrintable(f.prompts->warnings.last()));
    QVERIFY(f.form->statusText(2) != journal_text::kStatusNotMatching);
    f.drawOnce();
    saveAs(f, file);
    const Verified verified = runVerify(file);
    QVERIFY2(verified.exitCode == 0, qPrintable(QString::number(verified.exitCode) + u' ' + verified.said));
    QVERIFY2(verified.said.contains(QStringLiteral("Nejde o zmenu denníka")), qPrintable(verified.said));
    QCOMPARE(f.form->journal()->protocol().draws, 3);
}

QTEST_MAIN(JournalContinuityTest)
#include "tst_journal_continuity.moc"
