#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <optional>

namespace kvz {

// The few bytes written beside a recovery file: when it was written, under which
// file name the generator was known, and a checksum of the record, so that a
// damaged recovery file is never taken for a generator.
struct RecoveryNote
{
    QDateTime written;     // UTC, to the millisecond
    QString fileName;      // the generator's file; empty for a generator never saved
    QByteArray checksum;   // SHA-256 of the record's bytes

    bool operator==(const RecoveryNote &) const = default;
};

QByteArray recordChecksum(QByteArrayView recordBytes);

// Text lines "key=value" in UTF-8; the file name comes last and may hold any character.
QByteArray noteBytes(const RecoveryNote &note);
// Nothing when a line is missing or unreadable.
std::optional<RecoveryNote> parseNote(QByteArrayView bytes);

} // namespace kvz
