/*
 * Keeps the old content of a generator file in a backup of its own before Save rewrites the file
 * in place, so that a rewrite cut off midway can be undone at the next start. keepOldContent
 * writes the backup and holds a lock beside it while the rewrite runs, and rewritten removes both.
 * claimInterrupted, run at start-up, passes over backups whose lock is held, removes those whose
 * target already holds the new or the old content, and returns the rest. Each of those is then
 * resolved by putBack or setAside. m_running maps a target's absolute path to its backup's path
 * and lock.
 */
#include "recovery/rewrite_backups.h"

#include "app/bounded_file.h"
#include "recovery/recovery_store.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace kvz {

namespace {

// Every backup begins with this header and ends with a SHA-256 of all the bytes before it.
// parseBackup refuses a file that lacks either.
constexpr QByteArrayView kHeader = "KVZ-PREPIS 1\n";
const QString kPrefix = QStringLiteral("prepis-");

QByteArray checksum(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

struct Backup
{
    QString target;
    QDateTime kept;
    QByteArray newChecksum;
    QByteArray oldContent;
};

// The stream version is fixed, so later Qt versions read the same bytes. The moment is stored in
// UTC and turned back into local time by parseBackup.
QByteArray backupBytes(const Backup &backup)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << backup.target << backup.kept.toUTC() << backup.newChecksum << backup.oldContent;
    QByteArray bytes = kHeader.toByteArray() + payload;
    return bytes + checksum(bytes);
}

std::optional<Backup> parseBackup(QByteArrayView bytes)
{
    const qsizetype sum = QCryptographicHash::hashLength(QCryptographicHash::Sha256);
    // A file shorter than the header plus the 32-byte digest, or whose digest does not match, is
    // refused before anything is decoded.
    if (!bytes.startsWith(kHeader) || bytes.size() < kHeader.size() + sum
        || checksum(bytes.first(bytes.size() - sum)) != bytes.last(sum))
        return std::nullopt;
    QDataStream in(bytes.sliced(kHeader.size(), bytes.size() - kHeader.size() - sum).toByteArray());
    in.setVersion(QDataStream::Qt_6_0);
    Backup backup;
    in >> backup.target >> backup.kept >> backup.newChecksum >> backup.oldContent;
    // A payload that ends too early leaves the stream in an error status, which is refused as
    // well.
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    backup.kept = backup.kept.toLocalTime();
    return backup;
}

// Keeps the dot and swaps the suffix: "prepis-X.zaloha" loses "zaloha" and becomes
// "prepis-X.lock".
QString lockPathOf(const QString &backupPath)
{
    QString path = backupPath;
    path.chop(QFileInfo(backupPath).suffix().size());
    return path + QStringLiteral("lock");
}

} // namespace

RewriteBackups::RewriteBackups(const QString &folder)
    : m_folder(QDir::cleanPath(folder))
{
}

RewriteBackups::~RewriteBackups() = default;

bool RewriteBackups::keepOldContent(const QString &path, QByteArrayView newContent)
{
    const FileContent old = readFileOfKind(path, FileKind::GeneratorFile);
    if (!old.ok() || !QDir().mkpath(m_folder))
        return false;
    const QString backupPath = m_folder + u'/' + kPrefix + uniqueStamp() + QStringLiteral(".zaloha");
    // The lock is taken before the backup is written, so claimInterrupted elsewhere passes over a
    // backup still being written.
    auto lock = tryLockPlain(lockPathOf(backupPath));
    if (!lock)
        return false;
    // The target is stored as an absolute path, the key that rewritten() and claimInterrupted use.
    const Backup backup{QFileInfo(path).absoluteFilePath(), QDateTime::currentDateTime(), checksum(newContent), old.bytes};
    if (!writeFileWhole(backupPath, backupBytes(backup)).ok)
        return false;
    m_running[backup.target] = {backupPath, std::move(lock)};
    return true;
}

// A path with no backup is ignored. The file is removed before erase releases the lock, so no one
// finds an unlocked backup of a finished rewrite.
void RewriteBackups::rewritten(const QString &path)
{
    const auto running = m_running.find(QFileInfo(path).absoluteFilePath());
    if (running == m_running.end())
        return;
    QFile::remove(running->second.first);
    m_running.erase(running);   // unlocks
}

QList<RewriteBackups::Interrupted> RewriteBackups::claimInterrupted()
{
    QList<Interrupted> interrupted;
    const QDir dir(m_folder);
    // QDir::System lists special entries as well; one that cannot be read as a backup is removed
    // like any damaged one.
    for (const QString &name : dir.entryList({kPrefix + QStringLiteral("*.zaloha")}, QDir::Files | QDir::System)) {
        const QString backupPath = dir.filePath(name);
        auto lock = tryLockPlain(lockPathOf(backupPath));
        if (!lock)
            continue;   // its rewrite is running
        const FileContent bytes = readFileOfKind(backupPath, FileKind::RecoveryCopy);
        const auto backup = bytes.ok() ? parseBackup(bytes.bytes) : std::nullopt;
        if (!backup) {
            QFile::remove(backupPath);   // cut off before the file was touched
            continue;
        }
        const FileContent now = readFileOfKind(backup->target, FileKind::GeneratorFile);
        // The rewrite is over when the file holds exactly the new content (by checksum) or still
        // the old content. A target that cannot be read is offered as interrupted.
        if (now.ok() && (checksum(now.bytes) == backup->newChecksum || now.bytes == backup->oldContent)) {
            QFile::remove(backupPath);   // the rewrite ended, or never began
            continue;
        }
        // The lock is released when the loop goes on; the returned backup is not held locked.
        interrupted.append({backupPath, backup->target, backup->kept, backup->oldContent});
    }
    return interrupted;
}

// The backup is removed only after the write succeeded, so a failure leaves it for the next start.
FileWriteResult RewriteBackups::putBack(const Interrupted &rewrite)
{
    const FileWriteResult result = writeGeneratorFile(rewrite.target, rewrite.oldContent);
    if (result.ok)
        QFile::remove(rewrite.backupPath);
    return result;
}

QString RewriteBackups::setAside(const Interrupted &rewrite)
{
    const QDir aside(m_folder + QStringLiteral("/odlozene"));
    aside.mkpath(QStringLiteral("."));
    // completeBaseName drops only the last suffix, so "a.b.kvz" gives "a.b". If the folder could
    // not be made, the write fails, the path is empty and the backup stays.
    const QString path = aside.filePath(QFileInfo(rewrite.target).completeBaseName() + QStringLiteral(" – pôvodný ")
                                        + rewrite.kept.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) + QStringLiteral(".kvz"));
    if (!writeFileWhole(path, rewrite.oldContent).ok)
        return {};
    QFile::remove(rewrite.backupPath);
    return path;
}

} // namespace kvz
