// The lock of a generator file: held by a running window, taken over from a
// window that was killed (its lock file removed, also where the file's folder
// is read-only), and never taken where the lock's place holds anything but a
// plain file.
#include "files/generator_file_lock.h"
#include "support/hostile_files.h"
#include "support/small_disk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kvz;
using namespace kvz::testing;

namespace {

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList lockFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden);
}

// An instance that holds `file`'s lock until it is killed.
class Holder
{
public:
    Holder(const QString &ownFolder, const QString &file)
    {
        m_process.start(QStringLiteral(KVZ_LOCK_HOST), {ownFolder, file});
        if (m_process.waitForStarted() && m_process.waitForReadyRead(10'000))
            m_outcome = QString::fromLatin1(m_process.readLine().trimmed());
    }
    ~Holder() { kill(); }
    QString outcome() const { return m_outcome; }
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
    QString m_outcome;
};

} // namespace

class TestGeneratorFileLock : public QObject
{
    Q_OBJECT

private slots:
    void oddLockPlace_data();
    void oddLockPlace();
    void killedHoldersLeaveNoLocks_data();
    void killedHoldersLeaveNoLocks();
};

void TestGeneratorFileLock::oddLockPlace_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("pipe") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link to a file") << "link to file";
    QTest::newRow("link to nothing") << "dangling link";
}

// Whatever stands at the lock's place stays as it is, and the file counts as
// not lockable at once: a pipe is never opened (that would wait for a writer).
void TestGeneratorFileLock::oddLockPlace()
{
    QFETCH(QString, what);
    QTemporaryDir dir;
    const QString own = dir.filePath(QStringLiteral("own"));
    const QString file = dir.filePath(QStringLiteral("skúška.kvz"));
    writeAll(file, "x");
    const QString place = GeneratorFileLock::lockPathOf(file);
    if (const QString notMade = makeHostileFile(what, place); !notMade.isEmpty())
        QSKIP(qPrintable(notMade));

    QElapsedTimer took;
    took.start();
    GeneratorFileLock lock(own);
    QCOMPARE(lock.probe(file), GeneratorFileLock::Result::OddPlace);
    QCOMPARE(lock.lock(file), GeneratorFileLock::Result::OddPlace);
    QVERIFY(took.elapsed() < 1000);
    QVERIFY(lock.path().isEmpty());
    const QFileInfo after(place);
    QCOMPARE(after.isSymLink(), what.contains(QLatin1String("link")));
    QCOMPARE(after.isDir(), what == QLatin1String("folder"));
    QVERIFY(!QFileInfo::exists(own) || lockFiles(own).isEmpty());
}

void TestGeneratorFileLock::killedHoldersLeaveNoLocks_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("writable folder") << false;
    QTest::newRow("read-only folder with a lock left from before") << true;
}

// A running holder holds; each killed one leaves its lock, which the next
// start takes over and removes, so that kills do not pile locks up.
void TestGeneratorFileLock::killedHoldersLeaveNoLocks()
{
    QFETCH(bool, readOnly);
#ifdef Q_OS_WIN
    if (readOnly)
        QSKIP("Wine shows no volume to Windows programs as read-only");
#endif
    QTemporaryDir dir;
    const QString own = dir.filePath(QStringLiteral("own"));
    std::unique_ptr<SmallDisk> disk;
    QString folder = dir.path();
    if (readOnly) {
        disk = std::make_unique<SmallDisk>(1024 * 1024);
        if (!disk->mounted())
            QSKIP("mounting a small disk needs root");
        folder = disk->filePath(QString()).chopped(1);
    }
    const QString file = folder + QStringLiteral("/skúška.kvz");
    writeAll(file, "x");
    if (readOnly) {
        // A lock a crash left while the folder could still be written.
        writeAll(GeneratorFileLock::lockPathOf(file), "12345\nkvz\nstroj\n");
        if (!disk->makeReadOnly())
            QSKIP("the small disk cannot be made read-only");
    }

    for (int kill = 1; kill <= 5; ++kill) {
        Holder holder(own, file);
        QCOMPARE(holder.outcome(), QStringLiteral("Locked"));
        GeneratorFileLock other(own);
        QCOMPARE(other.probe(file), GeneratorFileLock::Result::TakenElsewhere);
        QCOMPARE(other.lock(file), GeneratorFileLock::Result::TakenElsewhere);
        holder.kill();
    }
    GeneratorFileLock lock(own);
    QCOMPARE(lock.lock(file), GeneratorFileLock::Result::Locked);
    // One lock stands: this one. The killed holders' locks are gone.
    const int beside = int(lockFiles(folder).size());
    const int inOwn = QFileInfo::exists(own) ? int(lockFiles(own).size()) : 0;
    QCOMPARE(readOnly ? inOwn : beside, 1);
    QCOMPARE(readOnly ? beside : inOwn, readOnly ? 1 : 0);   // the old one in the read-only folder stays
    lock.unlock();
    Holder after(own, file);
    QCOMPARE(after.outcome(), QStringLiteral("Locked"));
}

QTEST_GUILESS_MAIN(TestGeneratorFileLock)
#include "tst_generator_file_lock.moc"
