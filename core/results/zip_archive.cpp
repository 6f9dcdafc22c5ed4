/*
 * Reads named entries of an in-memory ZIP archive with libzip when the build has it; otherwise
 * readZipEntries reports Unsupported. readZipEntries opens the buffer as a read-only archive,
 * looks up each name and hands it to readEntry. readEntry checks the recorded size against the
 * limit and reads exactly that many bytes. A failing entry stops the loop and empties the result,
 * so the entries are either every requested one the archive holds or none.
 */
#include "results/zip_archive.h"

#ifdef KVZ_HAVE_LIBZIP
#include <zip.h>
#endif

namespace kvz {

bool looksLikeZip(const QByteArray &bytes)
{
    // Only the local file header signature at the very start is checked.
    return bytes.startsWith("PK\x03\x04");
}

#ifdef KVZ_HAVE_LIBZIP

namespace {

// One entry, unpacked, or the status that stopped it.
ZipEntries::Status readEntry(zip_t *archive, zip_int64_t index, qint64 entryLimit, QByteArray &out)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    // An entry without a recorded size counts as damaged, since the limit could not be checked.
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return ZipEntries::Status::Damaged;
    // Checked against the recorded size before anything is unpacked.
    if (stat.size > static_cast<zip_uint64_t>(entryLimit))
        return ZipEntries::Status::TooLarge;
    zip_file_t *file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    if (!file)
        return ZipEntries::Status::Damaged;
    out.resize(static_cast<qsizetype>(stat.size));
    // The size in the directory may lie; read one byte more to notice.
    qsizetype filled = 0;
    char spare;
    bool damaged = false;
    for (;;) {
        // Once the buffer is full, the one-byte read must return 0. Any byte there means the entry
        // is longer than recorded.
        const bool intoSpare = filled == out.size();
        const zip_int64_t n = intoSpare ? zip_fread(file, &spare, 1)
                                        : zip_fread(file, out.data() + filled,
                                                    static_cast<zip_uint64_t>(out.size() - filled));
        if (n < 0) {
            damaged = true;
            break;
        }
        if (n == 0)
            break;
        if (intoSpare) {
            damaged = true;   // more bytes than announced
            break;
        }
        filled += static_cast<qsizetype>(n);
    }
    zip_fclose(file);
    // A short read, with fewer bytes than recorded, also counts as damaged.
    if (damaged || filled != out.size())
        return ZipEntries::Status::Damaged;
    return ZipEntries::Status::Read;
}

} // namespace

ZipEntries readZipEntries(const QByteArray &zip, const QStringList &names, qint64 entryLimit)
{
    ZipEntries result;
    zip_error_t error;
    zip_error_init(&error);
    // With freep 0, libzip does not free the bytes of `zip`.
    zip_source_t *source = zip_source_buffer_create(zip.constData(), static_cast<zip_uint64_t>(zip.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return result;
    }
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        return result;
    }
    // The status stays Damaged until the archive opens. With no names asked for, or none found, it
    // is Read with no entries.
    result.status = ZipEntries::Status::Read;
    for (const QString &name : names) {
        const zip_int64_t index = zip_name_locate(archive, name.toUtf8().constData(), 0);
        // A name the archive lacks is skipped and is not an error.
        if (index < 0)
            continue;
        QByteArray bytes;
        result.status = readEntry(archive, index, entryLimit, bytes);
        if (result.status != ZipEntries::Status::Read)
            break;
        result.entries.insert(name, bytes);
    }
    zip_discard(archive);   // also frees the source
    // A failed entry also drops the entries read before it.
    if (result.status != ZipEntries::Status::Read)
        result.entries.clear();
    return result;
}

#else

ZipEntries readZipEntries(const QByteArray &, const QStringList &, qint64)
{
    ZipEntries result;
    result.status = ZipEntries::Status::Unsupported;
    return result;
}

#endif

} // namespace kvz
