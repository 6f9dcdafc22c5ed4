#pragma once

#include <QByteArrayView>
#include <QString>

namespace kvz {

// Keeps the old content of a file that is about to be rewritten in place (a
// folder that allows no new file), somewhere a cut-off rewrite cannot reach, so
// that the old content can be brought back.
class InPlaceGuard
{
public:
    virtual ~InPlaceGuard() = default;

    // Called before the rewrite starts, with the content the file will get.
    // False when the old content could not be kept; the file is then not touched.
    virtual bool keepOldContent(const QString &path, QByteArrayView newContent) = 0;
    // Called once the new content is complete on the disk.
    virtual void rewritten(const QString &path) = 0;
};

} // namespace kvz
