#pragma once

#include <QString>

// Who the program is to QCoreApplication, and so to QStandardPaths: the
// organisation "Tarvelon" and the application "zelmaro-kvz" give the data
// folder ~/.local/share/Tarvelon/zelmaro-kvz, where the backups live.
namespace kvz {

// Sets the organisation, its domain and the application's name. Call it
// before anything looks up a standard path.
void setApplicationIdentity();

// The data folder of versions 1.1.1.3 and older: "Zelmaro kvz" directly in the
// user's data directory.
QString oldDataFolder();

// Moves what `oldFolder` holds into `newFolder` once: the whole folder when
// the new one does not exist yet, otherwise every entry the new one does not
// have; the old folder goes away when it ends up empty. True when nothing is
// left to move (also when there was no old folder).
bool moveOldDataFolder(const QString &oldFolder, const QString &newFolder);

} // namespace kvz
