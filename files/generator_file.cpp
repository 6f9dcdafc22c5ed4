/*
 * Writes a generator file through QSaveFile and reads it back as fixed-size records, of which only
 * the last whole one counts. Reading fills one record buffer at a time through readUpTo, swaps
 * each full buffer into place as the latest record, and decodes that one once the file ends. Every
 * failure leaves ok false and gives a reason.
 */
#include "files/generator_file.h"

#include "files/file_texts.h"
#include "files/record_codec.h"
#include "files/record_layout.h"

#include <QFile>
#include <QSaveFile>
#include <utility>

namespace kvz {

namespace {

constexpr qsizetype kRecordSize = record_layout::kRecordSize;

// Reads up to `size` bytes; fewer only at the end of the file. -1 on an error.
qint64 readUpTo(QFile &file, char *out, qint64 size)
{
    qint64 total = 0;
    while (total < size) {
        // QFile::read may return fewer bytes than asked, so reading goes on until the record is
        // full, the file ends or an error comes.
        const qint64 got = file.read(out + total, size - total);
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        total += got;
    }
    return total;
}

} // namespace

FileWriteResult writeGeneratorFile(const QString &path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        // The reason is taken before cancelWriting, which discards the temporary file and leaves
        // the target untouched.
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, reason};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

FileReadResult readGeneratorFile(const QString &path)
{
    FileReadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.reason = file.errorString();
        return result;
    }

    // Two buffers: the record being read and the last whole one.
    QByteArray reading(kRecordSize, Qt::Uninitialized);
    QByteArray last(kRecordSize, Qt::Uninitialized);
    qint64 wholeRecords = 0;
    for (;;) {
        const qint64 got = readUpTo(file, reading.data(), kRecordSize);
        if (got < 0) {
            result.reason = file.errorString();
            return result;
        }
        if (got == 0)
            break;
        if (got < kRecordSize) {
            // Example: 2 whole records and 3 further bytes report the file's length, 2 *
            // kRecordSize + 3.
            result.reason = text::kReasonPartialRecord.arg(wholeRecords * kRecordSize + got).arg(kRecordSize);
            return result;
        }
        std::swap(reading, last);
        ++wholeRecords;
    }
    if (wholeRecords == 0) {
        result.reason = text::kReasonEmptyFile;
        return result;
    }
    // One whole record always decodes.
    [[maybe_unused]] const RecordReadError error = decodeLastRecordInto(last, result.record);
    Q_ASSERT(error == RecordReadError::None);
    result.ok = true;
    return result;
}

} // namespace kvz
