/*
 * Parses user-typed integers by hand: leading blanks, a sign, a base prefix, then digits checked
 * against that base. The value is built in 64-bit arithmetic against a limit. digitValue maps a
 * character to its value for any base up to 16, and convertInteger rejects a digit that is not
 * below the chosen base.
 */
#include "engine/range_syntax.h"

namespace kvz {

namespace {

int digitValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

} // namespace

std::optional<std::int32_t> convertInteger(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Blanks after a sign or prefix are not skipped, so "- 5" fails at the blank.
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    int base = 10;
    if (i < n) {
        const QChar c = text[i];
        if (c == u'$' || c == u'x' || c == u'X') {
            base = 16;
            ++i;
        } else if (c == u'%') {
            base = 2;
            ++i;
        } else if (c == u'&') {
            base = 8;
            ++i;
        } else if (c == u'0' && i + 1 < n && text[i + 1] == u'x') {
            base = 16;
            i += 2;
        }
    }

    if (i >= n)
        return std::nullopt;   // nothing, or a sign or prefix without digits

    // The negative limit is one larger, so "-2147483648" converts while "2147483648" does not.
    const std::int64_t limit = negative ? std::int64_t{2147483648} : std::int64_t{2147483647};
    std::int64_t value = 0;
    for (; i < n; ++i) {
        const int d = digitValue(text[i]);
        if (d < 0 || d >= base)
            return std::nullopt;
        value = value * base + d;
        // Checking after each digit keeps value well within int64, since it never exceeds the
        // limit times 16 plus 15.
        if (value > limit)
            return std::nullopt;
    }
    // Negating in int64 before the cast keeps -2147483648 exact.
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace kvz
