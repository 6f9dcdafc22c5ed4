#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace kvz::testing {

// Files that a reader must refuse at once, without waiting and without reading
// them: kinds of the rows of the readers' tables.
//   "fifo"            a named pipe nobody writes into
//   "device"          a character device that never ends (like /dev/zero)
//   "link to device"  a link to such a device
//   "link to fifo"    a link to a pipe
//   "huge"            a sparse file of `hugeSize` bytes (1 GiB unless told)
//   "folder"          a folder
//   "link to file"    a link to a plain file
//   "dangling link"   a link to nothing
// The device is made beside `path` where the system allows it (as root), so
// that a writer that follows the link never reaches the system's own devices;
// elsewhere a link goes to /dev/zero, which an ordinary user cannot replace.
// Returns an empty text when made, otherwise why not (for QSKIP).
inline QString makeHostileFile(const QString &kind, const QString &path, qint64 hugeSize = qint64(1) << 30)
{
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path) ? QString() : QStringLiteral("no folder");
    if (kind == QLatin1String("huge")) {
        QFile huge(path);
        if (!huge.open(QIODevice::WriteOnly) || !huge.resize(hugeSize))
            return QStringLiteral("no sparse file");
        return {};
    }
#ifdef Q_OS_WIN
    return QStringLiteral("no pipes, devices or links behind ordinary names here (QFile::link makes a shortcut, "
                          "a plain file)");
#else
    const QByteArray name = QFile::encodeName(path);
    const QByteArray aside = QFile::encodeName(path + QStringLiteral(".target"));
    if (kind == QLatin1String("link to file")) {
        QFile target(QFile::decodeName(aside));
        if (!target.open(QIODevice::WriteOnly) || ::symlink(aside.constData(), name.constData()) != 0)
            return QStringLiteral("no link to a file");
        return {};
    }
    if (kind == QLatin1String("dangling link"))
        return ::symlink(aside.constData(), name.constData()) == 0 ? QString() : QStringLiteral("no link");
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(name.constData(), 0600) == 0 ? QString() : QStringLiteral("no fifo");
    if (kind == QLatin1String("link to fifo")) {
        if (::mkfifo(aside.constData(), 0600) != 0 || ::symlink(aside.constData(), name.constData()) != 0)
            return QStringLiteral("no link to a fifo");
        return {};
    }
    const bool ownDevice = ::mknod(aside.constData(), S_IFCHR | 0600, makedev(1, 5)) == 0;
    if (kind == QLatin1String("device")) {
        if (!ownDevice)
            return QStringLiteral("devices are made by root only");
        return ::rename(aside.constData(), name.constData()) == 0 ? QString() : QStringLiteral("no device");
    }
    if (kind == QLatin1String("link to device")) {
        if (!ownDevice && ::geteuid() == 0)
            return QStringLiteral("no device of its own to link to");
        const char *target = ownDevice ? aside.constData() : "/dev/zero";
        return ::symlink(target, name.constData()) == 0 ? QString() : QStringLiteral("no link");
    }
    return QStringLiteral("unknown kind %1").arg(kind);
#endif
}

// A row's file: `bytes` as its content when `hostile` is empty, else the odd
// file of that kind. Empty when made, otherwise why not.
inline QString makeRowFile(const QString &hostile, const QString &path, const QByteArray &bytes)
{
    if (!hostile.isEmpty())
        return makeHostileFile(hostile, path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QStringLiteral("cannot write %1").arg(path);
    return {};
}

} // namespace kvz::testing
