#pragma once

#include <QByteArray>
#include <QDir>
#include <QStandardPaths>
#include <QString>

namespace kvz::testing {

// Runs in a scratch working directory and goes back afterwards.
class WorkingDirectory
{
public:
    explicit WorkingDirectory(const QString &path) : m_previous(QDir::currentPath()) { QDir::setCurrent(path); }
    ~WorkingDirectory() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

// Points QStandardPaths' data directories (XDG_DATA_HOME, XDG_DATA_DIRS) at
// scratch folders and restores them afterwards. Windows takes AppData from the
// user's profile whatever the environment says: there the data folder is Qt's
// test folder instead, emptied first, never the user's own.
class DataDirectories
{
public:
    DataDirectories(const QString &home, const QString &dirs)
        : m_home(qgetenv("XDG_DATA_HOME")), m_dirs(qgetenv("XDG_DATA_DIRS"))
    {
        qputenv("XDG_DATA_HOME", home.toLocal8Bit());
        qputenv("XDG_DATA_DIRS", dirs.toLocal8Bit());
#ifdef Q_OS_WIN
        QStandardPaths::setTestModeEnabled(true);
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
#endif
    }
    ~DataDirectories()
    {
        qputenv("XDG_DATA_HOME", m_home);
        qputenv("XDG_DATA_DIRS", m_dirs);
#ifdef Q_OS_WIN
        QStandardPaths::setTestModeEnabled(false);
#endif
    }

private:
    QByteArray m_home, m_dirs;
};

} // namespace kvz::testing
