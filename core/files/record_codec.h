#pragma once

#include "files/generator_record.h"
#include "files/record_layout.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace kvz {

// Writing: every field is written at its offset, little-endian; texts are cut to
// their field's capacity without splitting a UTF-8 character; every byte no field
// covers is zero. A history list that needs more than 500 slots (see
// history_packing.h) is never cut: nothing is written and the subject is named.

// The first subject (1..10) whose history does not fit its 500 slots.
std::optional<int> firstOverflowingSubject(const TGeneratorRecord &record);

struct EncodeResult
{
    QByteArray bytes;              // the record's kRecordSize bytes; empty when a history does not fit
    int overflowingSubject = 0;    // 1..10 when subject k's history does not fit, else 0

    bool ok() const { return overflowingSubject == 0; }
};

EncodeResult encodeRecord(const TGeneratorRecord &record);

// The same into a buffer kept between calls; it is resized to kRecordSize and
// overwritten entirely. Returns false, leaving `buffer` as it was, when a
// history does not fit (firstOverflowingSubject() names the subject).
bool encodeRecordInto(const TGeneratorRecord &record, QByteArray &buffer);

// Reading: a file is a sequence of whole records, the last of which counts. A
// length byte above its field's capacity reads as the capacity, a history count
// above 500 as 500; everything else is taken as it is, however odd.
enum class RecordReadError {
    None,
    NoData,          // no bytes at all: nothing to apply
    PartialRecord,   // the data end inside a record (also when shorter than one record)
};

struct DecodeResult
{
    RecordReadError error = RecordReadError::None;
    qsizetype recordCount = 0;   // whole records in the data
    TGeneratorRecord record;     // the last record, when error is None

    bool ok() const { return error == RecordReadError::None; }
};

DecodeResult decodeLastRecord(QByteArrayView fileBytes);

// The same into a record kept between calls; on an error `record` is untouched.
RecordReadError decodeLastRecordInto(QByteArrayView fileBytes, TGeneratorRecord &record);

} // namespace kvz
