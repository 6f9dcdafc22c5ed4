#include "app/utf8_cut.h"

namespace kvz {

namespace {
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}

qsizetype utf8PrefixLength(QByteArrayView bytes, qsizetype capacity)
{
    if (bytes.size() <= capacity)
        return bytes.size();
    if (capacity <= 0)
        return 0;
    // The byte at `capacity` is the first one cut off; if it continues a character,
    // step back to that character's lead byte and cut before it.
    qsizetype cut = capacity;
    while (cut > 0 && isContinuationByte(bytes[cut]))
        --cut;
    return cut;
}

} // namespace kvz
