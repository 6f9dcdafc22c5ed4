/*
 * Turns a recovery copy into one byte block and reads it back. copyBytes writes a header, a
 * QDataStream payload with the record cut to the file's history slots and compressed, and a
 * SHA-256 of all before it. parseCopy checks the header and checksum, reads the fields in the same
 * order, accepts older copies that end before the extras or the journal, and rejects a record that
 * does not decode.
 */
#include "recovery/recovery_copy.h"

#include "files/history_packing.h"
#include "files/record_codec.h"
#include "files/record_layout.h"
#include "recovery/recovery_texts.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

namespace kvz {

namespace {

constexpr QByteArrayView kHeader = "KVZ-ZALOHA 2\n";
// Fixed, so that writer and reader agree on one stream format whatever Qt build runs them.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;
const qsizetype kChecksumSize = QCryptographicHash::hashLength(QCryptographicHash::Sha256);

QByteArray checksum(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// The record with every history cut from its front until it fits the file's
// slots; the copy keeps the whole lists beside it.
QByteArray fittingRecordBytes(TGeneratorRecord record)
{
    // At least one item goes per pass, so the loop ends, and at most the whole list. A history
    // packing into 503 slots against 500 loses its first 3 items, and the test repeats.
    while (const auto k = firstOverflowingSubject(record)) {
        QList<QByteArray> &history = record.subject(*k).history;
        const qsizetype excess = packedHistorySize(history) - record_layout::kHistorySlots;
        history.remove(0, qBound<qsizetype>(1, excess, history.size()));
    }
    return encodeRecord(record).bytes;
}

int drawnNumbers(const QString &item)
{
    int count = 0;
    // For "12,5,-,7," the entries are 12, 5, - and 7, giving 3; "-" and "---" fail toInt.
    for (const QString &entry : item.split(u',', Qt::SkipEmptyParts)) {
        bool number = false;
        entry.toInt(&number);
        count += number ? 1 : 0;
    }
    return count;
}

} // namespace

QList<int> RecoveryCopy::drawCounts() const
{
    QList<int> counts;
    for (int k = 1; k <= subjectCount(); ++k) {
        int count = 0;
        for (const QString &item : shown[static_cast<size_t>(k - 1)].history)
            count += drawnNumbers(item);
        counts.append(count);
    }
    return counts;
}

int RecoveryCopy::subjectCount() const
{
    return subjectCountFromText(record.RADIOB2).value_or(4);
}

QByteArray copyBytes(const RecoveryCopy &copy)
{
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(kStreamVersion);
        // Moments go out in UTC; parseCopy turns them back to local time.
        out << copy.written.toUTC() << copy.fileName << copy.saved << copy.savedAt.toUTC();
        out << qCompress(fittingRecordBytes(copy.record), 1);
        for (const SubjectView &s : copy.shown)
            out << s.name << s.from << s.to << s.number << s.history;
        for (const SubjectDraw &d : copy.draws) {
            out << qint32(d.counter);
            for (std::int32_t entry : d.table)
                out << qint32(entry);
        }
        const WindowExtras &e = copy.extras;
        out << e.classList << e.drawnCandidates << e.candidate << e.header << e.commands;
        // Last, so that a copy of a program that knew no journal reads as one without it.
        out << copy.journal.path << copy.journal.pending << qint64(copy.journal.onDisk) << copy.journal.waiting;
    }
    QByteArray bytes = kHeader.toByteArray() + payload;
    bytes += checksum(bytes);
    return bytes;
}

bool looksLikeCopy(QByteArrayView bytes)
{
    return bytes.startsWith(kHeader);
}

CopyReadResult parseCopy(QByteArrayView bytes)
{
    CopyReadResult result;
    if (!looksLikeCopy(bytes)) {
        result.reason = text::kReasonNotACopy;
        return result;
    }
    // The size test comes first, so first() and last() never ask for more bytes than exist.
    if (bytes.size() < kHeader.size() + kChecksumSize
        || checksum(bytes.first(bytes.size() - kChecksumSize)) != bytes.last(kChecksumSize)) {
        result.reason = text::kReasonChecksum;
        return result;
    }
    const QByteArray payload = bytes.sliced(kHeader.size(), bytes.size() - kHeader.size() - kChecksumSize).toByteArray();
    QDataStream in(payload);
    in.setVersion(kStreamVersion);
    RecoveryCopy &copy = result.copy;
    QByteArray compressed;
    in >> copy.written >> copy.fileName >> copy.saved >> copy.savedAt >> compressed;
    for (SubjectView &s : copy.shown)
        in >> s.name >> s.from >> s.to >> s.number >> s.history;
    for (SubjectDraw &d : copy.draws) {
        qint32 value = 0;
        in >> value;
        d.counter = value;
        for (std::int32_t &entry : d.table) {
            in >> value;
            entry = value;
        }
    }
    // Copies made before the window's extras were kept end here.
    if (!in.atEnd()) {
        WindowExtras &e = copy.extras;
        in >> e.classList >> e.drawnCandidates >> e.candidate >> e.header >> e.commands;
    }
    // The journal is read last for the same reason, so a copy that has extras but no journal ends
    // here.
    if (!in.atEnd()) {
        qint64 onDisk = 0;
        in >> copy.journal.path >> copy.journal.pending >> onDisk >> copy.journal.waiting;
        copy.journal.onDisk = onDisk;
    }
    // A failed stream leaves the record empty, so the size test rejects it. A wrong size, bytes
    // left after the journal, or a record that fails to decode all give the unreadable reason.
    const QByteArray record = in.status() == QDataStream::Ok ? qUncompress(compressed) : QByteArray();
    if (record.size() != record_layout::kRecordSize || !in.atEnd()
        || decodeLastRecordInto(record, copy.record) != RecordReadError::None) {
        result.reason = text::kReasonUnreadable;
        return result;
    }
    copy.written = copy.written.toLocalTime();
    // An invalid savedAt is left invalid.
    if (copy.savedAt.isValid())
        copy.savedAt = copy.savedAt.toLocalTime();
    result.ok = true;
    return result;
}

} // namespace kvz
