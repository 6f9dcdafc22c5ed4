#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace kvz {

// File names as the file system holds them. On Linux a name is a string of
// bytes that need not be UTF-8 (a name written on a Latin-2 system, say), and
// Qt's file classes turn each byte that is no UTF-8 into U+FFFD, so they would
// name another file. nameFromNative() keeps each such byte as the lone
// surrogate U+DC80 + byte, which no real name holds and which QString, the
// recovery copy and the journal's JSON all carry unchanged; nativeName() gives
// the same bytes back. The places that open, write, rename or look at a file
// on the disk use the bytes when holdsRawBytes() says Qt's classes cannot.
QString nameFromNative(QByteArrayView bytes);
QByteArray nativeName(QStringView name);
bool holdsRawBytes(QStringView name);

// What stands at a place on the disk, as QFileInfo tells it, also for a name
// that holds raw bytes.
struct PlaceStatus
{
    bool exists = false;      // something; a link only when what it names exists
    bool isLink = false;
    bool isFolder = false;    // behind a link too
    bool isFile = false;      // a regular file, behind a link too
    qint64 size = 0;
};
PlaceStatus placeStatus(const QString &path);

} // namespace kvz
