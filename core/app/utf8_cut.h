#pragma once

#include <QByteArrayView>

namespace kvz {

// Length of the longest prefix of `bytes` that is at most `capacity` bytes long
// and does not end inside a UTF-8 character.
qsizetype utf8PrefixLength(QByteArrayView bytes, qsizetype capacity);

} // namespace kvz
