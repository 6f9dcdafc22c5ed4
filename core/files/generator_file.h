#pragma once

#include "files/generator_record.h"
#include "files/in_place_guard.h"

#include <QByteArrayView>
#include <QString>

namespace kvz {

// Writing and reading generator files as a whole. The reasons are meant for the
// user, in the program's own words (files/file_problem.h).

// What a failed write left on the disk.
enum class FileLeftOnDisk {
    Nothing,          // there was no file of that name, and there is none
    Unchanged,        // the file that was there is as it was
    MaybeDamaged,     // the file was being rewritten in place and may be cut short
};

struct FileWriteResult
{
    bool ok = false;
    QString reason;   // why it failed
    FileLeftOnDisk left = FileLeftOnDisk::Nothing;   // when it failed
    QString advice = QString();   // when it failed: what the user can do, a whole sentence
};

// Writes `bytes` as the whole content of `path`. They go to a temporary file
// beside it that replaces `path` only once all of them are on disk, so a full
// disk, a denied access or a crash leaves a previous file as it was. Only when
// the folder allows no new file but the file itself may be written (a shared
// folder) is the file rewritten in place, and then only when the disk has room
// for all of it and `guard` (when given) has kept the old content.
FileWriteResult writeGeneratorFile(const QString &path, QByteArrayView bytes, InPlaceGuard *guard = nullptr);

// The same, but never in place: the file at `path` is replaced whole or not at all.
FileWriteResult writeFileWhole(const QString &path, QByteArrayView bytes);

struct FileReadResult
{
    bool ok = false;
    QString reason;            // why it failed
    TGeneratorRecord record;   // the file's last record, when ok
};

// Reads the file's last record; the records before it are skipped unread. Refuses
// at once, without opening it, anything that is not a regular file (a folder, a
// pipe, a device, also behind a link), and by its size a file that is empty or
// does not hold a whole number of records. Never waits for a writer.
FileReadResult readGeneratorFile(const QString &path);

} // namespace kvz
