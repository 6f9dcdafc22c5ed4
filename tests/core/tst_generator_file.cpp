// Generator files on the disk: files that are not what they seem are refused
// before they are read, a full disk is named, and a shared folder (the file may
// be written, the folder not) still takes the file.

#include "files/file_problem.h"
#include "files/generator_file.h"
#include "files/record_codec.h"
#include "files/record_layout.h"
#include "support/held_file.h"
#include "support/small_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>
#include <memory>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace kvz;
using kvz::testing::HeldFile;
using kvz::testing::SmallDisk;

namespace {

constexpr qint64 kRecordSize = record_layout::kRecordSize;
#ifndef Q_OS_WIN
constexpr uid_t kNobody = 65534;
#endif

TGeneratorRecord namedRecord(const QByteArray &name)
{
    TGeneratorRecord r;
    r.RADIOB2 = "3";
    r.subject(1).name = name;
    r.subject(1).history = {"4", "9"};
    return r;
}

QByteArray recordBytes(const QByteArray &name)
{
    return encodeRecord(namedRecord(name)).bytes;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file of `size` bytes that takes no room on the disk except its last record.
void sparseFile(const QString &path, qint64 size, const QByteArray &lastRecord = {})
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
    if (!lastRecord.isEmpty()) {
        QVERIFY(file.seek(size - lastRecord.size()));
        QCOMPARE(file.write(lastRecord), lastRecord.size());
    }
}

// What tells one file from another on its disk, whatever its name: the inode,
// Windows' file index. 0 when the file cannot be looked at.
quint64 fileIdentity(const QString &path)
{
#ifdef Q_OS_WIN
    const QString native = QDir::toNativeSeparators(path);
    const HANDLE handle = ::CreateFileW(reinterpret_cast<const wchar_t *>(native.utf16()), 0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return 0;
    BY_HANDLE_FILE_INFORMATION info {};
    const bool ok = ::GetFileInformationByHandle(handle, &info);
    ::CloseHandle(handle);
    return ok ? quint64(info.nFileIndexHigh) << 32 | info.nFileIndexLow : 0;
#else
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? quint64(status.st_ino) : 0;
#endif
}

// Runs `body` as a user without the right to write into folders it does not own:
// as the user "nobody" in a child process when the tests run as root (root may
// write anywhere), else in this process. The body's result is its exit code; 77
// means the user could not be changed. Windows programs under Wine all run as
// one user, whose rights Wine does not check: the body runs in this process.
int runUnprivileged(const std::function<int()> &body)
{
#ifdef Q_OS_WIN
    return body();
#else
    if (geteuid() != 0)
        return body();
    const pid_t child = fork();
    if (child < 0)
        return 77;
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(77);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
#endif
}

// A folder that only its owner (root, or the user running the tests) may write,
// holding one file that the unprivileged user may or may not write. On Windows
// the folder takes new files (Wine keeps no rights of folders) and the file
// is read-only by its attribute.
struct SharedFolder
{
    QTemporaryDir top;
    QString folder;
    QString file;

    explicit SharedFolder(bool fileWritable)
    {
        folder = top.filePath(QStringLiteral("shared"));
        file = folder + QStringLiteral("/generator.kvz");
        QDir().mkpath(folder);
        writeBytes(file, recordBytes("Pôvodný"));
#ifdef Q_OS_WIN
        if (!fileWritable)
            QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther);
#else
        ::chmod(QFile::encodeName(top.path()).constData(), 0755);
        ::chmod(QFile::encodeName(file).constData(), fileWritable ? 0644 : 0444);
        if (geteuid() == 0 && fileWritable)
            [[maybe_unused]] const int owned = ::chown(QFile::encodeName(file).constData(), kNobody, kNobody);
        ::chmod(QFile::encodeName(folder).constData(), 0555);
#endif
    }
    ~SharedFolder()
    {
#ifdef Q_OS_WIN
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
#else
        ::chmod(QFile::encodeName(folder).constData(), 0755);
#endif
    }
};

} // namespace

class TestGeneratorFile : public QObject
{
    Q_OBJECT

private slots:
    // A disk is called full when the system says so, not because it reports
    // no free room: virtual and some network file systems always do.
    void fullDiskOnlyWhenTheSystemSaysSo_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("full");
        QTest::newRow("ENOSPC") << QDir::tempPath() << ENOSPC << true;
#ifdef EDQUOT
        QTest::newRow("EDQUOT") << QDir::tempPath() << EDQUOT << true;
#endif
        QTest::newRow("EIO where no room is reported") << QStringLiteral("/proc") << EIO << false;
        QTest::newRow("unknown where no room is reported") << QStringLiteral("/proc") << 0 << false;
    }

    void fullDiskOnlyWhenTheSystemSaysSo()
    {
        QFETCH(QString, folder);
        QFETCH(int, error);
        QFETCH(bool, full);
        if (!full && !diskLacksRoom(folder, 1))
            QSKIP("this system's /proc reports free room");
        const FileProblem problem = writeProblem(QFileInfo(folder + QStringLiteral("/g.kvz")), kRecordSize, error,
                                                 QStringLiteral("Input/output error"));
        QCOMPARE(problem.reason == QStringLiteral("disk je plný, súbor sa naň nezmestí."), full);
        if (!full && error)
            QVERIFY2(problem.reason.contains(QStringLiteral("(Input/output error)")), qPrintable(problem.reason));
    }

    // Each of these would block the window or read for a long time if it were
    // opened and read like a generator file.
    void refusedBeforeReading_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        const QString wrongSize = QStringLiteral("súbor nemá dĺžku súboru generátora");
        QTest::newRow("pipe") << "fifo" << "nie je to bežný súbor";
        QTest::newRow("link to a device") << "device" << "nie je to bežný súbor";
        QTest::newRow("folder") << "folder" << "je to priečinok";
        QTest::newRow("sparse 20 GiB") << "sparse" << wrongSize;
        QTest::newRow("empty file") << "empty" << "súbor je prázdny";
        QTest::newRow("one byte short of a record") << "short" << wrongSize;
        QTest::newRow("one byte more than a record") << "long" << wrongSize;
        QTest::newRow("missing file") << "missing" << "súbor neexistuje";
        QTest::newRow("link to nothing") << "dangling" << "súbor neexistuje";
    }

    void refusedBeforeReading()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.kvz"));
#ifdef Q_OS_WIN
        if (kind == QLatin1String("fifo") || kind == QLatin1String("device") || kind == QLatin1String("dangling"))
            QSKIP("a Windows program finds no pipe or device among a folder's files, and QFile::link "
                  "makes a shortcut, a plain file, not a link");
#else
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        else if (kind == QLatin1String("device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
#endif
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (kind == QLatin1String("sparse"))
            sparseFile(path, 20LL << 30);
        else if (kind == QLatin1String("empty"))
            writeBytes(path, {});
        else if (kind == QLatin1String("short"))
            writeBytes(path, recordBytes("krátky").left(kRecordSize - 1));
        else if (kind == QLatin1String("long"))
            writeBytes(path, recordBytes("dlhý") + 'x');
        else if (kind == QLatin1String("dangling"))
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("nikde.kvz")), path));

        const FileReadResult read = readGeneratorFile(path);
        QVERIFY(!read.ok);
        QVERIFY2(read.reason.contains(reason), qPrintable(read.reason));
    }

    // Only the last record is read: the records before it may be holes that
    // were never written.
    void readsTheLastRecordOnly_data()
    {
        QTest::addColumn<qint64>("records");
        QTest::newRow("one record") << qint64(1);
        QTest::newRow("three records") << qint64(3);
        QTest::newRow("4000 records, 20 GB, all but the last a hole") << qint64(4000);
    }

    void readsTheLastRecordOnly()
    {
        QFETCH(qint64, records);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("g.kvz"));
        sparseFile(path, records * kRecordSize, recordBytes("Posledný"));
        const FileReadResult read = readGeneratorFile(path);
        QVERIFY2(read.ok, qPrintable(read.reason));
        QCOMPARE(read.record, namedRecord("Posledný"));
    }

    // On Windows: a file another program holds open, sharing nothing.
    void unreadableFileIsNamedInSlovak()
    {
        QTemporaryDir dir;
#ifdef Q_OS_WIN
        const QString path = dir.filePath(QStringLiteral("tajný.kvz"));
        writeBytes(path, recordBytes("Tajný"));
        const HeldFile held(path, HeldFile::Sharing::Nothing);
        QVERIFY(held.isOpen());
        const FileReadResult read = readGeneratorFile(path);
        QVERIFY(!read.ok);
        QCOMPARE(read.reason, QStringLiteral("súbor má otvorený iný program, ktorý nedovoľuje súbor čítať."));
#else
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        const QString path = dir.filePath(QStringLiteral("tajný.kvz"));
        writeBytes(path, recordBytes("Tajný"));
        ::chmod(QFile::encodeName(path).constData(), 0600);
        const int code = runUnprivileged([&] {
            const FileReadResult read = readGeneratorFile(path);
            return !read.ok && read.reason == QStringLiteral("nemáte povolenie čítať tento súbor.") ? 0 : 1;
        });
        if (code == 77)
            QSKIP("the tests run as root and cannot change to an unprivileged user");
        QCOMPARE(code, 0);
#endif
    }

    void writtenFileReadsBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("g.kvz"));
        const FileWriteResult written = writeGeneratorFile(path, recordBytes("Nový"));
        QVERIFY2(written.ok, qPrintable(written.reason));
        QCOMPARE(readGeneratorFile(path).record, namedRecord("Nový"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("g.kvz")});
    }

    // A full disk is named as such; the file that was there stays whole, and
    // no half-written temporary file is left behind.
    void fullDiskIsNamed_data()
    {
        QTest::addColumn<bool>("older");
        QTest::newRow("over an older file") << true;
        QTest::newRow("new file") << false;
    }

    void fullDiskIsNamed()
    {
        QFETCH(bool, older);
        // Room for one record and a half: a second copy beside the first does not fit.
        SmallDisk disk(kRecordSize * 3 / 2);
        if (!disk.mounted())
            QSKIP("a small file system cannot be mounted here (needs root)");
        const QString path = disk.filePath(QStringLiteral("g.kvz"));
        const QByteArray before = recordBytes("Pôvodný");
        if (older) {
            writeBytes(path, before);
        } else {
            const QString filler = disk.filePath(QStringLiteral("filler"));
            writeBytes(filler, QByteArray(kRecordSize, 'f'));
        }
        const QStringList entries = disk.entries();

        const FileWriteResult written = writeGeneratorFile(path, recordBytes("Nový"));
        QVERIFY(!written.ok);
        QCOMPARE(written.reason, QStringLiteral("disk je plný, súbor sa naň nezmestí."));
        // Another name on the same disk would not help.
        QVERIFY2(written.advice.startsWith(QStringLiteral("Uvoľnite miesto na disku")), qPrintable(written.advice));
        QCOMPARE(written.left, older ? FileLeftOnDisk::Unchanged : FileLeftOnDisk::Nothing);
        QCOMPARE(disk.entries(), entries);
        if (older)
            QVERIFY(readBytes(path) == before);
    }

    // The folder allows no new file, the file itself may be written: it is
    // rewritten in place. A file that may not be written stays as it was.
    void sharedFolder_data()
    {
        QTest::addColumn<bool>("fileWritable");
        QTest::newRow("writable file") << true;
        QTest::newRow("read-only file") << false;
    }

    void sharedFolder()
    {
        QFETCH(bool, fileWritable);
#ifdef Q_OS_WIN
        if (fileWritable)
            QSKIP("Wine keeps no rights of folders: a folder that refuses new files cannot be made");
#endif
        SharedFolder shared(fileWritable);
        const QByteArray before = readBytes(shared.file);
        const QByteArray after = recordBytes("Prepísaný");
        const int code = runUnprivileged([&] {
            const FileWriteResult written = writeGeneratorFile(shared.file, after);
            if (written.ok != fileWritable)
                return 1;
            if (!fileWritable && written.left != FileLeftOnDisk::Unchanged)
                return 2;
            return 0;
        });
        if (code == 77)
            QSKIP("the tests run as root and cannot change to an unprivileged user");
        QCOMPARE(code, 0);
        QVERIFY(readBytes(shared.file) == (fileWritable ? after : before));
        QCOMPARE(QDir(shared.folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("generator.kvz")});
    }

    // The usual refusals of the system are told in the program's own words,
    // with what the user can do; nothing is left behind.
    void refusedWritesAreNamed_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("advice");
        QTest::newRow("no such folder") << "missing folder" << "priečinok „%1“ neexistuje."
                                        << "Pri ukladaní zvoľte priečinok, ktorý existuje.";
        QTest::newRow("read-only disk") << "read-only disk"
                                        << "disk alebo priečinok je určený len na čítanie, nedá sa naň zapisovať."
                                        << "Uložte generátor do priečinka, do ktorého môžete zapisovať";
        QTest::newRow("folder of another user") << "foreign folder"
                                                << "nemáte povolenie zapisovať do tohto priečinka alebo prepísať tento súbor."
                                                << "Uložte generátor do priečinka, do ktorého môžete zapisovať";
    }

    void refusedWritesAreNamed()
    {
        QFETCH(QString, where);
        QFETCH(QString, reason);
        QFETCH(QString, advice);
        QTemporaryDir dir;
#ifdef Q_OS_WIN
        if (where == QLatin1String("read-only disk"))
            QSKIP("Wine shows no volume to Windows programs as read-only");
        if (where == QLatin1String("foreign folder"))
            QSKIP("Wine keeps no rights of folders: a folder of another user cannot be made");
#else
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
#endif
        QString folder = dir.filePath(QStringLiteral("nie je"));
        std::unique_ptr<SmallDisk> disk;
        if (where == QLatin1String("read-only disk")) {
            disk = std::make_unique<SmallDisk>(kRecordSize * 2);
            if (!disk->mounted() || !disk->makeReadOnly())
                QSKIP("a small read-only file system cannot be mounted here (needs root)");
            folder = QFileInfo(disk->filePath(QStringLiteral("x"))).absolutePath();
        }
#ifndef Q_OS_WIN
        if (where == QLatin1String("foreign folder")) {
            QVERIFY(QDir().mkpath(folder));
            ::chmod(QFile::encodeName(folder).constData(), 0555);
        }
#endif
        const QString path = folder + QStringLiteral("/g.kvz");
        const int code = runUnprivileged([&] {
            const FileWriteResult written = writeGeneratorFile(path, recordBytes("Nový"));
            if (written.ok)
                return 1;
            if (written.reason
                != (reason.contains(QStringLiteral("%1")) ? reason.arg(QDir::toNativeSeparators(folder)) : reason))
                return 2;
            if (!written.advice.startsWith(advice) || written.left != FileLeftOnDisk::Nothing)
                return 3;
            return 0;
        });
#ifndef Q_OS_WIN
        ::chmod(QFile::encodeName(folder).constData(), 0755);
#endif
        if (code == 77)
            QSKIP("the tests run as root and cannot change to an unprivileged user");
        QCOMPARE(code, 0);
        QVERIFY(!QFileInfo::exists(path));
    }

    // Where a temporary file can be made, it is: a new file takes the old one's
    // place, which is never rewritten.
    void writableFolderReplacesTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("g.kvz"));
        writeBytes(path, recordBytes("Pôvodný"));
        const quint64 before = fileIdentity(path);
        QVERIFY(before != 0);
        QVERIFY(writeGeneratorFile(path, recordBytes("Nový")).ok);
        const quint64 after = fileIdentity(path);
        QVERIFY(after != 0);
        QVERIFY(after != before);
    }

    // A file another program holds open for reading: Linux replaces it all the
    // same; Windows refuses while that program shares no deleting, and the file
    // stays as it was, with the reason named and nothing left behind.
    void fileHeldOpenElsewhere()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("otvorený v prehliadači.kvz"));
        const QByteArray before = recordBytes("Pôvodný");
        writeBytes(path, before);
        const HeldFile held(path, HeldFile::Sharing::ReadAndWrite);
        QVERIFY(held.isOpen());
        const FileWriteResult written = writeGeneratorFile(path, recordBytes("Nový"));
#ifdef Q_OS_WIN
        QVERIFY(!written.ok);
        QCOMPARE(written.reason,
                 QStringLiteral("súbor má otvorený iný program, ktorý nedovoľuje súbor prepísať."));
        QVERIFY2(written.advice.startsWith(QStringLiteral("Zatvorte súbor v tom programe")),
                 qPrintable(written.advice));
        QCOMPARE(written.left, FileLeftOnDisk::Unchanged);
        QVERIFY(readBytes(path) == before);
#else
        QVERIFY2(written.ok, qPrintable(written.reason));
        QVERIFY(readBytes(path) == recordBytes("Nový"));
#endif
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("otvorený v prehliadači.kvz")});
    }
};

QTEST_GUILESS_MAIN(TestGeneratorFile)
#include "tst_generator_file.moc"
