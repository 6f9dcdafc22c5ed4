#include "app/utf8_cut.h"

namespace kvz {

namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Bytes a UTF-8 character occupies, judged by its first byte (1 for anything that
// does not start a multi-byte character).
int sequenceLength(char first)
{
    const auto lead = static_cast<unsigned char>(first);
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

qsizetype utf8CompleteLength(QByteArrayView bytes)
{
    const qsizetype length = bytes.size();
    if (length == 0)
        return 0;
    // Step back from the last byte to the first byte of its character.
    qsizetype start = length - 1;
    while (start > 0 && isContinuationByte(bytes[start]))
        --start;
    return start + sequenceLength(bytes[start]) > length ? start : length;
}

qsizetype utf8PrefixLength(QByteArrayView bytes, qsizetype capacity)
{
    if (bytes.size() <= capacity)
        return bytes.size();
    if (capacity <= 0)
        return 0;
    return utf8CompleteLength(bytes.first(capacity));
}

} // namespace kvz
