/*
 * Converts a TGeneratorRecord to and from the fixed-size record bytes of the generator file. Every
 * number is stored little-endian, byte by byte, so the bytes do not depend on the host. Writing
 * first packs each subject's history into slots and stops, naming the subject, when any list needs
 * more than kHistorySlots; otherwise it zeroes the buffer region by region and puts each field at
 * the offset record_layout gives. Reading checks that the file is a nonzero multiple of the record
 * size and then decodes only the last record, clamping every stored length and count to its field.
 */
#include "files/record_codec.h"

#include "app/utf8_cut.h"
#include "files/history_packing.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kvz {

namespace layout = record_layout;

// These tie the question-text rows to the file layout, so a size mismatch stops the build instead
// of shifting the rows.
static_assert(RecordQuestionTexts::kSlotSize == layout::kQuestionSlotSize);
static_assert(RecordQuestionTexts::kByteSize == kSubjects * layout::kQuestionRowSize);

namespace {

// --- writing ---------------------------------------------------------------

void putUnsigned(char *out, std::uint64_t value, int bytes)
{
    // The least significant byte goes first: 0x1234 in 2 bytes becomes 0x34, 0x12.
    for (int i = 0; i < bytes; ++i)
        out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void putBool(char *out, bool value) { out[0] = value ? 1 : 0; }
void putU16(char *out, std::uint16_t value) { putUnsigned(out, value, 2); }
// A negative value is stored as its two's-complement bits, so -1 becomes FF FF FF FF.
void putI32(char *out, std::int32_t value) { putUnsigned(out, static_cast<std::uint32_t>(value), 4); }
// The double's bit pattern is stored as is, so NaN and infinity come back unchanged.
void putDouble(char *out, double value) { putUnsigned(out, std::bit_cast<std::uint64_t>(value), 8); }

// The field's bytes behind the text must already be zero.
void putString(char *out, qsizetype capacity, QByteArrayView text)
{
    // The length is that of the longest prefix of whole UTF-8 characters that fits the capacity.
    // For example, "abcdé" (6 bytes) in a 5-byte field keeps "abcd" with length 4. The length byte
    // comes first and the text follows it.
    const qsizetype length = utf8PrefixLength(text, capacity);
    out[0] = static_cast<char>(length);
    if (length > 0)
        std::memcpy(out + 1, text.data(), static_cast<size_t>(length));
}

void zero(char *record, qsizetype from, qsizetype to)
{
    std::memset(record + from, 0, static_cast<size_t>(to - from));
}

void putSubject(char *record, int k, const TGeneratorSubject &subject, const QList<QByteArray> &packed)
{
    const layout::SubjectOffsets at = layout::subjectOffsets(k);
    putString(record + at.from, layout::kRangeTextCapacity, subject.from);
    putString(record + at.to, layout::kRangeTextCapacity, subject.to);
    putString(record + at.name, layout::kNameCapacity, subject.name);
    putBool(record + at.active, subject.active);
    // This is the packed slot count, not history.size(): one long item split into three slots
    // counts as 3.
    putU16(record + at.count, static_cast<std::uint16_t>(packed.size()));
    char *slot = record + at.history;
    // encode has already checked that the packed list fits, so the slots stay inside the history
    // area.
    for (const QByteArray &item : packed) {
        putString(slot, layout::kHistoryItemCapacity, item);
        slot += layout::kHistorySlotSize;
    }
}

// --- reading ---------------------------------------------------------------

std::uint64_t getUnsigned(const char *in, int bytes)
{
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= std::uint64_t(static_cast<unsigned char>(in[i])) << (8 * i);
    return value;
}

bool getBool(const char *in) { return in[0] != 0; }
std::uint16_t getU16(const char *in) { return static_cast<std::uint16_t>(getUnsigned(in, 2)); }
// Going through uint32 restores the sign: FF FF FF FF reads back as -1.
std::int32_t getI32(const char *in) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(getUnsigned(in, 4))); }
double getDouble(const char *in) { return std::bit_cast<double>(getUnsigned(in, 8)); }

qsizetype storedLength(const char *in, qsizetype capacity)
{
    // A length byte larger than the field, as in a damaged file, is clamped so that reading stays
    // within the field.
    return std::min<qsizetype>(static_cast<unsigned char>(in[0]), capacity);
}

QByteArray getString(const char *in, qsizetype capacity)
{
    return QByteArray(in + 1, storedLength(in, capacity));
}

void getSubject(const char *record, int k, TGeneratorSubject &subject)
{
    const layout::SubjectOffsets at = layout::subjectOffsets(k);
    subject.from = getString(record + at.from, layout::kRangeTextCapacity);
    subject.to = getString(record + at.to, layout::kRangeTextCapacity);
    subject.name = getString(record + at.name, layout::kNameCapacity);
    subject.active = getBool(record + at.active);
    // A count beyond the slot area is clamped, so no slot outside the list is read.
    const int count = std::min<int>(getU16(record + at.count), layout::kHistorySlots);
    subject.history.clear();
    subject.history.reserve(count);
    const char *slot = record + at.history;
    for (int i = 0; i < count; ++i, slot += layout::kHistorySlotSize)
        subject.history.append(getString(slot, layout::kHistoryItemCapacity));
    // Runs of slots ending in "," are joined back into single items, the inverse of packHistory
    // apart from entries cut to fit.
    unpackHistory(subject.history);
}

void decodeRecord(const char *in, TGeneratorRecord &record)
{
    record.RADIOB1 = getBool(in + layout::kRepetitionOffset);
    record.RADIOB2 = getString(in + layout::kSubjectCountOffset, layout::kSubjectCountCapacity);
    for (int k = 1; k <= kSubjects; ++k)
        getSubject(in, k, record.subject(k));
    record.RADIOB63 = getDouble(in + layout::kSaveDateOffset);
    record.RADIOB64 = getDouble(in + layout::kSaveTimeOffset);
    record.RADIOB65.readRows(in + layout::kQuestionTextsOffset);
    for (int k = 1; k <= kSubjects; ++k)
        record.kon(k) = getI32(in + layout::questionCountOffset(k));
    record.RADIOB67 = getBool(in + layout::kShowQuestionTextsOffset);
}

RecordReadError checkData(QByteArrayView fileBytes)
{
    if (fileBytes.isEmpty())
        return RecordReadError::NoData;
    // For example, a file one and a half records long fails as PartialRecord and nothing is
    // decoded.
    if (fileBytes.size() % layout::kRecordSize != 0)
        return RecordReadError::PartialRecord;
    return RecordReadError::None;
}

const char *lastRecord(QByteArrayView fileBytes)
{
    // The caller must have passed checkData, so at least one whole record lies before this
    // pointer; earlier records are ignored.
    return fileBytes.data() + fileBytes.size() - layout::kRecordSize;
}

} // namespace

std::optional<int> firstOverflowingSubject(const TGeneratorRecord &record)
{
    // Reports the lowest-numbered subject that overflows. packedHistorySize counts exactly what
    // packHistory would give.
    for (int k = 1; k <= kSubjects; ++k)
        if (packedHistorySize(record.subject(k).history) > layout::kHistorySlots)
            return k;
    return std::nullopt;
}

namespace {

// Returns the first subject whose history does not fit, or 0 when the record was written.
int encode(const TGeneratorRecord &record, QByteArray &buffer)
{
    // All subjects are packed and checked before the buffer is resized, so a failed encode leaves
    // the buffer as it was.
    std::array<QList<QByteArray>, kSubjects> packed;
    for (int k = 1; k <= kSubjects; ++k) {
        packed[size_t(k - 1)] = packHistory(record.subject(k).history);
        if (packed[size_t(k - 1)].size() > layout::kHistorySlots)
            return k;
    }

    buffer.resize(layout::kRecordSize);
    char *out = buffer.data();

    // putString writes only a length and the text, and a reused buffer may still hold an earlier
    // record. Zeroing first keeps the bytes behind each text at zero.
    zero(out, 0, layout::kQuestionTextsOffset);
    putBool(out + layout::kRepetitionOffset, record.RADIOB1);
    putString(out + layout::kSubjectCountOffset, layout::kSubjectCountCapacity, record.RADIOB2);
    for (int k = 1; k <= kSubjects; ++k)
        putSubject(out, k, record.subject(k), packed[size_t(k - 1)]);
    putDouble(out + layout::kSaveDateOffset, record.RADIOB63);
    putDouble(out + layout::kSaveTimeOffset, record.RADIOB64);

    record.RADIOB65.writeRows(out + layout::kQuestionTextsOffset);
    // The file has question rows beyond kSubjects; zeroing from row kSubjects + 1 up to the counts
    // keeps them zero.
    zero(out, layout::questionTextOffset(kSubjects + 1, 1), layout::kQuestionCountsOffset);

    // Zeroing up to the end also clears any bytes between the counts and the last flag.
    zero(out, layout::kQuestionCountsOffset, layout::kRecordSize);
    for (int k = 1; k <= kSubjects; ++k)
        putI32(out + layout::questionCountOffset(k), record.kon(k));
    putBool(out + layout::kShowQuestionTextsOffset, record.RADIOB67);
    // 0 can stand for success because subjects are numbered from 1.
    return 0;
}

} // namespace

bool encodeRecordInto(const TGeneratorRecord &record, QByteArray &buffer)
{
    return encode(record, buffer) == 0;
}

EncodeResult encodeRecord(const TGeneratorRecord &record)
{
    EncodeResult result;
    result.overflowingSubject = encode(record, result.bytes);
    return result;
}

RecordReadError decodeLastRecordInto(QByteArrayView fileBytes, TGeneratorRecord &record)
{
    const RecordReadError error = checkData(fileBytes);
    // On any error the record is left untouched, so the caller's earlier values remain.
    if (error == RecordReadError::None)
        decodeRecord(lastRecord(fileBytes), record);
    return error;
}

DecodeResult decodeLastRecord(QByteArrayView fileBytes)
{
    DecodeResult result;
    result.error = decodeLastRecordInto(fileBytes, result.record);
    if (result.ok())
        result.recordCount = fileBytes.size() / layout::kRecordSize;
    return result;
}

} // namespace kvz
