#include "journal/journal_writer.h"

#include "journal/journal_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace kvz {

namespace {

// Everything written to `file` reaches the device.
bool syncToDevice(QFile &file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return ::_commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

} // namespace

bool JournalWriter::replace(const QString &path, const QByteArray &bytes)
{
    m_error.clear();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        m_error = journal_text::kReasonNotWritten;
        return false;
    }
    return true;
}

bool JournalWriter::append(const QString &path, const QByteArray &bytes)
{
    m_error.clear();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        m_error = journal_text::kReasonNotWritten;
        return false;
    }
    const qint64 before = file.size();
    if (file.write(bytes) != bytes.size() || !syncToDevice(file)) {
        file.resize(before);
        m_error = journal_text::kReasonNotWritten;
        return false;
    }
    return true;
}

} // namespace kvz
