// The copies of the generator ("zálohy"), through the real window: the copy for
// a restart after a kill, the copies kept after a generator ended unsaved, the
// old content of a file rewritten in place, and a file open in two windows.
#include "app/window_title.h"
#include "support/form_fixture.h"
#include "support/hostile_files.h"
#include "support/killed_host.h"
#include "support/recovery_snapshot.h"
#include "support/scratch_environment.h"

#include "app/qt_prompts.h"
#include "app/row_choice_dialog.h"
#include "app/ui_texts.h"
#include "files/file_texts.h"
#include "files/generator_file_lock.h"
#include "files/record_codec.h"
#include "journal/draw_journal.h"
#include "journal/journal_verify.h"
#include "recovery/recovery_keeper.h"
#include "recovery/recovery_store.h"
#include "recovery/recovery_texts.h"
#include "recovery/rewrite_backups.h"
#include "window/lifecycle_texts.h"
#include "window/program_start.h"

#include <QAction>
#include <QCheckBox>
#include <QMessageBox>
#include <QTreeWidget>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace kvz;
using namespace kvz::testing;

namespace {

QStringList liveCopies(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("obnova-*.zaloha")}, QDir::Files);
}

// The name of subject 1 in the one live copy of `folder`; empty while there is none.
QString keptName(const QString &folder)
{
    const QStringList files = liveCopies(folder);
    if (files.size() != 1)
        return {};
    const CopyReadResult read = readCopyFile(QDir(folder).filePath(files.first()));
    return read.ok ? read.copy.shown[0].name : QString();
}

QList<KeptCopy> keptCopies(const QString &folder)
{
    return RecoveryStore(folder).keptCopies();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void typeName(TForm1 &form, int k, const QString &name)
{
    typeInto(subjectControls(form, k).nameEdit, name);
}

// A generator the fixture starts: New, subject 1 named, one draw, its copy on disk.
void startGenerator(FormFixture &f, const QString &folder, const QString &name)
{
    f.form->MenuItem6Click();
    typeName(*f.form, 1, name);
    f.drawOnce();
    // The copy is written on a thread of its own; slow under emulation.
    QTRY_COMPARE_WITH_TIMEOUT(keptName(folder), name, 20000);
}

// An instance that keeps its copy in `folder`, starts a generator and then
// ends without closing it.
void leaveOrphan(const QString &folder, const QString &name)
{
    FormFixture f;
    QVERIFY(!f.form->startRecovery(folder));
    startGenerator(f, folder, name);
}

enum class Ending { ExitNo, ExitSaved, ExitCancelled, CloseNo, CloseCancelled, NewNo, ClearYes };

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

private slots:
    void killedMidSessionIsRestoredExactly_data();
    void killedMidSessionIsRestoredExactly();
    void questionsSayWhatIsUnsaved_data();
    void questionsSayWhatIsUnsaved();
    void restoredGeneratorProposesItsFileName();
    void declinedCopy_data();
    void declinedCopy();
    void unsavedGeneratorIsKept_data();
    void unsavedGeneratorIsKept();
    void twoInstancesKeepSeparateFiles();
    void damagedCopyIsRefusedAndPutAside();
    void warningStaysWhileCopiesFail();
    void editsAreKeptAfterAPause();
    void copyWhileResultsShowKeepsTheButtons();
    void interruptedRewriteIsOfferedBack_data();
    void interruptedRewriteIsOfferedBack();
    void fileOpenInAnotherWindowIsNotOverwritten();
    void oddLockPlaceOpensReadOnly_data();
    void oddLockPlaceOpensReadOnly();
    void orphanWithAFolderForItsLockIsOffered();
    void locksOfACrashNamingThisProcessAreTakenOver();
    void realQuestionAndListPreselect();
    void fileOnTheCommandLineDoesNotReplaceARestore();
    void keptCopyNamesItsFileInTheTitle();
};

void TestRecovery::killedMidSessionIsRestoredExactly_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("never saved") << false;
    QTest::newRow("after Save") << true;
}

void TestRecovery::killedMidSessionIsRestoredExactly()
{
    QFETCH(bool, saved);
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("ranná skúška.kvz"));
    const QString folder = home.filePath(QStringLiteral("data/Tarvelon/zelmaro-kvz"));
    const KilledHost host = runAndKillHost(QStringLiteral(KVZ_RECOVERY_HOST), home.path(),
                                           saved ? QStringList{folder, file} : QStringList{folder});
    QVERIFY(host.stopped);
    QVERIFY(host.crashed);
    const QByteArray &snapshot = host.snapshot;

    QCOMPARE(liveCopies(folder).size(), 1);
    const QString when = text::backupMomentText(readCopyFile(QDir(folder).filePath(liveCopies(folder).first())).copy.written);

    FormFixture f;
    f.form->startJournal(home.filePath(QStringLiteral("dennik")));
    f.prompts->answers << true;
    QVERIFY(f.form->startRecovery(folder));
    QCOMPARE(f.prompts->questions, QStringList{saved ? text::kAskRestoreSaved.arg(when, QDir::toNativeSeparators(file))
                                                     : text::kAskRestoreNeverSaved.arg(when)});
    // Numbers, histories, cycle, title, file name and "Uložené: " as the window
    // had them; the class list, the next candidate, and CLEAR and RESET as the
    // last draw left them.
    QCOMPARE(controlSnapshot(*f.form), snapshot);
    QCOMPARE(control<QLineEdit>(f.form, "StudentEdit")->text(), QStringLiteral("Dana"));
    QVERIFY(!f.number(1).isEmpty());
    QCOMPARE(f.form->statusText(1).startsWith(text::kSavedPrefix), saved);
    QCOMPARE(f.form->statusText(2), saved ? text::kStatusRestoredSaved : text::kStatusRestoredUnsaved);
    QVERIFY(f.form->generator().isOpen());
    QVERIFY(control<QPushButton>(f.form, "Button1")->isEnabled());

    // The cycle goes on: ranges 1..5, three drawn, repetition forbidden.
    f.drawOnce();
    f.drawOnce();
    for (int k = 1; k <= 4; ++k) {
        const QStringList items = f.history(k);
        QCOMPARE(items.size(), 5);
        QCOMPARE(QSet<QString>(items.begin(), items.end()).size(), 5);
    }

    // Dana, then nobody: the candidates drawn before the crash are not offered again.
    QCOMPARE(control<QLineEdit>(f.form, "StudentEdit")->text(), QString());

    // The restored copy is this instance's now: no other start offers it.
    {
        FormFixture other;
        QVERIFY(!other.form->startRecovery(folder));
        QVERIFY(other.prompts->questions.isEmpty());
    }

    // A header typed after the restore is kept in the copy, and comes back
    // with the next restore.
    ProtocolHeader header;
    header.className = QStringLiteral("4.B");
    f.prompts->protocolHeaders.enqueue([header](ProtocolHeader &h) {
        h = header;
        return ProtocolOutput::Pdf;
    });
    f.prompts->pdfNames.enqueue(home.filePath(QStringLiteral("protokol.pdf")));
    f.form->examProtocolClick();
    QTRY_VERIFY_WITH_TIMEOUT(readCopyFile(QDir(folder).filePath(liveCopies(folder).first())).copy.extras.header.contains("4.B"),
                             20000);
    f.form.reset();   // ends as a crash would: the copy stays
    FormFixture again;
    again.form->startJournal(home.filePath(QStringLiteral("dennik")));
    again.prompts->answers << true;
    QVERIFY(again.form->startRecovery(folder));
    QCOMPARE(again.form->journal()->header(), header);
}

void TestRecovery::questionsSayWhatIsUnsaved_data()
{
    QTest::addColumn<int>("saves");   // 0 never saved, 1 saved and drawn again, 2 saved last
    QTest::addColumn<QString>("restoreQuestion");
    QTest::addColumn<QString>("dropQuestion");
    QTest::addColumn<QString>("status");
    QTest::newRow("never saved") << 0 << text::kAskRestoreNeverSaved << text::kAskDropNeverSaved
                                 << text::kStatusRestoredUnsaved;
    QTest::newRow("draws after Save") << 1 << text::kAskRestoreUnsaved << text::kAskDropUnsaved
                                      << text::kStatusRestoredUnsaved;
    QTest::newRow("saved") << 2 << text::kAskRestoreSaved << text::kAskDropSaved << text::kStatusRestoredSaved;
}

void TestRecovery::questionsSayWhatIsUnsaved()
{
    QFETCH(int, saves);
    QFETCH(QString, restoreQuestion);
    QFETCH(QString, dropQuestion);
    QFETCH(QString, status);
    QTemporaryDir dir;
    QTemporaryDir documents;
    const QString file = documents.filePath(QStringLiteral("g.kvz"));
    {
        FormFixture f;
        QVERIFY(!f.form->startRecovery(dir.path()));
        startGenerator(f, dir.path(), QStringLiteral("Zemepis"));
        if (saves > 0) {
            f.prompts->saveNames << file;
            f.form->UlozAkoKVZClick();
        }
        if (saves == 1)
            f.drawOnce();
    }
    QCOMPARE(liveCopies(dir.path()).size(), 1);
    const QString when =
        text::backupMomentText(readCopyFile(dir.filePath(liveCopies(dir.path()).first())).copy.written);
    for (bool restore : {false, true}) {
        FormFixture f;
        f.prompts->answers << restore;
        if (!restore)
            f.prompts->answers << false;   // keep it
        QCOMPARE(f.form->startRecovery(dir.path()), restore);
        const QString shown = QDir::toNativeSeparators(file);
        QCOMPARE(f.prompts->questions.first(), saves == 0 ? restoreQuestion.arg(when) : restoreQuestion.arg(when, shown));
        if (!restore) {
            QCOMPARE(f.prompts->questions.size(), 2);
            QCOMPARE(f.prompts->questions.at(1), saves == 0 ? dropQuestion : dropQuestion.arg(shown));
            QCOMPARE(f.prompts->questionDefaults.at(1), DefaultAnswer::No);
            // Kept, it moved to the copies "Obnoviť zo zálohy…" lists; put it back for the next round.
            const QList<KeptCopy> kept = keptCopies(dir.path());
            QCOMPARE(kept.size(), 1);
            QVERIFY(QFile::rename(kept.first().path, dir.filePath(QStringLiteral("obnova-x.zaloha"))));
        } else {
            QCOMPARE(f.form->statusText(2), status);
        }
    }
}

void TestRecovery::restoredGeneratorProposesItsFileName()
{
    QTemporaryDir dir;
    QTemporaryDir documents;
    const QString saved = documents.filePath(QStringLiteral("skúšky jún.kvz"));
    {
        FormFixture f;
        QVERIFY(!f.form->startRecovery(dir.path()));
        startGenerator(f, dir.path(), QStringLiteral("Prvý"));
        f.prompts->saveNames << saved;
        f.form->UlozAkoKVZClick();
        f.prompts->answers << true << false;   // close, do not save again
        f.form->MenuItem7Click();
        startGenerator(f, dir.path(), QStringLiteral("Druhý"));
    }
    FormFixture f;
    f.prompts->answers << true;
    QVERIFY(f.form->startRecovery(dir.path()));
    QVERIFY(f.prompts->questions.first().startsWith(text::kAskRestoreNeverSaved.left(40)));
    QCOMPARE(titleWithoutMark(*f.form), text::kTitlePrefix + text::kDefaultFileName);
    QCOMPARE(f.form->generator().fileName(), saved);
    QCOMPARE(f.form->statusText(1), QString());
    f.prompts->saveNames << QString();
    f.form->UlozAkoKVZClick();
    QCOMPARE(f.prompts->proposedSaveNames, QStringList{saved});
}

void TestRecovery::declinedCopy_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("dropping confirmed") << true;
    QTest::newRow("kept") << false;
}

void TestRecovery::declinedCopy()
{
    QFETCH(bool, confirmed);
    QTemporaryDir dir;
    leaveOrphan(dir.path(), QStringLiteral("Dejepis"));
    {
        FormFixture f;
        f.prompts->answers << false << confirmed;
        QVERIFY(!f.form->startRecovery(dir.path()));
        QCOMPARE(f.prompts->questions.size(), 2);
        QCOMPARE(f.prompts->questionDefaults.at(1), DefaultAnswer::No);
        QVERIFY(!f.form->generator().isOpen());
    }
    QVERIFY(liveCopies(dir.path()).isEmpty());
    QCOMPARE(keptCopies(dir.path()).size(), confirmed ? 0 : 1);
    // Neither way is it asked about again at a start.
    FormFixture later;
    QVERIFY(!later.form->startRecovery(dir.path()));
    QVERIFY(later.prompts->questions.isEmpty());
}

void TestRecovery::unsavedGeneratorIsKept_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("kept");
    QTest::newRow("Exit, not saved") << Ending::ExitNo << true;
    QTest::newRow("Exit, saved") << Ending::ExitSaved << false;
    QTest::newRow("Exit, save dialog cancelled") << Ending::ExitCancelled << true;
    QTest::newRow("Close, not saved") << Ending::CloseNo << true;
    QTest::newRow("Close, save dialog cancelled") << Ending::CloseCancelled << true;
    QTest::newRow("New, not saved") << Ending::NewNo << true;
    QTest::newRow("CLEAR") << Ending::ClearYes << true;
}

void TestRecovery::unsavedGeneratorIsKept()
{
    QFETCH(Ending, ending);
    QFETCH(bool, kept);
    QTemporaryDir dir;
    QTemporaryDir documents;
    const QString folder = dir.filePath(QStringLiteral("obnova"));
    {
        FormFixture f;
        QVERIFY(!f.form->startRecovery(folder));
        startGenerator(f, folder, QStringLiteral("Zemepis"));
        switch (ending) {
        case Ending::ExitNo:
        case Ending::ExitSaved:
        case Ending::ExitCancelled:
            f.prompts->answers << true << (ending != Ending::ExitNo);
            if (ending != Ending::ExitNo)
                f.prompts->saveNames << (ending == Ending::ExitSaved ? documents.filePath(QStringLiteral("g.kvz")) : QString());
            f.form->MenuItem5Click();
            QVERIFY(!f.form->isVisible());
            break;
        case Ending::CloseNo:
        case Ending::CloseCancelled:
            f.prompts->answers << true << (ending == Ending::CloseCancelled);
            if (ending == Ending::CloseCancelled)
                f.prompts->saveNames << QString();
            f.form->MenuItem7Click();
            QVERIFY(!f.form->generator().isOpen());
            break;
        case Ending::NewNo:
            f.prompts->answers << true << false;
            f.form->MenuItem6Click();
            QVERIFY(f.history(1).isEmpty());
            break;
        case Ending::ClearYes:
            f.prompts->answers << true;
            f.form->Button3Click();
            QVERIFY(f.history(1).isEmpty());
            break;
        }
        QCOMPARE(keptCopies(folder).size(), kept ? 1 : 0);

        if (ending == Ending::NewNo) {
            // "Obnoviť zo zálohy…" over an open generator closes it first, with its
            // questions; a new generator with no change since New is not offered for saving.
            f.prompts->chosenRows << 0;
            f.prompts->answers << true;
            f.form->MenuItem22Click();
            QCOMPARE(f.prompts->questions.mid(2), QStringList({text::kAskClose}));
            QCOMPARE(subjectControls(f.form, 1).nameEdit->text(), QStringLiteral("Zemepis"));
            QCOMPARE(f.history(1).size(), 1);
            }
    }
    QVERIFY(ending == Ending::NewNo || ending == Ending::ClearYes || liveCopies(folder).isEmpty());
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden).size(), 0);
    if (!kept)
        return;

    // The next start: a generator the user chose not to save is no crash.
    FormFixture later;
    if (ending == Ending::NewNo || ending == Ending::ClearYes)
        later.prompts->answers << false << false;   // the orphan of the ended fixture: kept as well
    QVERIFY(!later.form->startRecovery(folder));
    if (ending != Ending::NewNo && ending != Ending::ClearYes)
        QVERIFY(later.prompts->questions.isEmpty());

    const bool twoKept = ending == Ending::NewNo || ending == Ending::ClearYes;
    later.prompts->chosenRows << (twoKept ? 1 : 0);   // the older one, as the generator ended
    later.form->MenuItem22Click();
    QCOMPARE(later.prompts->rowChoices.size(), 1);
    const RowChoice &choice = later.prompts->rowChoices.first();
    QCOMPARE(choice.title, text::kBackupListTitle);
    QCOMPARE(choice.headers.size(), 3);
    QCOMPARE(choice.rows.size(), twoKept ? 2 : 1);
    QCOMPARE(choice.rows.last().at(1), text::kBackupNeverSaved);
    QCOMPARE(choice.rows.last().at(2), QStringLiteral("I: 1, II: 1, III: 1, IV: 1"));
    QVERIFY(later.form->generator().isOpen());
    QCOMPARE(subjectControls(later.form, 1).nameEdit->text(), QStringLiteral("Zemepis"));
    QCOMPARE(later.history(1).size(), 1);
    QVERIFY(later.form->statusText(2).startsWith(text::kStatusBackupOpened.left(30)));
    QCOMPARE(later.form->statusText(1), QString());
}

void TestRecovery::twoInstancesKeepSeparateFiles()
{
    QTemporaryDir dir;
    FormFixture a;
    FormFixture b;
    QVERIFY(!a.form->startRecovery(dir.path()));
    startGenerator(a, dir.path(), QStringLiteral("Prvý"));

    // The second start does not offer the first one's copy, which is in use.
    QVERIFY(!b.form->startRecovery(dir.path()));
    QVERIFY(b.prompts->questions.isEmpty());
    b.form->MenuItem6Click();
    typeName(*b.form, 1, QStringLiteral("Druhý"));
    b.drawOnce();
    a.drawOnce();

    const QSet<QString> expected{QStringLiteral("Prvý/%1").arg(a.history(1).size()),
                                 QStringLiteral("Druhý/%1").arg(b.history(1).size())};
    auto keptNames = [&] {
        QSet<QString> names;
        for (const QString &file : liveCopies(dir.path())) {
            const CopyReadResult read = readCopyFile(dir.filePath(file));
            names.insert(read.copy.shown[0].name + u'/' + QString::number(read.copy.shown[0].history.size()));
        }
        return names;
    };
    QTRY_COMPARE(keptNames(), expected);
}

void TestRecovery::damagedCopyIsRefusedAndPutAside()
{
    QTemporaryDir dir;
    leaveOrphan(dir.path(), QStringLiteral("Fyzika"));
    const QString damaged = dir.filePath(liveCopies(dir.path()).first());
    const qint64 size = QFileInfo(damaged).size();
    QVERIFY(QFile::resize(damaged, size - 1));

    FormFixture f;
    QVERIFY(!f.form->startRecovery(dir.path()));
    QVERIFY(f.prompts->questions.isEmpty());
    QCOMPARE(f.prompts->errors.size(), 1);
    const QString aside = dir.filePath(QStringLiteral("odlozene/") + QFileInfo(damaged).fileName());
    QVERIFY2(f.prompts->errors.first().contains(QDir::toNativeSeparators(aside)), qPrintable(f.prompts->errors.first()));
    QVERIFY(f.prompts->errors.first().contains(text::kReasonChecksum));
    QVERIFY(!f.form->generator().isOpen());
    QVERIFY(liveCopies(dir.path()).isEmpty());
    QCOMPARE(QFileInfo(aside).size(), size - 1);
}

void TestRecovery::warningStaysWhileCopiesFail()
{
    QTemporaryDir dir;
    FormFixture f;
    QVERIFY(!f.form->startRecovery(dir.path()));
    startGenerator(f, dir.path(), QStringLiteral("Fyzika"));
    QLabel *warning = control<QLabel>(f.form, "RecoveryWarning");
    QVERIFY(!warning->isVisible());
    // A folder where the copy should be: no copy can replace it any more.
    const QString copy = dir.filePath(liveCopies(dir.path()).first());
    QVERIFY(QFile::remove(copy));
    QVERIFY(QDir().mkpath(copy));

    f.drawOnce();
    QTRY_VERIFY(warning->isVisible());
    QVERIFY(warning->text().startsWith(text::kRecoveryFailing.section(u'(', 0, 0)));
    // Draws go on, and the warning stays through them.
    for (int i = 0; i < 3; ++i) {
        f.drawOnce();
        QTest::qWait(200);
        QVERIFY(warning->isVisible());
    }
    QCOMPARE(f.history(1).size(), 5);

    // Once the place is free, the copy is tried again without another draw:
    // it holds all five draws and the warning goes.
    QVERIFY(QDir().rmdir(copy));
    QTRY_VERIFY_WITH_TIMEOUT(!warning->isVisible(), 3 * RecoveryKeeper::kRetryMs);
    QCOMPARE(readCopyFile(copy).copy.shown[0].history, f.history(1));
}

void TestRecovery::editsAreKeptAfterAPause()
{
    QTemporaryDir dir;
    FormFixture f;
    QVERIFY(!f.form->startRecovery(dir.path()));
    f.form->MenuItem6Click();
    QTRY_COMPARE(keptName(dir.path()), text::kDefaultSubjectName);

    QElapsedTimer sinceEdit;
    typeName(*f.form, 1, QStringLiteral("Náuka o spoločnosti"));
    sinceEdit.start();
    QTRY_COMPARE_WITH_TIMEOUT(keptName(dir.path()), QStringLiteral("Náuka o spoločnosti"), 6000);
    QVERIFY(sinceEdit.elapsed() >= 1900);
}

// While the results window is open the main window is disabled as a whole; the
// copy written then keeps CLEAR and RESET as the draw left them (on), so a
// crash restore does not come back with them off.
void TestRecovery::copyWhileResultsShowKeepsTheButtons()
{
    QTemporaryDir dir;
    FormFixture f;
    QVERIFY(!f.form->startRecovery(dir.path()));
    f.form->MenuItem6Click();
    control<QCheckBox>(f.form, "CheckBox11")->setChecked(true);
    // With a class list the copy is written again once the results show.
    f.prompts->classLists.enqueue([](QStringList &names) {
        names = {QStringLiteral("Adam"), QStringLiteral("Beáta")};
        return true;
    });
    f.form->classListClick();
    f.drawOnce();
    QVERIFY(!f.form->isEnabled());   // the results window holds it
    const qint8 both = WindowExtras::kClearButtonOn | WindowExtras::kResetButtonOn;
    const auto keptButtons = [&] {
        const QStringList copies = liveCopies(dir.path());
        return copies.isEmpty() ? -1 : readCopyFile(QDir(dir.path()).filePath(copies.first())).copy.extras.commands & both;
    };
    QTRY_COMPARE_WITH_TIMEOUT(keptButtons(), int(both), 20000);
}

void TestRecovery::interruptedRewriteIsOfferedBack_data()
{
    QTest::addColumn<bool>("putBack");
    QTest::newRow("put back") << true;
    QTest::newRow("set aside") << false;
}

void TestRecovery::interruptedRewriteIsOfferedBack()
{
    QFETCH(bool, putBack);
    QTemporaryDir dir;
    QTemporaryDir documents;
    const QString file = documents.filePath(QStringLiteral("zdieľaný.kvz"));
    TGeneratorRecord old;
    old.RADIOB2 = "2";
    old.subject(1).name = "Pôvodný";
    const QByteArray before = encodeRecord(old).bytes;
    writeAll(file, before);
    {
        // A rewrite that kept the old content and was cut off halfway.
        RewriteBackups backups(dir.path());
        QVERIFY(backups.keepOldContent(file, QByteArray(before.size(), 'n')));
        writeAll(file, QByteArray(before.size() / 2, 'n'));
    }
    FormFixture f;
    f.prompts->answers << putBack;
    QVERIFY(!f.form->startRecovery(dir.path()));
    QCOMPARE(f.prompts->questions.size(), 1);
    QVERIFY(f.prompts->questions.first().contains(u'„' + QDir::toNativeSeparators(file) + u'“'));
    if (putBack) {
        QCOMPARE(readAll(file), before);
        QVERIFY(f.prompts->warnings.isEmpty());
    } else {
        QCOMPARE(f.prompts->warnings.size(), 1);
        const QString aside = QDir::fromNativeSeparators(f.prompts->warnings.first().section(u'\n', 1, 1));
        QVERIFY2(aside.startsWith(dir.filePath(QStringLiteral("odlozene/"))), qPrintable(f.prompts->warnings.first()));
        QCOMPARE(readAll(aside), before);
    }
    FormFixture later;
    QVERIFY(!later.form->startRecovery(dir.path()));
    QVERIFY(later.prompts->questions.isEmpty());
}

void TestRecovery::fileOpenInAnotherWindowIsNotOverwritten()
{
    QTemporaryDir documents;
    const QString file = documents.filePath(QStringLiteral("spoločný.kvz"));
    const QString journal = journalPathFor(file);
    FormFixture a;
    a.form->startJournal(documents.filePath(QStringLiteral("dennik-a")));
    a.form->MenuItem6Click();
    typeName(*a.form, 1, QStringLiteral("Prvé okno"));
    a.prompts->saveNames << file;
    a.form->UlozAkoKVZClick();
    const QByteArray saved = readAll(file);
    QCOMPARE(saved.size(), 5'152'352);
    const QByteArray journalBefore = readAll(journal);
    QVERIFY(!journalBefore.isEmpty());

    // The second window decides by the lock before its journal hears of the
    // file: it holds the file only for reading and appends nothing.
    FormFixture b;
    b.form->startJournal(documents.filePath(QStringLiteral("dennik-b")));
    b.form->OtvorKVZ(file);
    QVERIFY(b.form->generator().isOpen());
    QCOMPARE(b.prompts->warnings, QStringList{text::kFileOpenElsewhere.arg(QDir::toNativeSeparators(file))});
    QVERIFY2(b.form->windowTitle().contains(text::kTitleReadOnly), qPrintable(b.form->windowTitle()));
    QCOMPARE(b.form->statusText(2), text::kStatusReadOnly);
    b.drawOnce();
    QCOMPARE(readAll(journal), journalBefore);
    typeName(*b.form, 1, QStringLiteral("Druhé okno"));
    b.prompts->saveNames << file;
    b.form->UlozAkoKVZClick();
    QCOMPARE(b.prompts->warnings.last(), text::kSaveRefusedReadOnly.arg(QDir::toNativeSeparators(file)));
    QCOMPARE(readAll(file), saved);
    QCOMPARE(readAll(journal), journalBefore);

    // The first window goes on with one chain.
    a.drawOnce();
    a.prompts->saveNames << file;
    a.form->UlozAkoKVZClick();
    const JournalCheck check = verifyGeneratorFile(file);
    QVERIFY2(check.holds, qPrintable(check.lines.join(u'\n')));

    // Under another name the second window's draws are its own file's, with a
    // journal that goes on from the first file's.
    const QString own = documents.filePath(QStringLiteral("druhé okno.kvz"));
    b.prompts->saveNames << own;
    b.form->UlozAkoKVZClick();
    QVERIFY(!b.form->windowTitle().contains(text::kTitleReadOnly));
    const JournalCheck ownCheck = verifyGeneratorFile(own);
    QVERIFY2(ownCheck.holds, qPrintable(ownCheck.lines.join(u'\n')));
    QVERIFY(readAll(journalPathFor(own)).startsWith(journalBefore));

    // Once the first window closes it, the file is free.
    a.prompts->answers << true << false;
    a.form->MenuItem7Click();
    FormFixture c;
    c.form->OtvorKVZ(file);
    QVERIFY(c.prompts->warnings.isEmpty());
    QVERIFY(!c.form->windowTitle().contains(text::kTitleReadOnly));
    typeName(*c.form, 1, QStringLiteral("Tretie okno"));
    c.prompts->saveNames << file;
    c.form->UlozAkoKVZClick();
    QCOMPARE(decodeLastRecord(readAll(file)).record.subject(1).name, QByteArray("Tretie okno"));
}

void TestRecovery::oddLockPlaceOpensReadOnly_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("pipe") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link") << "dangling link";
}

// A lock's place that holds no plain file is never opened nor removed; the
// file opens only for reading, and the user learns why and what to do.
void TestRecovery::oddLockPlaceOpensReadOnly()
{
    QFETCH(QString, what);
    QTemporaryDir documents;
    const QString file = documents.filePath(QStringLiteral("skúška.kvz"));
    {
        FormFixture a;
        a.form->startJournal(documents.filePath(QStringLiteral("dennik-a")));
        a.form->MenuItem6Click();
        a.prompts->saveNames << file;
        a.form->UlozAkoKVZClick();
        a.prompts->answers << true;
        a.form->MenuItem7Click();
    }
    const QByteArray journalBefore = readAll(journalPathFor(file));
    const QString place = GeneratorFileLock::lockPathOf(file);
    QVERIFY(!QFileInfo::exists(place));
    if (const QString notMade = makeHostileFile(what, place); !notMade.isEmpty())
        QSKIP(qPrintable(notMade));

    FormFixture b;
    b.form->startJournal(documents.filePath(QStringLiteral("dennik-b")));
    b.form->OtvorKVZ(file);
    QVERIFY(b.form->generator().isOpen());
    QCOMPARE(b.prompts->warnings, QStringList{text::kOpenedReadOnlyOddLock.arg(QDir::toNativeSeparators(file),
                                                                                QDir::toNativeSeparators(place))});
    QVERIFY(b.form->windowTitle().contains(text::kTitleReadOnly));
    b.drawOnce();
    QCOMPARE(readAll(journalPathFor(file)), journalBefore);
    b.prompts->saveNames << file;
    b.form->UlozAkoKVZClick();
    QCOMPARE(b.prompts->warnings.last(), text::kSaveRefusedReadOnly.arg(QDir::toNativeSeparators(file)));
    QCOMPARE(QFileInfo(place).isDir(), what == QLatin1String("folder"));
    QCOMPARE(QFileInfo(place).isSymLink(), what.contains(QLatin1String("link")));
}

// The copy of a crashed instance is offered although a folder took its lock's place.
void TestRecovery::orphanWithAFolderForItsLockIsOffered()
{
    QTemporaryDir dir;
    leaveOrphan(dir.path(), QStringLiteral("Dejepis"));
    const QString lock = dir.filePath(liveCopies(dir.path()).first().replace(QStringLiteral(".zaloha"), QStringLiteral(".lock")));
    QFile::remove(lock);
    QVERIFY(QDir().mkpath(lock + QStringLiteral("/vnútri")));

    FormFixture f;
    f.prompts->answers << true;
    QVERIFY(f.form->startRecovery(dir.path()));
    QCOMPARE(subjectControls(f.form, 1).nameEdit->text(), QStringLiteral("Dejepis"));
}

// Process numbers are used again: after a restart of the computer the program
// may run under the number its crashed instance had (under Wine it does every
// time). The locks that instance left must not look held by the new one.
void TestRecovery::locksOfACrashNamingThisProcessAreTakenOver()
{
    QTemporaryDir dir;
    QTemporaryDir documents;
    const QString file = documents.filePath(QStringLiteral("skúška.kvz"));
    writeAll(file, encodeRecord(TGeneratorRecord{}).bytes);
    leaveOrphan(dir.path(), QStringLiteral("Zemepis"));
    // What a lock of this process says, left behind as by a crash.
    QByteArray lockOfThisProcess;
    {
        QLockFile held(documents.filePath(QStringLiteral("held.lock")));
        QVERIFY(held.tryLock(0));
        lockOfThisProcess = readAll(documents.filePath(QStringLiteral("held.lock")));
    }
    QVERIFY(!lockOfThisProcess.isEmpty());
    const QString copyLock = dir.filePath(liveCopies(dir.path()).first().replace(QStringLiteral(".zaloha"), QStringLiteral(".lock")));
    writeAll(copyLock, lockOfThisProcess);
    writeAll(GeneratorFileLock::lockPathOf(file), lockOfThisProcess);

    FormFixture f;
    f.prompts->answers << true;
    QVERIFY(f.form->startRecovery(dir.path()));
    QCOMPARE(subjectControls(f.form, 1).nameEdit->text(), QStringLiteral("Zemepis"));
    f.form->OtvorKVZ(file);
    QVERIFY(f.form->generator().isOpen());
    QVERIFY(f.prompts->warnings.isEmpty());
    QCOMPARE(f.form->generator().fileName(), file);

    // A lock held by a window that runs still is held.
    FormFixture other;
    other.form->OtvorKVZ(file);
    QCOMPARE(other.prompts->warnings, QStringList{text::kFileOpenElsewhere.arg(QDir::toNativeSeparators(file))});
}

void TestRecovery::realQuestionAndListPreselect()
{
    // The question that deletes a copy preselects keeping it: Enter answers No.
    QtPrompts prompts;
    bool answered = true;
    QTimer::singleShot(50, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        QTest::keyClick(box, Qt::Key_Return);
    });
    answered = prompts.question(nullptr, text::kAskDropNeverSaved, DefaultAnswer::No);
    QVERIFY(!answered);

    // The list of kept copies: the newest, first row, is preselected; the chosen row is returned.
    const RowChoice choice{text::kBackupListTitle, text::kBackupListText,
                           {text::kBackupColumnMoment, text::kBackupColumnFile, text::kBackupColumnDraws},
                           {{"15. 6. 2026 o 10:05", "/a.kvz", "I: 3"}, {"15. 6. 2026 o 9:00", "(nikdy neuložený)", "I: 1"}},
                           text::kBackupOpen, text::kBackupCancel};
    RowChoiceDialog dialog(choice);
    auto *table = dialog.findChild<QTreeWidget *>(QStringLiteral("RowChoiceTable"));
    QVERIFY(table);
    QCOMPARE(table->topLevelItemCount(), 2);
    QCOMPARE(table->headerItem()->text(2), text::kBackupColumnDraws);
    QCOMPARE(dialog.chosenRow(), 0);
    table->setCurrentItem(table->topLevelItem(1));
    QCOMPARE(dialog.chosenRow(), 1);
}

void TestRecovery::fileOnTheCommandLineDoesNotReplaceARestore()
{
    QTemporaryDir data;
    DataDirectories directories(data.path(), data.filePath(QStringLiteral("system")));
    const QString file = data.filePath(QStringLiteral("iný.kvz"));
    writeAll(file, encodeRecord(TGeneratorRecord{}).bytes);
    leaveOrphan(recoveryFolder(), QStringLiteral("Obnovený"));

    FormFixture f;
    f.prompts->answers << true;
    showMainWindow(*f.form, file);
    QTRY_VERIFY(f.form->generator().isOpen());
    QCOMPARE(subjectControls(f.form, 1).nameEdit->text(), QStringLiteral("Obnovený"));
    QCOMPARE(f.form->statusText(2), text::kStatusGivenFileNotOpened.arg(QStringLiteral("iný.kvz")));
    QVERIFY(f.form->generator().fileName() != file);
    // The sentence fits the status bar of a 1366 px wide screen, with a long name too.
    f.form->showNormal();
    f.form->resize(1366, 740);
    QTRY_COMPARE(f.form->width(), 1366);
    const auto *panel = control<QLabel>(f.form, "StatusPanel2");
    const QString longest = text::kStatusGivenFileNotOpened.arg(QStringLiteral("Maturitné skúšky jún 2026.kvz"));
    f.form->Timer1Timer();   // the clock's font, from the first second on
    f.form->setStatusText(2, longest);
    QVERIFY2(panel->fontMetrics().horizontalAdvance(longest) <= panel->contentsRect().width(),
             qPrintable(QStringLiteral("%1 > %2").arg(panel->fontMetrics().horizontalAdvance(longest))
                            .arg(panel->contentsRect().width())));
}

// A kept copy of a generator that was saved names its file in the title, as
// the list of copies did; one never saved is "Novy.kvz" as before.
void TestRecovery::keptCopyNamesItsFileInTheTitle()
{
    QTemporaryDir dir;
    QTemporaryDir documents;
    const QString folder = dir.filePath(QStringLiteral("obnova"));
    const QString saved = documents.filePath(QStringLiteral("skúšky jún.kvz"));
    {
        FormFixture f;
        QVERIFY(!f.form->startRecovery(folder));
        startGenerator(f, folder, QStringLiteral("Zemepis"));
        f.prompts->saveNames << saved;
        f.form->UlozAkoKVZClick();
        f.drawOnce();   // a change after the save: kept when closed without saving
        f.prompts->answers << true << false;
        f.form->MenuItem7Click();
        QTRY_COMPARE_WITH_TIMEOUT(keptCopies(folder).size(), 1, 20000);
    }
    FormFixture f;
    QVERIFY(!f.form->startRecovery(folder));
    f.prompts->chosenRows << 0;
    f.form->MenuItem22Click();
    QVERIFY(f.form->generator().isOpen());
    QCOMPARE(titleWithoutMark(*f.form), text::kTitlePrefix + QDir::toNativeSeparators(saved));
    QVERIFY(f.form->isWindowModified());
    QCOMPARE(f.form->generator().fileName(), saved);
}

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
