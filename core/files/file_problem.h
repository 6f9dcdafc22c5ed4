#pragma once

#include <QFileInfo>
#include <QString>

namespace kvz {

// Why a generator file could not be written or read, in the program's own
// words: the reason that follows "Príčina: " and, for a write, what the user
// can do about it. The usual refusals of the system (no such folder, a
// read-only disk, a denied access, a full disk) get sentences of their own;
// anything else keeps the system's words in parentheses.
struct FileProblem
{
    QString reason;
    QString advice;   // a whole sentence, or empty
};

// Writing `target` (`size` bytes) failed with the system's `error` (an errno
// value, 0 when unknown) and `systemText`. The folder and the disk are looked
// at too, since a failed open does not always leave its errno behind; but a
// disk is called full only when the system said so (ENOSPC, EDQUOT).
FileProblem writeProblem(const QFileInfo &target, qint64 size, int error, const QString &systemText);

// Opening or reading a file failed with `error` (0 when unknown) and `systemText`.
QString readProblemReason(int error, const QString &systemText);

// True when the disk that holds `folder` has fewer than `needed` bytes free.
bool diskLacksRoom(const QString &folder, qint64 needed);

// True when another program holds the file at `path` open without letting
// others replace it (Windows' sharing modes); never elsewhere.
bool heldOpenElsewhere(const QString &path);

} // namespace kvz
