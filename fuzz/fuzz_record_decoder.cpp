// The generator-file decoder on damaged records. The input patches a valid
// record (mostly its small fields, where every byte means something) or, when
// its first byte says so, is the whole file as it is.
//
// Checked: the decoder reads nothing outside the data (AddressSanitizer, the
// data sit in a buffer of exactly their size); a record decodes exactly when
// the data are a whole number of records; decode, encode, decode gives the same
// bytes again.

#include "files/record_codec.h"
#include "files/record_layout.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace kvz;

namespace {

constexpr qsizetype kRecordSize = record_layout::kRecordSize;
constexpr qsizetype kSmallFields = record_layout::kQuestionTextsOffset;

[[noreturn]] void fail(const char *what)
{
    fprintf(stderr, "property broken: %s\n", what);
    abort();
}

const QByteArray &baseRecord()
{
    static const QByteArray base = [] {
        TGeneratorRecord r;
        r.RADIOB2 = "4";
        for (int k = 1; k <= kSubjects; ++k) {
            r.subject(k).from = "1";
            r.subject(k).to = "10";
            r.subject(k).name = "Predmet";
        }
        r.subject(1).history = {"1,2,-,3,", "4"};
        r.subject(2).history = {"7", "---", "8"};
        return encodeRecord(r).bytes;
    }();
    return base;
}

// Patches: [offset: 3 bytes][length: 1 byte][bytes]. The offset's top bit picks
// the question texts; otherwise it falls in the small fields before them.
void applyPatches(char *record, const uint8_t *data, size_t size)
{
    size_t at = 0;
    while (at + 4 <= size) {
        const uint32_t raw = uint32_t(data[at]) | uint32_t(data[at + 1]) << 8 | uint32_t(data[at + 2]) << 16;
        size_t length = data[at + 3];
        at += 4;
        length = std::min(length, size - at);
        const qsizetype offset = (raw & 0x800000u) ? kSmallFields + qsizetype(raw & 0x7FFFFFu) % (kRecordSize - kSmallFields)
                                                    : qsizetype(raw) % kSmallFields;
        const qsizetype fits = std::min<qsizetype>(qsizetype(length), kRecordSize - offset);
        memcpy(record + offset, data + at, size_t(fits));
        at += length;
    }
}

// Doubles compared by their bits: a NaN save moment is read back as the same NaN.
bool sameRecord(TGeneratorRecord a, TGeneratorRecord b)
{
    if (memcmp(&a.RADIOB63, &b.RADIOB63, sizeof(double)) != 0 || memcmp(&a.RADIOB64, &b.RADIOB64, sizeof(double)) != 0)
        return false;
    a.RADIOB63 = b.RADIOB63 = 0;
    a.RADIOB64 = b.RADIOB64 = 0;
    return a == b;
}

void checkStable(const TGeneratorRecord &first)
{
    static QByteArray encoded;
    static TGeneratorRecord second;
    if (!encodeRecordInto(first, encoded))
        fail("a decoded record does not encode again");
    if (encoded.size() != kRecordSize)
        fail("an encoded record has the wrong size");
    if (decodeLastRecordInto(encoded, second) != RecordReadError::None)
        fail("an encoded record does not decode");
    if (!sameRecord(first, second))
        fail("decode, encode, decode is not stable");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static TGeneratorRecord decoded;
    if (data[0] == 0) {
        // The data as a whole file: short, empty or odd-sized.
        std::unique_ptr<char[]> exact(new char[size - 1]);
        memcpy(exact.get(), data + 1, size - 1);
        const bool whole = size - 1 > 0 && (size - 1) % size_t(kRecordSize) == 0;
        const RecordReadError error = decodeLastRecordInto(QByteArrayView(exact.get(), qsizetype(size - 1)), decoded);
        if ((error == RecordReadError::None) != whole)
            fail("a file decoded that is no whole number of records, or the reverse");
        if (whole)
            checkStable(decoded);
        return 0;
    }
    // A buffer of exactly one record, so that a read past it is caught.
    static std::unique_ptr<char[]> exact(new char[size_t(kRecordSize)]);
    memcpy(exact.get(), baseRecord().constData(), size_t(kRecordSize));
    applyPatches(exact.get(), data + 1, size - 1);
    if (decodeLastRecordInto(QByteArrayView(exact.get(), kRecordSize), decoded) != RecordReadError::None)
        fail("a whole record does not decode");
    checkStable(decoded);
    return 0;
}
