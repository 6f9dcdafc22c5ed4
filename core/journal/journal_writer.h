#pragma once

#include <QByteArray>
#include <QString>

namespace kvz {

// Puts journal bytes on the disk. Appending writes the bytes in one write and
// flushes them to the device before it returns; a write that was cut short is
// taken back, so that the file never keeps half a line of ours.
class JournalWriter
{
public:
    // The file at `path` holds `bytes` and nothing else; it is replaced only once
    // they are all on disk.
    bool replace(const QString &path, const QByteArray &bytes);
    // `bytes` are added at the end of the file at `path`, which is made when missing.
    bool append(const QString &path, const QByteArray &bytes);

    QString errorString() const { return m_error; }

private:
    QString m_error;
};

} // namespace kvz
