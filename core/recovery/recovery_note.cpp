/*
 * Writes and reads the small note beside a recovery file. After a header it holds key lines for
 * the moment written, the record's checksum and the generator's file name, and parseNote expects
 * them in exactly that order.
 */
#include "recovery/recovery_note.h"

#include <QCryptographicHash>

namespace kvz {

namespace {

constexpr QByteArrayView kHeader = "KVZ-OBNOVA 1\n";
constexpr QByteArrayView kWrittenKey = "zapisane=";
constexpr QByteArrayView kChecksumKey = "sha256=";
constexpr QByteArrayView kFileKey = "subor=";

// The value of line `key` at `from`; moves `from` past the line's end.
std::optional<QByteArrayView> takeLine(QByteArrayView bytes, qsizetype &from, QByteArrayView key)
{
    // The key must start right at from; a line with no newline also counts as missing.
    if (!bytes.sliced(from).startsWith(key))
        return std::nullopt;
    const qsizetype start = from + key.size();
    const qsizetype end = bytes.indexOf('\n', start);
    if (end < 0)
        return std::nullopt;
    from = end + 1;
    return bytes.sliced(start, end - start);
}

} // namespace

QByteArray recordChecksum(QByteArrayView recordBytes)
{
    return QCryptographicHash::hash(recordBytes, QCryptographicHash::Sha256);
}

QByteArray noteBytes(const RecoveryNote &note)
{
    QByteArray bytes(kHeader.data(), kHeader.size());
    // UTC to the millisecond; ISO date text is ASCII, so Latin-1 suffices.
    bytes += kWrittenKey.toByteArray() + note.written.toUTC().toString(Qt::ISODateWithMs).toLatin1() + '\n';
    bytes += kChecksumKey.toByteArray() + note.checksum.toHex() + '\n';
    // No newline follows, so the file name runs to the end of the bytes and may itself hold
    // newlines.
    bytes += kFileKey.toByteArray() + note.fileName.toUtf8();
    return bytes;
}

std::optional<RecoveryNote> parseNote(QByteArrayView bytes)
{
    if (!bytes.startsWith(kHeader))
        return std::nullopt;
    qsizetype at = kHeader.size();
    const auto written = takeLine(bytes, at, kWrittenKey);
    const auto checksum = written ? takeLine(bytes, at, kChecksumKey) : std::nullopt;
    if (!checksum || !bytes.sliced(at).startsWith(kFileKey))
        return std::nullopt;

    RecoveryNote note;
    note.written = QDateTime::fromString(QString::fromLatin1(*written), Qt::ISODateWithMs);
    note.checksum = QByteArray::fromHex(checksum->toByteArray());
    note.fileName = QString::fromUtf8(bytes.sliced(at + kFileKey.size()));
    // An unparsable date, or a checksum not of SHA-256 length, makes the whole note unreadable.
    if (!note.written.isValid() || note.checksum.size() != QCryptographicHash::hashLength(QCryptographicHash::Sha256))
        return std::nullopt;
    return note;
}

} // namespace kvz
