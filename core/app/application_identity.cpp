/*
 * Gives the program the organisation and application names that QStandardPaths builds its data
 * folder from. It also moves an older data folder's content into the new one: a single rename of
 * the whole folder is tried first, and the move falls back to entry by entry.
 */
#include "app/application_identity.h"

#include "app/app_identity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kvz {

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(identity::kOrganizationName));
    QCoreApplication::setOrganizationDomain(QString::fromLatin1(identity::kOrganizationDomain));
    QCoreApplication::setApplicationName(QString::fromLatin1(identity::kApplicationName));
}

QString oldDataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Zelmaro kvz"));
}

bool moveOldDataFolder(const QString &oldFolder, const QString &newFolder)
{
    const QFileInfo old(oldFolder);
    // A missing path, a plain file or a link to a folder leaves nothing to move, so the caller
    // gets true and a link's target is never touched.
    if (!old.isDir() || old.isSymLink())
        return true;
    QDir parent;
    if (!QFileInfo::exists(newFolder)) {
        // One rename on the same disk moves it all at once.
        if (!parent.mkpath(QFileInfo(newFolder).absolutePath()))
            return false;
        if (parent.rename(oldFolder, newFolder))
            return true;
        // The rename failed, so an empty target folder is made and the loop below moves the
        // entries one at a time.
        if (!parent.mkpath(newFolder))
            return false;
    }
    QDir from(oldFolder);
    const QDir to(newFolder);
    bool allMoved = true;
    const auto entries = from.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : entries) {
        // What the new folder already has is newer than the old copy: both stay.
        if (QFileInfo::exists(to.filePath(name)) || !from.rename(name, to.filePath(name)))
            allMoved = false;
    }
    // Every entry was moved, so the old folder is empty and rmdir can remove it. Entries kept
    // because the new folder already had them leave it in place, and the result is false.
    if (allMoved)
        parent.rmdir(oldFolder);
    return allMoved;
}

} // namespace kvz
