#pragma once

#include "files/generator_file.h"
#include "files/in_place_guard.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <map>
#include <memory>

class QLockFile;

namespace kvz {

// The old content of files that Save rewrites in place, kept in the copies'
// folder until the new content is complete:
//
//   prepis-<stamp>.zaloha   the file's path, its old content and a checksum of
//                           the content it is getting; written whole
//   prepis-<stamp>.lock     held while the rewrite runs
//
// A backup whose lock nobody holds belongs to a rewrite that was cut off.
class RewriteBackups final : public InPlaceGuard
{
public:
    explicit RewriteBackups(const QString &folder);
    ~RewriteBackups() override;

    bool keepOldContent(const QString &path, QByteArrayView newContent) override;
    void rewritten(const QString &path) override;

    struct Interrupted
    {
        QString backupPath;
        QString target;        // the file that was being rewritten
        QDateTime kept;        // when its old content was kept
        QByteArray oldContent;
    };

    // Backups of rewrites that were cut off and left the file neither as it was
    // nor as it was to become. The other backups of ended rewrites are removed.
    QList<Interrupted> claimInterrupted();
    // Writes the old content back into the file (in place where it must) and
    // removes the backup once it succeeded; cut off, the backup stays.
    FileWriteResult putBack(const Interrupted &rewrite);
    // Moves the old content out as a generator file of its own, beside the
    // copies put aside, and removes the backup. Returns the new file's path,
    // empty when it could not be written.
    QString setAside(const Interrupted &rewrite);

private:
    QString m_folder;
    std::map<QString, std::pair<QString, std::unique_ptr<QLockFile>>> m_running;   // target -> backup, lock
};

} // namespace kvz
