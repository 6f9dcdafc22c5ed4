#pragma once

#include <QByteArray>
#include <QList>
#include <utility>

#include <zip.h>

namespace kvz::testing {

// A ZIP archive of the named entries, made in memory: documents that Word or
// Writer never write, built for a test.
inline QByteArray zipArchive(const QList<std::pair<QByteArray, QByteArray>> &entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(target);
    zip_t *archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    for (const auto &[name, bytes] : entries) {
        zip_source_t *entry = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        zip_file_add(archive, name.constData(), entry, ZIP_FL_OVERWRITE);
    }
    zip_close(archive);
    QByteArray out;
    if (zip_source_open(target) == 0) {
        zip_source_seek(target, 0, SEEK_END);
        out.resize(qsizetype(zip_source_tell(target)));
        zip_source_seek(target, 0, SEEK_SET);
        zip_source_read(target, out.data(), zip_uint64_t(out.size()));
        zip_source_close(target);
    }
    zip_source_free(target);
    zip_error_fini(&error);
    return out;
}

} // namespace kvz::testing
