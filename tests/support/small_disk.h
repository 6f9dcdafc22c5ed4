#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#ifdef Q_OS_WIN
#include <QStorageInfo>
#include <QUuid>
#include <memory>
#else
#include <sys/mount.h>
#endif

namespace kvz::testing {

#ifndef Q_OS_WIN

// A small file system of its own (tmpfs), so that a test can fill the disk.
// Mounting needs root; mounted() says whether it worked.
class SmallDisk
{
public:
    explicit SmallDisk(qint64 bytes)
    {
        m_path = m_dir.path();
        const QByteArray options = "size=" + QByteArray::number(bytes);
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    // Turns the mounted disk read-only; false when that does not work.
    bool makeReadOnly()
    {
        return m_mounted
            && ::mount(nullptr, QFile::encodeName(m_path).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    QString filePath(const QString &name) const { return m_path + u'/' + name; }
    QStringList entries() const { return QDir(m_path).entryList(QDir::Files | QDir::Hidden); }

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_mounted = false;
};

#else

// A Windows program cannot mount a disk of its own. Under Wine the test run
// (scripts/wine-run.sh) lends a small volume as the drive KVZ_SMALL_DISK, on
// which this fills all but `bytes` of the free room. Tests that use it take
// turns (CTest's resource lock "small_disk"). mounted() is false where the
// drive is not there.
class SmallDisk
{
public:
    explicit SmallDisk(qint64 bytes)
    {
        const QString drive = driveOf("KVZ_SMALL_DISK");
        if (drive.isEmpty())
            return;
        m_dir = std::make_unique<QTemporaryDir>(drive + QStringLiteral("kvz-XXXXXX"));
        if (!m_dir->isValid())
            return;
        m_path = m_dir->path();
        m_filler = drive + QStringLiteral("filler-") + QUuid::createUuid().toString(QUuid::Id128);
        m_mounted = fillUpTo(bytes);
    }
    ~SmallDisk()
    {
        if (!m_filler.isEmpty())
            QFile::remove(m_filler);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    // Wine shows no volume to Windows programs as read-only.
    bool makeReadOnly() { return false; }
    QString filePath(const QString &name) const { return m_path + u'/' + name; }
    QStringList entries() const { return QDir(m_path).entryList(QDir::Files | QDir::Hidden); }

private:
    static QString driveOf(const char *variable)
    {
        const QString drive = qEnvironmentVariable(variable);
        return !drive.isEmpty() && QFileInfo(drive + u'/').isDir() ? drive + u'/' : QString();
    }

    // Writes the filler until `bytes` of room are left (the drive counts in
    // blocks of 4 KiB, as tmpfs does on Linux).
    bool fillUpTo(qint64 bytes)
    {
        QFile filler(m_filler);
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(1 << 20, 'f');
        for (;;) {
            QStorageInfo storage(m_path);
            storage.refresh();
            const qint64 excess = storage.bytesAvailable() - bytes;
            if (excess <= 0)
                return excess > -4096;
            if (filler.write(block.constData(), qMin<qint64>(excess, block.size())) <= 0 || !filler.flush())
                return false;
        }
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    QString m_filler;
    bool m_mounted = false;
};

#endif

} // namespace kvz::testing
