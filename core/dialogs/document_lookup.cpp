/*
 * Cuts texts to the ExecApp buffer, resolves a document against one base folder, and builds and
 * searches the ordered base folders. findDocument calls lookUpDocument once per entry of
 * documentBases' list and returns the first base where the file exists, or else the first base's
 * answer.
 */
#include "dialogs/document_lookup.h"

#include "app/app_identity.h"
#include "app/utf8_cut.h"

#include <QDir>
#include <QFileInfo>

namespace kvz {

QString execAppText(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // With 251 bytes whose two-byte character fills bytes 249 and 250, the prefix length is 249,
    // so left() drops that whole character.
    return QString::fromUtf8(bytes.left(utf8PrefixLength(bytes, kExecAppTextCapacity)));
}

DocumentLookup lookUpDocument(const QString &fileName, const QString &folder, const QString &workingDir)
{
    // QDir::filePath returns an absolute folder unchanged, so workingDir only matters for a
    // relative folder.
    const QDir base(QDir(workingDir).filePath(execAppText(folder)));
    const QFileInfo document(base.filePath(execAppText(fileName)));
    DocumentLookup result;
    result.path = QDir::cleanPath(document.absoluteFilePath());
    // A folder named like the document is not a file, so it gets kExecAppFileNotFound.
    if (document.isFile())
        result.code = 0;
    else if (document.dir().exists())
        result.code = kExecAppFileNotFound;
    else
        result.code = kExecAppPathNotFound;
    return result;
}

QStringList documentBases(const QString &workingDir, const QStringList &dataDirs, const QString &executableDir)
{
    const QString programFolder = QString::fromLatin1(identity::kDataFolder);
    QStringList bases{workingDir};
    for (const QString &dataDir : dataDirs)
        bases << QDir(dataDir).filePath(programFolder);
    bases << QDir(executableDir).filePath(QStringLiteral("../share/") + programFolder);
    bases << executableDir;
    for (QString &base : bases)
        base = QDir::cleanPath(QDir(base).absolutePath());
    // removeDuplicates keeps each first occurrence, so the search order stays as built.
    bases.removeDuplicates();
    return bases;
}

DocumentLookup findDocument(const QString &fileName, const QString &folder, const QStringList &bases)
{
    DocumentLookup first;
    for (qsizetype i = 0; i < bases.size(); ++i) {
        const DocumentLookup here = lookUpDocument(fileName, folder, bases[i]);
        if (here.code == 0)
            return here;
        // Only the first base's miss is kept, so its code is the one reported.
        if (i == 0)
            first = here;
    }
    return first;
}

} // namespace kvz
