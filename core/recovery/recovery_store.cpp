/*
 * Keeps recovery copies in one folder, one id per running instance. claim creates the folder and
 * locks a fresh id; write and remove then act on that id's copy. claimOrphans locks the ids of
 * instances no longer running and returns those with a copy, newest first. adopt, drop, keepOrphan
 * and putAside settle them and release the orphan's lock. keptCopies lists the kept subfolder, and
 * removeExpired thins it together with the set-aside folder.
 */
#include "recovery/recovery_store.h"

#include "app/bounded_file.h"
#include "files/generator_file_lock.h"
#include "recovery/recovery_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <algorithm>
#include <atomic>

namespace kvz {

namespace {

const QString kIdPrefix = QStringLiteral("obnova-");
const QString kCopySuffix = QStringLiteral(".zaloha");
const QString kKeptFolder = QStringLiteral("zalohy");
const QString kAsideFolder = QStringLiteral("odlozene");

// The id of a file of the folder: its name up to the first dot.
QString idOfFile(const QString &name)
{
    // A name without a dot is its own id, since left(-1) returns the whole string;
    // "obnova-X.zaloha.ab12cd" gives "obnova-X".
    return name.left(name.indexOf(u'.'));
}

bool isPlainFile(const QFileInfo &info)
{
    return info.isFile() && !info.isSymLink();
}

} // namespace

QString uniqueStamp()
{
    // The process id and the per-process serial keep stamps apart even within one millisecond.
    static std::atomic<int> serial{0};
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"))
           + QStringLiteral("-%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial);
}

CopyReadResult readCopyFile(const QString &path)
{
    const QFileInfo info(path);
    // A dangling link reports that it does not exist, hence the link test: such a link is refused,
    // not reported missing.
    if (!info.exists() && !info.isSymLink()) {
        CopyReadResult missing;
        missing.reason = text::kReasonCopyMissing;
        return missing;
    }
    CopyReadResult refused;
    refused.reason = text::kReasonCopyNotPlain;
    // A link in the program's own folder is no copy it made.
    if (!isPlainFile(info))
        return refused;
    const FileContent content = readFileOfKind(path, FileKind::RecoveryCopy);
    // A file that cannot be read gets the same refusal as a link or folder.
    return content.ok() ? parseCopy(content.bytes) : refused;
}

std::unique_ptr<QLockFile> tryLockPlain(const QString &path)
{
    const QFileInfo info(path);
    if ((info.exists() || info.isSymLink()) && !isPlainFile(info)) {
        // The place belongs to this program's lock: whatever else stands there goes.
        const bool removed = info.isDir() && !info.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
        if (!removed)
            return nullptr;
    }
    auto lock = std::make_unique<QLockFile>(path);
    if (!takeLockNow(*lock))
        return nullptr;
    return lock;
}

QString recoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

RecoveryStore::RecoveryStore(const QString &folder)
    : m_folder(QDir::cleanPath(folder))
{
}

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::pathOf(const QString &id, const char *suffix) const
{
    return m_folder + u'/' + id + QLatin1String(suffix);
}

QString RecoveryStore::copyPathOf(const QString &id) const
{
    return m_folder + u'/' + id + kCopySuffix;
}

QString RecoveryStore::keptFolder() const
{
    return m_folder + u'/' + kKeptFolder;
}

QString RecoveryStore::asideFolder() const
{
    return m_folder + u'/' + kAsideFolder;
}

QString RecoveryStore::newKeptPath() const
{
    return keptFolder() + u'/' + uniqueStamp() + kCopySuffix;
}

bool RecoveryStore::claim()
{
    // The old lock goes first, so after a failed claim none is held and write reports m_error.
    m_lock.reset();
    if (!QDir().mkpath(m_folder)) {
        m_error = text::kFolderNotCreated.arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    const QString id = kIdPrefix + uniqueStamp();
    m_lock = tryLockPlain(pathOf(id, ".lock"));
    if (!m_lock) {
        m_error = text::kFolderNotWritable.arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    m_id = id;
    m_error.clear();
    return true;
}

FileWriteResult RecoveryStore::write(QByteArrayView bytes)
{
    if (!m_lock)
        return {false, m_error};
    return writeFileWhole(copyPath(), bytes);
}

void RecoveryStore::remove()
{
    if (!m_id.isEmpty())
        QFile::remove(copyPath());
}

FileWriteResult RecoveryStore::keep(QByteArrayView bytes)
{
    if (!QDir().mkpath(keptFolder()))
        return {false, text::kFolderNotCreated.arg(QDir::toNativeSeparators(keptFolder()))};
    return writeFileWhole(newKeptPath(), bytes);
}

void RecoveryStore::removeLeftovers(const QString &id) const
{
    // QSaveFile's temporary files of a write that never finished: "<id>.zaloha.XXXXXX".
    const QDir dir(m_folder);
    for (const QString &name : dir.entryList({id + kCopySuffix + QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
}

QStringList RecoveryStore::claimOrphans()
{
    const QDir dir(m_folder);
    QStringList ids;
    // Hidden and system entries are listed too, so links and folders standing in for a lock or
    // copy are found; one id may have several files.
    for (const QString &name : dir.entryList({kIdPrefix + u'*'}, QDir::AllEntries | QDir::System | QDir::Hidden)) {
        const QString id = idOfFile(name);
        if (id != m_id && !ids.contains(id) && !m_orphanLocks.count(id))
            ids.append(id);
    }

    QList<std::pair<QDateTime, QString>> orphans;
    for (const QString &id : ids) {
        auto lock = tryLockPlain(pathOf(id, ".lock"));
        if (!lock)
            continue;   // its instance is running, or the place cannot be used
        // Leftovers are cleared only while the lock is held, so a running instance's unfinished
        // writes are not touched.
        removeLeftovers(id);
        const QFileInfo copy(copyPathOf(id));
        if (!copy.exists() && !copy.isSymLink())
            continue;   // the lock goes with `lock`
        orphans.append({copy.lastModified(), id});
        // Moving the lock into the map keeps the orphan locked until release.
        m_orphanLocks[id] = std::move(lock);
    }
    std::sort(orphans.begin(), orphans.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList newestFirst;
    for (const auto &orphan : orphans)
        newestFirst.append(orphan.second);
    return newestFirst;
}

CopyReadResult RecoveryStore::read(const QString &id) const
{
    return readCopyFile(copyPathOf(id));
}

bool RecoveryStore::adopt(const QString &id)
{
    if (!m_lock || !m_orphanLocks.count(id))
        return false;
    // The own copy is removed first, since QFile::rename does not replace an existing file; if the
    // rename fails, the orphan stays locked.
    remove();
    const bool moved = QFile::rename(copyPathOf(id), copyPath());
    if (moved)
        release(id);
    return moved;
}

void RecoveryStore::drop(const QString &id)
{
    QFile::remove(copyPathOf(id));
    release(id);
}

void RecoveryStore::keepOrphan(const QString &id)
{
    QDir().mkpath(keptFolder());
    if (!QFile::rename(copyPathOf(id), newKeptPath()))
        return;   // stays an orphan, offered again at the next start
    release(id);
}

QString RecoveryStore::putAside(const QString &id)
{
    const QDir aside(asideFolder());
    aside.mkpath(QStringLiteral("."));
    const QString target = aside.filePath(id + kCopySuffix);
    // Cleared for the same reason as in adopt. If the rename fails, the old path is returned, and
    // the lock is released either way.
    QFile::remove(target);
    QString result = copyPathOf(id);
    if (QFile::rename(copyPathOf(id), target))
        result = target;
    release(id);
    return result;
}

void RecoveryStore::release(const QString &id)
{
    // Erasing destroys the QLockFile, which unlocks it and deletes its lock file.
    m_orphanLocks.erase(id);
}

QList<KeptCopy> RecoveryStore::keptCopies() const
{
    QList<KeptCopy> copies;
    const QDir dir(keptFolder());
    for (const QString &name : dir.entryList({u'*' + kCopySuffix}, QDir::Files | QDir::System))
        copies.append({dir.filePath(name), readCopyFile(dir.filePath(name))});
    // Damaged copies by the time of their file, the others by the moment they were made.
    const auto moment = [](const KeptCopy &c) {
        return c.read.ok ? c.read.copy.written : QFileInfo(c.path).lastModified();
    };
    // The stable sort keeps the listing's name order among equal moments.
    std::stable_sort(copies.begin(), copies.end(),
                     [&](const KeptCopy &a, const KeptCopy &b) { return moment(a) > moment(b); });
    return copies;
}

void RecoveryStore::removeExpired(const QDateTime &now)
{
    const QDateTime oldest = now.addDays(-kKeptDays);
    for (const QString &folder : {keptFolder(), asideFolder()}) {
        const QDir dir(folder);
        const QFileInfoList entries =
            dir.entryInfoList(QDir::Files | QDir::System | QDir::Hidden, QDir::Time);   // newest first
        for (qsizetype i = 0; i < entries.size(); ++i) {
            // In the kept folder only the kMostKeptCopies newest files stay, whatever their age;
            // in both folders every file older than kKeptDays goes, whatever its kind.
            const bool tooMany = folder == keptFolder() && i >= kMostKeptCopies;
            if (tooMany || entries[i].lastModified() < oldest)
                QFile::remove(entries[i].filePath());
        }
    }
}

} // namespace kvz
