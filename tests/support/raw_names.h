#pragma once

// Files whose names are strings of bytes that are no UTF-8, reached by those
// bytes: Qt's file classes would name other files. POSIX only.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#ifndef Q_OS_WIN
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace kvz::testing {

// The whole content of the file `name`; empty when it cannot be read.
inline QByteArray readRaw(const QByteArray &name)
{
    QByteArray bytes;
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    char buffer[4096];
    for (ssize_t n = 0; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    if (fd >= 0)
        ::close(fd);
    return bytes;
}

// The names in `folder` as the file system holds them. QDir sees such a name
// under another one, and QTemporaryDir cannot remove its file: `removeAll` does.
inline QList<QByteArray> namesIn(const QString &folder, bool removeAll = false)
{
    QList<QByteArray> names;
    const QByteArray path = QFile::encodeName(folder);
    DIR *dir = ::opendir(path.constData());
    while (const dirent *entry = dir ? ::readdir(dir) : nullptr) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    if (dir)
        ::closedir(dir);
    if (removeAll) {
        for (const QByteArray &name : names)
            ::unlink((path + '/' + name).constData());
    }
    return names;
}

} // namespace kvz::testing
#endif
