/*
 * Reads the XML through a QBuffer and, once a document type declares entities, reports the end of
 * the document from then on.
 */
#include "results/document_xml.h"

namespace kvz {

DocumentXml::DocumentXml(const QByteArray &bytes)
{
    m_buffer.setData(bytes);
    m_buffer.open(QIODevice::ReadOnly);
    m_xml.setDevice(&m_buffer);
}

QXmlStreamReader::TokenType DocumentXml::readNext()
{
    if (m_entities)
        return QXmlStreamReader::EndDocument;
    const QXmlStreamReader::TokenType token = m_xml.readNext();
    if (token == QXmlStreamReader::DTD && !m_xml.entityDeclarations().isEmpty()) {
        m_entities = true;
        return QXmlStreamReader::EndDocument;
    }
    return token;
}

} // namespace kvz
