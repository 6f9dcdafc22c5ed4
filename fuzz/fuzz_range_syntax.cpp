// The number syntax of the range edits on any text.
//
// Checked: a text that converts gives back the same number when that number is
// printed in decimal; a plain decimal text converts exactly when its value fits
// 32 bits, to the value the C library reads from it; blanks or tabs before a
// converting text change nothing, anything after it stops the conversion.

#include "engine/range_syntax.h"

#include <QString>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace kvz;

namespace {

[[noreturn]] void fail(const char *what)
{
    fprintf(stderr, "property broken: %s\n", what);
    abort();
}

// Digits only, with an optional sign: the texts a C library reads the same way.
bool isPlainDecimal(const std::string &s)
{
    size_t at = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    if (at == s.size() || s.size() > 64)
        return false;
    for (; at < s.size(); ++at)
        if (s[at] < '0' || s[at] > '9')
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 256)
        return 0;
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    const std::optional<std::int32_t> value = convertInteger(text);

    if (value) {
        const std::optional<std::int32_t> printed = convertInteger(QString::number(*value));
        if (printed != value)
            fail("a converted number printed in decimal converts to another number");
        if (convertInteger(QStringLiteral(" \t") + text) != value)
            fail("leading blanks change the number");
        if (convertInteger(text + QStringLiteral("x")) || convertInteger(text + QStringLiteral(" ")))
            fail("text after the number is accepted");
    }
    if (isPlainDecimal(bytes)) {
        errno = 0;
        const long long expected = std::strtoll(bytes.c_str(), nullptr, 10);
        const bool fits = errno == 0 && expected >= INT32_MIN && expected <= INT32_MAX;
        if (value.has_value() != fits || (fits && *value != expected))
            fail("a plain decimal text converts differently from the C library");
    }
    return 0;
}
