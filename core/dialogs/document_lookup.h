#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Finding the document that ExecApp hands to the desktop.
namespace kvz {

// Result codes of ExecApp. They follow the shell convention the program grew
// up with: a value above 32 means the document went to its application.
inline constexpr quint32 kExecAppDone = 42;
inline constexpr quint32 kExecAppFileNotFound = 2;    // no such file in the folder
inline constexpr quint32 kExecAppPathNotFound = 3;    // no such folder
inline constexpr quint32 kExecAppNoApplication = 31;  // the desktop has no application for it

// ExecApp passes each of its texts through a buffer of 250 bytes; a longer
// text keeps its first 250 bytes, without splitting a UTF-8 character.
inline constexpr qsizetype kExecAppTextCapacity = 250;
QString execAppText(const QString &text);

struct DocumentLookup
{
    QString path;       // absolute path of the document
    quint32 code = 0;   // 0 when the document exists, else kExecAppFileNotFound or kExecAppPathNotFound
};

// `fileName` taken in `folder`, and a relative `folder` in `workingDir`; both
// texts are cut to the buffer first.
DocumentLookup lookUpDocument(const QString &fileName, const QString &folder, const QString &workingDir);

// The folders a relative document folder is taken in, in this order: the
// working directory; the program's folder in each data directory (`dataDirs`,
// from QStandardPaths) and in the share/ folder of the prefix the executable
// is installed in; the executable's own folder. Each folder appears once.
QStringList documentBases(const QString &workingDir, const QStringList &dataDirs, const QString &executableDir);

// The first of `bases` in which the document exists. When it exists in none,
// the answer for the first base, with its code.
DocumentLookup findDocument(const QString &fileName, const QString &folder, const QStringList &bases);

} // namespace kvz
