#pragma once

#include <QString>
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

} // namespace kvz
