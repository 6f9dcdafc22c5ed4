// The copies of the generator: their file, the store of one instance beside
// others, the copies kept after a generator ended unsaved, the writer that keeps
// the window's thread free, and writes killed at every step.
#include "files/record_codec.h"
#include "files/record_layout.h"
#include "recovery/recovery_copy.h"
#include "recovery/recovery_store.h"
#include "recovery/recovery_texts.h"
#include "recovery/recovery_writer.h"
#include "recovery/rewrite_backups.h"
#include "support/copy_samples.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace kvz;
using namespace kvz::testing;

namespace {

#ifndef Q_OS_WIN
// Used as both owner and group of the test file when the tests run as root, so that the save host,
// run as that user, is bound by the folder's permissions.
constexpr uid_t kNobody = 65534;
#endif

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to
// both contents in the save checks rather than failing here.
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

QByteArray copyOf(const QString &name)
{
    return copyBytes(sampleCopy(name));
}

// Assumes the copy shows at least one item; every sample used here has one.
QString firstName(const CopyReadResult &read)
{
    return read.copy.shown[0].name;
}

// Runs the kill host; returns its exit status and what it printed.
struct HostRun
{
    QProcess::ExitStatus status = QProcess::NormalExit;
    int code = 0;
    QByteArray output;
};

// KVZ_WRITE_KILL_HOST names the program run; the argument list says what it writes, where, and the
// step at which it should die.
HostRun runHost(const QStringList &arguments)
{
    QProcess host;
    host.start(QStringLiteral(KVZ_WRITE_KILL_HOST), arguments);
    HostRun run;
    // After 60 seconds the host is killed and the run reported with code −1 and no output. The
    // status stays NormalExit, so a kill check expecting CrashExit fails.
    if (!host.waitForFinished(60'000)) {
        host.kill();
        host.waitForFinished();
        run.code = -1;
        return run;
    }
    run.status = host.exitStatus();
    run.code = host.exitCode();
    run.output = host.readAllStandardOutput().trimmed();
    return run;
}

int stepsOf(const HostRun &run)
{
    // Output "STEPS 123" gives 123; "STEPS " is six characters long, hence mid(6). Any other
    // output gives −1.
    return run.output.startsWith("STEPS ") ? run.output.mid(6).toInt() : -1;
}

// The steps to kill at: every one of a short write, of a long one the first
// and last few and about thirty spread between them.
QList<int> killSteps(int steps)
{
    // The check steps <= 40 comes first, so steps / 30 is never zero when used. For 300 steps:
    // 1..5, 296..300 and the multiples of 10, 39 steps in all. From 41 to 59 steps, steps / 30 is
    // 1, so every step is still taken.
    QList<int> chosen;
    for (int step = 1; step <= steps; ++step)
        if (steps <= 40 || step <= 5 || step > steps - 5 || step % (steps / 30) == 0)
            chosen << step;
    return chosen;
}

} // namespace

class TestRecoveryStore : public QObject
{
    Q_OBJECT

private slots:
    void copyKeepsWhatTheWindowShowed();
    void damagedCopiesAreRefused_data();
    void damagedCopiesAreRefused();

    void runningInstanceIsNoOrphan();
    void endedInstanceIsOfferedNewestFirst();
    void hostileLockPlaceDoesNotBlock_data();
    void hostileLockPlaceDoesNotBlock();
    void orphanGoesAsideIsAdoptedOrKept();
    void leftoversOfCutWritesAreRemoved();

    void keptCopiesNewestFirst();
    void keptCopiesExpireAndAreBounded();

    void writerWritesTheNewestCopy();
    void writerReportsFailure();
    void writerRetriesAMomentaryRefusal();

    void copyWriteKilledAtEveryStep();
    void inPlaceSaveKilledAtManySteps();
};

void TestRecoveryStore::copyKeepsWhatTheWindowShowed()
{
    const RecoveryCopy copy = sampleCopy(QStringLiteral("Dejepis"));
    // A round trip through copyBytes and parseCopy: whatever the window showed, including the draw
    // counters and tables of every subject, must come back unchanged.
    const CopyReadResult read = parseCopy(copyBytes(copy));
    QVERIFY2(read.ok, qPrintable(read.reason));
    QCOMPARE(read.copy.shown, copy.shown);   // 200 "č", "000030", 620 items, the label
    QCOMPARE(read.copy.shown[2].history.size(), 620);
    for (int k = 1; k <= kSubjects; ++k) {
        QCOMPARE(read.copy.draws[size_t(k - 1)].counter, copy.draws[size_t(k - 1)].counter);
        QCOMPARE(read.copy.draws[size_t(k - 1)].table, copy.draws[size_t(k - 1)].table);
    }
    QCOMPARE(read.copy.record, copy.record);
    QCOMPARE(read.copy.fileName, copy.fileName);
    QCOMPARE(read.copy.saved, false);
    QCOMPARE(read.copy.savedAt, copy.savedAt);
    QCOMPARE(read.copy.written, copy.written);
    QCOMPARE(read.copy.drawCounts(), QList<int>({3, 1, 620}));

    // A saved copy with no save time must also round-trip, so an invalid savedAt is allowed when
    // saved is true.
    RecoveryCopy saved = copy;
    saved.saved = true;
    saved.savedAt = QDateTime();
    const CopyReadResult second = parseCopy(copyBytes(saved));
    QVERIFY(second.ok);
    QVERIFY(second.copy.saved);
    QVERIFY(!second.copy.savedAt.isValid());
}

void TestRecoveryStore::damagedCopiesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray good = copyOf(QStringLiteral("x"));
    QByteArray changed = good;
    // Flips the lowest bit of the middle byte, keeping the length, so only the checksum can reject
    // it.
    changed[good.size() / 2] = char(changed.at(good.size() / 2) ^ 1);
    QTest::newRow("empty") << QByteArray() << text::kReasonNotACopy;
    // An encoded generator record is refused as not a copy, not as a checksum failure, so the two
    // kinds of file are told apart before any checksum is read.
    QTest::newRow("a generator file") << encodeRecord(sampleRecord("x")).bytes << text::kReasonNotACopy;
    // Thirteen bytes of a good copy already count as a copy, so this and every cut or grown copy
    // fails on the checksum.
    QTest::newRow("header only") << good.left(13) << text::kReasonChecksum;
    QTest::newRow("cut in the middle") << good.left(good.size() / 2) << text::kReasonChecksum;
    QTest::newRow("one byte short") << good.chopped(1) << text::kReasonChecksum;
    QTest::newRow("a byte more") << good + 'x' << text::kReasonChecksum;
    QTest::newRow("one byte changed") << changed << text::kReasonChecksum;
}

void TestRecoveryStore::damagedCopiesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const CopyReadResult read = parseCopy(bytes);
    QVERIFY(!read.ok);
    QCOMPARE(read.reason, reason);
}

void TestRecoveryStore::runningInstanceIsNoOrphan()
{
    QTemporaryDir dir;
    RecoveryStore first(dir.path());
    RecoveryStore second(dir.path());
    // Two stores over the same folder both claim and get distinct ids, so instances run side by
    // side without sharing a copy file.
    QVERIFY(first.claim());
    QVERIFY(second.claim());
    QVERIFY(first.id() != second.id());
    QVERIFY(first.write(copyOf(QStringLiteral("first"))).ok);
    QVERIFY(second.write(copyOf(QStringLiteral("second"))).ok);

    RecoveryStore third(dir.path());
    QVERIFY(third.claim());
    // first and second are still alive, so their claims hold and a third store must not treat
    // their copies as orphans.
    QVERIFY(third.claimOrphans().isEmpty());
    QVERIFY(firstName(readCopyFile(first.copyPath())).startsWith(QStringLiteral("first")));
}

void TestRecoveryStore::endedInstanceIsOfferedNewestFirst()
{
    QTemporaryDir dir;
    QString older, newer;
    {
        RecoveryStore a(dir.path());
        RecoveryStore b(dir.path());
        QVERIFY(a.claim() && b.claim());
        QVERIFY(a.write(copyOf(QStringLiteral("older"))).ok);
        // The wait gives the two copies different write times, so the order of the orphans can be
        // checked.
        QTest::qWait(20);
        QVERIFY(b.write(copyOf(QStringLiteral("newer"))).ok);
        older = a.id();
        newer = b.id();
    }
    // a and b were destroyed at the end of the block above, so their ids are now free to be
    // claimed as orphans.
    RecoveryStore store(dir.path());
    QVERIFY(store.claim());
    // Orphans are listed newest write first.
    QCOMPARE(store.claimOrphans(), QStringList({newer, older}));
    const CopyReadResult read = store.read(older);
    QVERIFY2(read.ok, qPrintable(read.reason));
    QVERIFY(firstName(read).startsWith(QStringLiteral("older")));

    // While this store holds them, another start does not see them.
    RecoveryStore other(dir.path());
    // Claiming the orphans binds them to store, so a further instance sees none while store lives.
    QVERIFY(other.claim());
    QVERIFY(other.claimOrphans().isEmpty());
}

void TestRecoveryStore::hostileLockPlaceDoesNotBlock_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "fifo";
    QTest::newRow("link to a device") << "device";
    QTest::newRow("folder") << "folder";
}

void TestRecoveryStore::hostileLockPlaceDoesNotBlock()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString id;
    {
        RecoveryStore ended(dir.path());
        QVERIFY(ended.claim());
        QVERIFY(ended.write(copyOf(QStringLiteral("x"))).ok);
        id = ended.id();
    }
    const QString lock = dir.filePath(id + QStringLiteral(".lock"));
    // The ended instance's lock is replaced with something that is not a regular file;
    // claimOrphans must neither hang on it nor skip the copy.
    QFile::remove(lock);
#ifdef Q_OS_WIN
    if (kind != QLatin1String("folder"))
        QSKIP("a Windows program finds no pipe or device among a folder's files, and QFile::link "
              "makes a shortcut, a plain file, not a link");
#else
    // On Windows the folder case falls straight through to mkpath; elsewhere mkpath is the final
    // else.
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    else if (kind == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), lock));
    else
#endif
        QVERIFY(QDir().mkpath(lock));

    QElapsedTimer clock;
    clock.start();
    RecoveryStore store(dir.path());
    QVERIFY(store.claim());
    const QStringList orphans = store.claimOrphans();
    // A pipe opened for reading could block and /dev/zero never ends, so the five-second bound
    // shows neither was read.
    QVERIFY(clock.elapsed() < 5000);
    // A pipe, a link or a folder is cleared away and the copy offered.
    QCOMPARE(orphans, QStringList{id});
    QVERIFY(!QFileInfo(lock).isSymLink());
    QVERIFY(!QFileInfo(lock).isDir());
}

void TestRecoveryStore::orphanGoesAsideIsAdoptedOrKept()
{
    QTemporaryDir dir;
    QStringList ids;
    for (const char *name : {"aside", "adopted", "kept"}) {
        RecoveryStore ended(dir.path());
        QVERIFY(ended.claim());
        QVERIFY(ended.write(copyOf(QString::fromLatin1(name))).ok);
        ids << ended.id();
        // Spaced so the three copies have distinct write times.
        QTest::qWait(15);
    }
    RecoveryStore store(dir.path());
    QVERIFY(store.claim());
    QCOMPARE(store.claimOrphans().size(), 3);

    // Putting aside moves the copy to the aside folder under its id with the .zaloha suffix and
    // returns that path.
    const QString aside = store.putAside(ids[0]);
    QCOMPARE(aside, store.asideFolder() + u'/' + ids[0] + QStringLiteral(".zaloha"));
    QVERIFY(QFile::exists(aside));
    // Adopting makes the orphan's copy this store's own copy, readable at copyPath().
    QVERIFY(store.adopt(ids[1]));
    QVERIFY(firstName(readCopyFile(store.copyPath())).startsWith(QStringLiteral("adopted")));
    // Keeping moves the orphan among the kept copies, which keptCopies() then reads back.
    store.keepOrphan(ids[2]);
    const QList<KeptCopy> kept = store.keptCopies();
    QCOMPARE(kept.size(), 1);
    QVERIFY(firstName(kept.first().read).startsWith(QStringLiteral("kept")));

    // Each of the three ways removes the orphan's copy from its old place, so a later start finds
    // nothing to offer.
    for (const QString &id : ids)
        QVERIFY(!QFile::exists(store.copyPathOf(id)));
    RecoveryStore later(dir.path());
    QVERIFY(later.claim());
    QVERIFY(later.claimOrphans().isEmpty());
}

void TestRecoveryStore::leftoversOfCutWritesAreRemoved()
{
    QTemporaryDir dir;
    QString leftover;
    {
        RecoveryStore ended(dir.path());
        QVERIFY(ended.claim());
        // A write cut off before its first commit: only QSaveFile's temporary file.
        leftover = ended.copyPath() + QStringLiteral(".AbCdEf");
        // A file beside the copy path with a temporary-looking suffix, and no finished copy at
        // all.
        writeAll(leftover, "partial");
    }
    RecoveryStore store(dir.path());
    QVERIFY(store.claim());
    QVERIFY(store.claimOrphans().isEmpty());
    // The leftover is deleted during claimOrphans, and with no finished copy nothing is offered.
    QVERIFY(!QFile::exists(leftover));
}

void TestRecoveryStore::keptCopiesNewestFirst()
{
    QTemporaryDir dir;
    RecoveryStore store(dir.path());
    QVERIFY(store.claim());
    // Added out of order on purpose; only the written time can put them in order.
    for (int hour : {9, 12, 11, 10}) {
        RecoveryCopy copy = sampleCopy(QString::number(hour));
        copy.written = QDateTime(QDate(2026, 6, 15), QTime(hour, 0));
        QVERIFY(store.keep(copyBytes(copy)).ok);
    }

    QStringList order;
    for (const KeptCopy &kept : store.keptCopies()) {
        QVERIFY(kept.read.ok);
        // The sample's first name is the number followed by 'č' characters; removing them leaves
        // just the hour.
        order << firstName(kept.read).remove(u'č');
    }
    QCOMPARE(order, QStringList({"12", "11", "10", "9"}));
}

void TestRecoveryStore::keptCopiesExpireAndAreBounded()
{
    QTemporaryDir dir;
    RecoveryStore store(dir.path());
    // No claim is needed: removeExpired works on the kept and aside folders directly, by
    // modification time.
    QVERIFY(QDir().mkpath(store.keptFolder()));
    QVERIFY(QDir().mkpath(store.asideFolder()));
    const QDateTime now = QDateTime::currentDateTime();
    const auto make = [](const QString &path, const QDateTime &modified) {
        writeAll(path, "x");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    // 15 and 13 days old around a 14-day limit: the first goes and the second stays. The
    // 20-day-old file in the aside folder also goes.
    make(store.keptFolder() + QStringLiteral("/old.zaloha"), now.addDays(-15));
    make(store.keptFolder() + QStringLiteral("/recent.zaloha"), now.addDays(-13));
    make(store.asideFolder() + QStringLiteral("/old.zaloha"), now.addDays(-20));
    store.removeExpired(now);
    QCOMPARE(QDir(store.keptFolder()).entryList(QDir::Files), QStringList{"recent.zaloha"});
    QVERIFY(QDir(store.asideFolder()).isEmpty());

    // However many generators end unsaved in 14 days, the newest ones stay.
    for (int i = 0; i < RecoveryStore::kMostKeptCopies + 5; ++i)
        make(store.keptFolder() + QStringLiteral("/%1.zaloha").arg(i, 3, 10, QLatin1Char('0')), now.addSecs(-i));
    // Files aged 0 to kMostKeptCopies + 4 seconds, plus the 13-day-old one. Only the newest
    // kMostKeptCopies stay, so 000 (the newest) is first by name and recent.zaloha is dropped as
    // the oldest.
    store.removeExpired(now);
    const QStringList left = QDir(store.keptFolder()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(left.size(), RecoveryStore::kMostKeptCopies);
    QCOMPARE(left.first(), QStringLiteral("000.zaloha"));
    QVERIFY(!left.contains(QStringLiteral("recent.zaloha")));
}

void TestRecoveryStore::writerWritesTheNewestCopy()
{
    QTemporaryDir dir;
    RecoveryStore store(dir.path());
    QVERIFY(store.claim());
    RecoveryWriter writer(store);
    QSignalSpy written(&writer, &RecoveryWriter::written);
    // Five copies submitted in a row. Any may be skipped in favour of a newer one, but the last
    // must be the one on disk.
    for (int i = 1; i <= 5; ++i)
        writer.submit(sampleCopy(QStringLiteral("v%1").arg(i)));
    writer.waitUntilIdle();
    QVERIFY(firstName(readCopyFile(store.copyPath())).startsWith(QStringLiteral("v5")));
    // The signal may arrive after waitUntilIdle returns, so the event loop is run until it comes.
    // Between one and five writes shows that submissions may merge.
    QTRY_VERIFY(written.size() >= 1);
    QVERIFY(written.size() <= 5);
}

void TestRecoveryStore::writerReportsFailure()
{
    QTemporaryDir dir;
    RecoveryStore store(dir.path());
    QVERIFY(store.claim());
    // A folder where the file should be: the finished copy cannot replace it.
    QVERIFY(QDir().mkpath(store.copyPath()));
    RecoveryWriter writer(store);
    QSignalSpy failed(&writer, &RecoveryWriter::failed);
    writer.submit(sampleCopy(QStringLiteral("x")));
    writer.waitUntilIdle();
    QTRY_COMPARE(failed.size(), 1);
    QVERIFY(!failed.at(0).at(0).toString().isEmpty());
}

void TestRecoveryStore::writerRetriesAMomentaryRefusal()
{
    QTemporaryDir dir;
    RecoveryStore store(dir.path());
    QVERIFY(store.claim());
    // The copy's place is taken for a moment, as a virus scanner holds a file.
    QVERIFY(QDir().mkpath(store.copyPath()));
    RecoveryWriter writer(store);
    QSignalSpy written(&writer, &RecoveryWriter::written);
    QSignalSpy failed(&writer, &RecoveryWriter::failed);
    writer.submit(sampleCopy(QStringLiteral("kept")));
    // The folder is removed while the writer is still trying, so at least 120 ms of retrying must
    // pass before the writer gives up.
    QTest::qSleep(120);
    QVERIFY(QDir(store.copyPath()).removeRecursively());
    writer.waitUntilIdle();
    QVERIFY(firstName(readCopyFile(store.copyPath())).startsWith(QStringLiteral("kept")));
    QTRY_COMPARE(written.size(), 1);
    QCOMPARE(failed.size(), 0);
}

void TestRecoveryStore::copyWriteKilledAtEveryStep()
{
    QTemporaryDir whole;
    // A step far beyond the end lets the host finish the write and print how many steps it took.
    const int steps = stepsOf(runHost({QStringLiteral("copy"), whole.path(), QStringLiteral("1000000")}));
    QVERIFY2(steps >= 4, qPrintable(QString::number(steps)));

    for (int step : killSteps(steps)) {
        QTemporaryDir dir;
        const HostRun run = runHost({QStringLiteral("copy"), dir.path(), QString::number(step)});
        // Every chosen step must end the host by a crash, so the step was really reached.
        QCOMPARE(run.status, QProcess::CrashExit);
        RecoveryStore store(dir.path());
        QVERIFY(store.claim());
        const QStringList orphans = store.claimOrphans();
        // The dead host leaves exactly one orphan, never none, even when killed during the first
        // write.
        QCOMPARE(orphans.size(), 1);
        // The previous copy until the new one is complete, then the new one: never neither.
        const CopyReadResult read = store.read(orphans.first());
        QVERIFY2(read.ok, qPrintable(QStringLiteral("step %1: %2").arg(step).arg(read.reason)));
        // Only a kill at the very last step leaves the second copy, "Druhá"; every earlier step
        // must still read as "Prvá".
        const QString expected = step == steps ? QStringLiteral("Druhá") : QStringLiteral("Prvá");
        QCOMPARE(read.copy.shown, sampleCopy(expected).shown);
        QCOMPARE(read.copy.draws[0].table, sampleCopy(expected).draws[0].table);
    }
}

void TestRecoveryStore::inPlaceSaveKilledAtManySteps()
{
#ifdef Q_OS_WIN
    QSKIP("Wine keeps no rights of folders: a folder that refuses new files, where Save rewrites in place, "
          "cannot be made");
#else
    const QByteArray before = encodeRecord(sampleRecord("Prvá")).bytes;
    const QByteArray after = encodeRecord(sampleRecord("Druhá")).bytes;
    // Root ignores the folder's permissions, so as root the file is given to kNobody and the host
    // is asked to run as "nobody".
    const bool root = geteuid() == 0;

    // A shared folder: the file may be written, the folder takes no new file.
    struct Place
    {
        QTemporaryDir top;
        QString folder, file, backups;
        Place(const QByteArray &content, bool root)
        {
            folder = top.filePath(QStringLiteral("shared"));
            file = folder + QStringLiteral("/skúška.kvz");
            backups = top.filePath(QStringLiteral("data"));
            QDir().mkpath(folder);
            QDir().mkpath(backups);
            writeAll(file, content);
            ::chmod(QFile::encodeName(top.path()).constData(), 0755);
            ::chmod(QFile::encodeName(backups).constData(), 0777);
            // The folder becomes read-only only after the file and the permissions of the other
            // folders are set. The file can then still be written, but no new file can be made
            // beside it, so Save must rewrite in place.
            if (root)
                [[maybe_unused]] const int owned = ::chown(QFile::encodeName(file).constData(), kNobody, kNobody);
            ::chmod(QFile::encodeName(folder).constData(), 0555);
        }
        // Restores write permission so QTemporaryDir can remove the folder's contents.
        ~Place() { ::chmod(QFile::encodeName(folder).constData(), 0755); }
    };
    const auto hostArguments = [root](const Place &place, int step) {
        QStringList arguments{QStringLiteral("save"), place.backups, place.file, QString::number(step)};
        if (root)
            arguments << QStringLiteral("nobody");
        return arguments;
    };

    int steps = 0;
    {
        Place place(before, root);
        const HostRun run = runHost(hostArguments(place, 1'000'000));
        // The test takes exit code 77 to mean the host could not run as that user, and skips.
        if (run.code == 77)
            QSKIP("the user nobody is not available");
        steps = stepsOf(run);
        // Over 100 steps, as the old content's backup is written before the file is rewritten
        // piece by piece.
        QVERIFY2(steps > 100, qPrintable(run.output));   // the old content's backup, then the file in pieces
        QCOMPARE(readAll(place.file), after);
        // A completed save leaves no backup marked as interrupted.
        QVERIFY(RewriteBackups(place.backups).claimInterrupted().isEmpty());
    }

    int damaged = 0;
    for (int step : killSteps(steps)) {
        Place place(before, root);
        const HostRun run = runHost(hostArguments(place, step));
        QCOMPARE(run.status, QProcess::CrashExit);
        const QByteArray left = readAll(place.file);
        RewriteBackups backups(place.backups);
        const QList<RewriteBackups::Interrupted> interrupted = backups.claimInterrupted();
        // A file either untouched or fully rewritten needs no repair, and no backup may be left
        // claiming otherwise.
        if (left == before || left == after) {
            QVERIFY(interrupted.isEmpty());
            continue;
        }
        // Neither as it was nor as it was to be: the old content is there to go back.
        ++damaged;
        QCOMPARE(interrupted.size(), 1);
        QCOMPARE(interrupted.first().oldContent, before);
        // Paths are compared in canonical form, so the backup's target must name the same file.
        QCOMPARE(QFileInfo(interrupted.first().target).canonicalFilePath(), QFileInfo(place.file).canonicalFilePath());
        // Putting back restores the old bytes in place and clears the backup, so a new
        // RewriteBackups finds nothing.
        QVERIFY(backups.putBack(interrupted.first()).ok);
        QCOMPARE(readAll(place.file), before);
        QVERIFY(RewriteBackups(place.backups).claimInterrupted().isEmpty());
    }
    // More than ten kills must have left the file half rewritten, so the repair path was tested
    // and not only the steps before or after it.
    QVERIFY(damaged > 10);   // the kills did hit the rewrite itself
#endif
}

QTEST_GUILESS_MAIN(TestRecoveryStore)
#include "tst_recovery_store.moc"
