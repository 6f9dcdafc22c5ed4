#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace kvz {

// Faults the writer plays instead of the disk's, for tests: a disk that fills
// up in the middle of a write, one that reports no space when the bytes are
// flushed, one that refuses to rename.
struct JournalWriteFaults
{
    qint64 shortWriteAfter = -1;   // a write stores at most this many bytes and fails; -1: no fault
    bool flushFails = false;       // flushing reports the disk full
    bool renameFails = false;
    bool any() const { return shortWriteAfter >= 0 || flushFails || renameFails; }
};

// Puts journal bytes on the disk. It only ever appends: a journal file is
// never replaced. An append writes the bytes, flushes them to the device and
// checks each step; a write that was cut short is taken back, so that the file
// keeps no half line of ours and holds what it held before.
class JournalWriter
{
public:
    // `bytes` are added at the end of the file at `path`, which is made when missing.
    bool append(const QString &path, QByteArrayView bytes);
    // The file at `path` gets the name `to`; nothing is copied or removed.
    bool rename(const QString &path, const QString &to);

    QString errorString() const { return m_error; }

    // The faults every writer plays from now on; tests set them and put back the default.
    static JournalWriteFaults &faults();

private:
    QString m_error;
};

} // namespace kvz
