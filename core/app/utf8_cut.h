#pragma once

#include <QByteArrayView>

namespace kvz {

// Where UTF-8 text may be cut to fit a fixed-size field without leaving part of
// a character behind. Every place that cuts text to a byte limit uses these.

// Length of `bytes` without its last character when the end of `bytes` cuts
// that character short (its lead byte promises more bytes than follow).
qsizetype utf8CompleteLength(QByteArrayView bytes);

// Length of the longest prefix of `bytes` that is at most `capacity` bytes long
// and does not end inside a UTF-8 character.
qsizetype utf8PrefixLength(QByteArrayView bytes, qsizetype capacity);

} // namespace kvz
