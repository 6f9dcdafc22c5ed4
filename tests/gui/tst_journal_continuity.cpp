// One journal per file, through the real window, on the days that go wrong:
// a kill and the restore, a kept copy opened again, draws closed unsaved,
// writes the disk refuses, a read-only medium and a line cut by a power cut.
// After each, the real program's --verify on the untouched file exits 0 and
// the protocol holds every draw.
#include "support/form_fixture.h"
#include "support/killed_host.h"
#include "support/small_disk.h"

#include "files/file_texts.h"
#include "journal/draw_journal.h"
#include "journal/journal_entry.h"
#include "journal/journal_reading.h"
#include "journal/journal_texts.h"
#include "journal/journal_writer.h"
#include "recovery/recovery_copy.h"
#include "recovery/recovery_store.h"

#include <QDir>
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

// A window that journals in a folder of its own below `root`, whose new
// generator was drawn `draws` times and saved as `name` there; with copies for
// a restart in `copies` when asked.
struct SavedGenerator
{
    SavedGenerator(const QTemporaryDir &root, const QString &folder, const QString &name, int draws,
                   bool keepsCopies = false)
        : dir(root.filePath(folder))
        , file(dir.filePath(name))
        , journal(file + QStringLiteral(".dennik"))
        , copies(dir.filePath(QStringLiteral("obnova")))
    {
        QVERIFY(dir.mkpath(QStringLiteral(".")));
        f.form->startJournal(dir.filePath(QStringLiteral("dennik")));
        if (keepsCopies)
            QVERIFY(!f.form->startRecovery(copies));
        f.form->MenuItem6Click();
        for (int i = 0; i < draws; ++i)
            f.drawOnce();
        f.saveAs(file);
    }

    const QDir dir;
    const QString file;
    const QString journal;
    const QString copies;
    FormFixture f;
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
    const KilledHost host = runAndKillHost(QStringLiteral(KVZ_RECOVERY_HOST), home.path(),
                                           saved ? QStringList{folder, file} : QStringList{folder}, pending);
    QVERIFY(host.stopped);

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
    f.saveAs(file);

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
    SavedGenerator saved(m_dir, QStringLiteral("kept"), QStringLiteral("skúška.kvz"), 2, true);
    FormFixture &f = saved.f;
    const QString &file = saved.file;
    f.drawOnce();
    closeUnsaved(f);   // "Nie": the generator is kept for 14 days

    // "Obnoviť zo zálohy…", the manual's remedy for a "Nie".
    f.prompts->chosenRows << 0;
    f.form->MenuItem22Click();
    QVERIFY(f.form->generator().isOpen());
    QCOMPARE(f.history(1).size(), 3);

    // The restored generator holds its file: a second window gets it only for
    // reading and appends nothing to the journal this window continues.
    const QString &journal = saved.journal;
    {
        const QByteArray before = readAll(journal);
        FormFixture second;
        second.form->startJournal(saved.dir.filePath(QStringLiteral("dennik-2")));
        second.form->OtvorKVZ(file);
        QVERIFY2(second.form->windowTitle().contains(text::kTitleReadOnly), qPrintable(second.form->windowTitle()));
        second.drawOnce();
        QCOMPARE(readAll(journal), before);
    }
    f.drawOnce();
    f.drawOnce();
    QCOMPARE(f.form->journal()->protocol().draws, 5);
    f.saveAs(file);
    QCOMPARE(stopEntries(readAll(file + QStringLiteral(".dennik"))), 5);
    const Verified verified = runVerify(file);
    QVERIFY2(verified.exitCode == 0, qPrintable(QString::number(verified.exitCode) + u' ' + verified.said));

    closeUnsaved(f);
    f.form->OtvorKVZ(file);
    QVERIFY(f.form->generator().isOpen());
    QCOMPARE(f.form->journal()->warning(), QString());
    QVERIFY(f.form->statusText(2) != journal_text::kStatusNotMatching);

    // A copy of the file restored while another window holds it: this window
    // holds the file only for reading, and the journal goes on in a copy of its own.
    const QByteArray held = readAll(journal);
    FormFixture other;
    other.form->startJournal(saved.dir.filePath(QStringLiteral("dennik-3")));
    QVERIFY(!other.form->startRecovery(saved.copies));
    other.prompts->chosenRows << 0;
    other.form->MenuItem22Click();
    QVERIFY(other.form->generator().isOpen());
    QVERIFY2(other.form->windowTitle().contains(text::kTitleReadOnly), qPrintable(other.form->windowTitle()));
    other.drawOnce();
    QCOMPARE(other.form->journal()->protocol().draws, 6);
    QCOMPARE(readAll(journal), held);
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
        before.saveAs(file);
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
    SavedGenerator saved(m_dir, QString(fault).replace(u' ', u'-'), QStringLiteral("plný disk.kvz"), 1, true);
    FormFixture &f = saved.f;
    const QString &file = saved.file;
    const QString &journal = saved.journal;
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
        QTRY_COMPARE_WITH_TIMEOUT(waitingInCopy(saved.copies), 3, 20000);
    }
    // Space again: the next draw writes them all, in order.
    f.drawOnce();
    const QByteArray after = readAll(journal);
    QVERIFY(after.startsWith(before));
    QVERIFY(readJournal(after).holds());
    QCOMPARE(stopEntries(after), 5);
    QVERIFY(!lastingWarning(f)->isVisibleTo(f.form.get()));
    f.saveAs(file);
    const Verified verified = runVerify(file);
    QVERIFY2(verified.exitCode == 0, qPrintable(QString::number(verified.exitCode) + u' ' + verified.said));
    QCOMPARE(f.form->journal()->protocol().draws, 5);
}

void JournalContinuityTest::anotherJournalAtTheSaveName()
{
    SavedGenerator first(m_dir, QStringLiteral("other"), QStringLiteral("jeden názov.kvz"), 1);
    const QDir &dir = first.dir;
    const QString &file = first.file;
    const QString &journal = first.journal;
    closeUnsaved(first.f);   // nothing unsaved: only the question to close
    const QByteArray othersJournal = readAll(journal);

    FormFixture f;
    f.form->startJournal(dir.filePath(QStringLiteral("dennik")));
    f.form->MenuItem6Click();
    f.drawOnce();
    f.drawOnce();
    {
        const FaultPlayed played(QStringLiteral("rename refused"));
        f.prompts->answers << true;   // replace the file
        f.saveAs(file);
    }
    QCOMPARE(readAll(journal), othersJournal);   // not a byte of the other journal lost
    QVERIFY(f.prompts->warnings.join(u'\n').contains(QStringLiteral("nedá sa odložiť")));
    f.prompts->answers << true;
    f.saveAs(file);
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
        before.saveAs(file);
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
    f.saveAs(elsewhere);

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
    SavedGenerator saved(m_dir, QStringLiteral("cut"), QStringLiteral("výpadok.kvz"), 1);
    FormFixture &f = saved.f;
    const QString &file = saved.file;
    const QString &journal = saved.journal;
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
    f.saveAs(file);
    const Verified verified = runVerify(file);
    QVERIFY2(verified.exitCode == 0, qPrintable(QString::number(verified.exitCode) + u' ' + verified.said));
    QVERIFY2(verified.said.contains(QStringLiteral("Nejde o zmenu denníka")), qPrintable(verified.said));
    QCOMPARE(f.form->journal()->protocol().draws, 3);
}

QTEST_MAIN(JournalContinuityTest)
#include "tst_journal_continuity.moc"
