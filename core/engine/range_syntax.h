#pragma once

#include <QStringView>
#include <cstdint>
#include <optional>

namespace kvz {

// Converts a number text typed by the user: optional leading blanks or tabs,
// an optional "+" or "-", an optional base prefix ("$", "x", "X" or "0x" for
// hexadecimal, "%" for binary, "&" for octal), then digits of that base and
// nothing after them. Empty texts, bare prefixes, trailing characters and
// values outside the signed 32-bit range do not convert.
std::optional<std::int32_t> convertInteger(QStringView text);

} // namespace kvz
