#include "recovery/recovery_store.h"

#include "files/record_codec.h"
#include "files/record_layout.h"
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
const QString kAsideFolder = QStringLiteral("odlozene");
constexpr qint64 kLargestNote = 64 * 1024;

// A lock that only an ended process gives up: never stale because of its age.
std::unique_ptr<QLockFile> tryLock(const QString &path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

QString newId()
{
    static std::atomic<int> serial{0};
    return kIdPrefix + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))
           + QStringLiteral("-%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial);
}

// The id of a file of the folder: its name up to the first dot.
QString idOfFile(const QString &name)
{
    return name.left(name.indexOf(u'.'));
}

QByteArray readSmallFile(const QString &path, qint64 largest)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.read(largest);
}

} // namespace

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

QString RecoveryStore::recordPathOf(const QString &id) const
{
    return pathOf(id, ".kvz");
}

bool RecoveryStore::claim()
{
    m_lock.reset();
    if (!QDir().mkpath(m_folder)) {
        m_error = QStringLiteral("priečinok %1 sa nedá vytvoriť").arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    const QString id = newId();
    m_lock = tryLock(pathOf(id, ".lock"));
    if (!m_lock) {
        m_error = QStringLiteral("do priečinka %1 sa nedá zapisovať").arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    m_id = id;
    m_error.clear();
    return true;
}

FileWriteResult RecoveryStore::write(QByteArrayView recordBytes, const QString &fileName, const QDateTime &written)
{
    if (!m_lock)
        return {false, m_error};
    const FileWriteResult record = writeGeneratorFile(recordPath(), recordBytes);
    if (!record.ok)
        return record;
    const RecoveryNote note{written, fileName, recordChecksum(recordBytes)};
    return writeGeneratorFile(pathOf(m_id, ".txt"), noteBytes(note));
}

void RecoveryStore::remove()
{
    if (m_id.isEmpty())
        return;
    QFile::remove(recordPath());
    QFile::remove(pathOf(m_id, ".txt"));
}

void RecoveryStore::retire()
{
    m_lock.reset();   // the files become an orphan
    claim();
}

void RecoveryStore::removeLeftovers(const QString &id) const
{
    // QSaveFile's temporary files of a write that never finished: "<id>.kvz.XXXXXX".
    const QDir dir(m_folder);
    for (const QString &name : dir.entryList({id + QStringLiteral(".kvz.*"), id + QStringLiteral(".txt.*")},
                                             QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
}

QStringList RecoveryStore::claimOrphans()
{
    const QDir dir(m_folder);
    QStringList ids;
    for (const QString &name : dir.entryList({kIdPrefix + u'*'}, QDir::Files | QDir::Hidden)) {
        const QString id = idOfFile(name);
        if (id != m_id && !ids.contains(id) && !m_orphanLocks.count(id))
            ids.append(id);
    }

    QList<std::pair<QDateTime, QString>> orphans;
    for (const QString &id : ids) {
        auto lock = tryLock(pathOf(id, ".lock"));
        if (!lock)
            continue;   // its instance is running
        removeLeftovers(id);
        const QFileInfo record(recordPathOf(id));
        if (!record.exists()) {
            QFile::remove(pathOf(id, ".txt"));
            continue;   // the lock goes with `lock`
        }
        orphans.append({record.lastModified(), id});
        m_orphanLocks[id] = std::move(lock);
    }
    std::sort(orphans.begin(), orphans.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList newestFirst;
    for (const auto &orphan : orphans)
        newestFirst.append(orphan.second);
    return newestFirst;
}

RecoveryReadResult RecoveryStore::read(const QString &id) const
{
    RecoveryReadResult result;
    const QString path = recordPathOf(id);
    const QFileInfo info(path);
    constexpr qint64 kRecordSize = record_layout::kRecordSize;
    if (!info.isFile() || info.size() != kRecordSize) {
        result.reason = text::kReasonWrongSize.arg(info.isFile() ? info.size() : 0).arg(kRecordSize);
        return result;
    }
    const auto note = parseNote(readSmallFile(pathOf(id, ".txt"), kLargestNote));
    if (!note) {
        result.reason = text::kReasonNoNote;
        return result;
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.reason = file.errorString();
        return result;
    }
    const QByteArray bytes = file.read(kRecordSize + 1);
    if (bytes.size() != kRecordSize) {
        result.reason = bytes.isEmpty() && file.error() != QFile::NoError
                            ? file.errorString()
                            : text::kReasonWrongSize.arg(bytes.size()).arg(kRecordSize);
        return result;
    }
    if (recordChecksum(bytes) != note->checksum) {
        result.reason = text::kReasonChecksum;
        return result;
    }
    if (decodeLastRecordInto(bytes, result.record) != RecordReadError::None) {
        result.reason = text::kReasonWrongSize.arg(bytes.size()).arg(kRecordSize);
        return result;
    }
    result.note = *note;
    result.ok = true;
    return result;
}

bool RecoveryStore::adopt(const QString &id)
{
    if (!m_lock || !m_orphanLocks.count(id))
        return false;
    remove();
    const bool moved = QFile::rename(recordPathOf(id), recordPath());
    if (moved)
        QFile::rename(pathOf(id, ".txt"), pathOf(m_id, ".txt"));
    if (moved)
        release(id);
    return moved;
}

void RecoveryStore::drop(const QString &id)
{
    QFile::remove(recordPathOf(id));
    QFile::remove(pathOf(id, ".txt"));
    release(id);
}

QString RecoveryStore::putAside(const QString &id)
{
    const QDir aside(m_folder + u'/' + kAsideFolder);
    aside.mkpath(QStringLiteral("."));
    const QString target = aside.filePath(id + QStringLiteral(".kvz"));
    QFile::remove(target);
    QFile::remove(aside.filePath(id + QStringLiteral(".txt")));
    QString result = recordPathOf(id);
    if (QFile::rename(recordPathOf(id), target))
        result = target;
    QFile::rename(pathOf(id, ".txt"), aside.filePath(id + QStringLiteral(".txt")));
    release(id);
    return result;
}

void RecoveryStore::release(const QString &id)
{
    m_orphanLocks.erase(id);
}

} // namespace kvz
