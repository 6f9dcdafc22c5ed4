#pragma once

#include "files/generator_record.h"

#include <QByteArrayView>
#include <QString>

namespace kvz {

// Writing and reading generator files as a whole. The reasons are meant for the
// user: the system's own words for failures of the file system, Slovak ones for
// a file that holds no usable record.

struct FileWriteResult
{
    bool ok = false;
    QString reason;   // why it failed
};

// Writes `bytes` as the whole content of `path`. They go to a temporary file
// beside it that replaces `path` only once all of them are on disk, so a full
// disk, a denied access or a crash leaves a previous file as it was.
FileWriteResult writeGeneratorFile(const QString &path, QByteArrayView bytes);

struct FileReadResult
{
    bool ok = false;
    QString reason;            // why it failed
    TGeneratorRecord record;   // the file's last record, when ok
};

// Reads the file's records one after another; the last one counts. Fails when
// the file cannot be read, is empty or ends inside a record.
FileReadResult readGeneratorFile(const QString &path);

} // namespace kvz
