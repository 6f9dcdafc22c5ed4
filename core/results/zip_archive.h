#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kvz {

// Entries read from a ZIP archive held in memory (a .docx or .odt document).
struct ZipEntries
{
    enum class Status : std::uint8_t {
        Read,          // every entry asked for that the archive holds is in `entries`
        Damaged,       // no archive, or one that cannot be read (a bad checksum included)
        TooLarge,      // an entry asked for unpacks to more than the limit
        Unsupported,   // this build reads no archives
    };
    Status status = Status::Damaged;
    QHash<QString, QByteArray> entries;   // by name; an entry the archive lacks is missing here
};

// Whether `bytes` begin like a ZIP archive.
bool looksLikeZip(const QByteArray &bytes);

// Unpacks the entries named `names` (those the archive has) from `zip`, each at
// most `entryLimit` bytes unpacked.
ZipEntries readZipEntries(const QByteArray &zip, const QStringList &names, qint64 entryLimit);

} // namespace kvz
