/*
 * Cuts ExecApp texts to a 250-byte buffer on a UTF-8 character boundary and resolves a document
 * path, classing it as found, missing file or missing folder.
 */
#include "dialogs/document_lookup.h"

#include "app/utf8_cut.h"

#include <QDir>
#include <QFileInfo>

namespace kvz {

QString execAppText(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return QString::fromUtf8(bytes.left(utf8PrefixLength(bytes, kExecAppTextCapacity)));
}

DocumentLookup lookUpDocument(const QString &fileName, const QString &folder, const QString &workingDir)
{
    // QDir::filePath returns an absolute folder unchanged, so workingDir only prefixes a relative
    // one.
    const QDir base(QDir(workingDir).filePath(execAppText(folder)));
    const QFileInfo document(base.filePath(execAppText(fileName)));
    DocumentLookup result;
    result.path = QDir::cleanPath(document.absoluteFilePath());
    if (document.isFile())
        result.code = 0;
    else if (document.dir().exists())
        result.code = kExecAppFileNotFound;
    else
        result.code = kExecAppPathNotFound;
    return result;
}

} // namespace kvz
