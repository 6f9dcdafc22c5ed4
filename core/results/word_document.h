#pragma once

#include "results/document_lines.h"

#include <QByteArray>

namespace kvz {

// The paragraphs of a Word document (.docx): `documentXml` is its
// word/document.xml, `numberingXml` its word/numbering.xml (empty when it has
// none), which tells numbered lists from bulleted ones.
DocumentText wordDocumentText(const QByteArray &documentXml, const QByteArray &numberingXml);

} // namespace kvz
