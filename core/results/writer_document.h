#pragma once

#include "results/document_lines.h"

#include <QByteArray>

namespace kvz {

// The paragraphs of a Writer document (.odt): `contentXml` is its content.xml,
// `stylesXml` its styles.xml (empty when it has none); the list styles of both
// tell numbered lists from bulleted ones.
DocumentText writerDocumentText(const QByteArray &contentXml, const QByteArray &stylesXml);

} // namespace kvz
