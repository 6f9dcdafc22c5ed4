/*
 * Converts file names between the file system's bytes and QString so that bytes that are not UTF-8
 * survive the round trip, and reports what stands at a path. nameFromNative() copies well-formed
 * UTF-8 runs and maps each stray byte to a lone low surrogate. nativeName() reverses that only
 * when holdsRawBytes() finds such a character, and otherwise leaves the encoding to
 * QFile::encodeName. placeStatus() uses lstat and stat on the raw bytes outside Windows, and
 * QFileInfo otherwise.
 */
#include "app/native_name.h"

#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace kvz {

namespace {

constexpr char16_t kRawByteBase = 0xDC00;   // a byte b >= 0x80 that is no UTF-8 becomes U+DC00 + b

// The length of the well-formed UTF-8 sequence at `i`, or 0.
qsizetype sequenceLength(QByteArrayView bytes, qsizetype i)
{
    const auto at = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = at(i);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Leads 0x80..0xC1 and 0xF5..0xFF fall to the else branch and count as malformed.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;   // no overlong form
        if (lead == 0xED)
            high = 0x9F;   // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;   // nothing past U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the name is malformed, so its lead and then each following
    // continuation byte become raw bytes.
    if (i + length > bytes.size())
        return 0;
    if (at(i + 1) < low || at(i + 1) > high)
        return 0;
    for (qsizetype k = 2; k < length; ++k) {
        if (at(i + k) < 0x80 || at(i + k) > 0xBF)
            return 0;
    }
    return length;
}

bool isRawByte(QStringView name, qsizetype i)
{
    const char16_t c = name[i].unicode();
    // U+DC80..U+DCFF covers exactly the bytes 0x80..0xFF; the high-surrogate check keeps the low
    // half of a real pair from being read as a raw byte.
    return c >= kRawByteBase + 0x80 && c <= kRawByteBase + 0xFF && (i == 0 || !name[i - 1].isHighSurrogate());
}

} // namespace

QString nameFromNative(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    qsizetype run = 0;   // start of the well-formed bytes not added yet
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype length = sequenceLength(bytes, i);
        if (length > 0) {
            i += length;
            continue;
        }
        // Example: bytes 'a', 0xE8, 'b' give 'a', U+DCE8, 'b', because 0xE8 expects two
        // continuation bytes and 'b' is not one.
        name += QString::fromUtf8(bytes.sliced(run, i - run));
        name += QChar(char16_t(kRawByteBase + static_cast<unsigned char>(bytes[i])));
        run = ++i;
    }
    name += QString::fromUtf8(bytes.sliced(run));
    return name;
}

QByteArray nativeName(QStringView name)
{
    // Without raw bytes the name goes through Qt's usual encoding.
    if (!holdsRawBytes(name))
        return QFile::encodeName(name.toString());
    QByteArray bytes;
    qsizetype run = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isRawByte(name, i))
            continue;
        bytes += name.sliced(run, i - run).toUtf8();
        bytes += char(name[i].unicode() - kRawByteBase);
        run = i + 1;
    }
    bytes += name.sliced(run).toUtf8();
    return bytes;
}

bool holdsRawBytes(QStringView name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isRawByte(name, i))
            return true;
    }
    return false;
}

PlaceStatus placeStatus(const QString &path)
{
    PlaceStatus place;
#ifndef Q_OS_WIN
    if (holdsRawBytes(path)) {
        const QByteArray native = nativeName(path);
        // lstat looks at the link itself and stat at what it names, so a dangling link returns
        // with isLink true and exists false.
        struct stat link {};
        if (::lstat(native.constData(), &link) != 0)
            return place;
        place.isLink = S_ISLNK(link.st_mode);
        struct stat target {};
        if (::stat(native.constData(), &target) != 0)
            return place;
        place.exists = true;
        place.isFolder = S_ISDIR(target.st_mode);
        place.isFile = S_ISREG(target.st_mode);
        place.size = place.isFile ? qint64(target.st_size) : 0;
        return place;
    }
#endif
    const QFileInfo info(path);
    place.isLink = info.isSymLink();
    place.exists = info.exists();
    place.isFolder = info.isDir();
    place.isFile = info.isFile();
    place.size = place.isFile ? info.size() : 0;
    return place;
}

} // namespace kvz
