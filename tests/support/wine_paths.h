#pragma once

#include <QByteArray>
#include <QString>

// Windows only: the names Wine gives a file on both sides, through the
// functions its kernel32 adds to Windows' own. Empty where Wine is not.
namespace kvz::testing::wine {

// The Linux name of a Windows path, e.g. "/root/.wine/drive_c/x.pdf".
QString unixPath(const QString &path);
// The Windows name of a Linux path, e.g. "Z:\usr\bin\pdftotext".
QString dosPath(const QByteArray &unixPath);

} // namespace kvz::testing::wine
