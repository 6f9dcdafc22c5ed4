#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QXmlStreamReader>

namespace kvz {

// An XML part of a Word or Writer document, read token by token from the bytes
// in small pieces (never decoded whole). A document type that declares
// entities ends the reading before any of them is expanded: real documents
// declare none, and a few bytes of such a declaration can expand into
// gigabytes.
class DocumentXml
{
public:
    explicit DocumentXml(const QByteArray &bytes);
    DocumentXml(const DocumentXml &) = delete;
    DocumentXml &operator=(const DocumentXml &) = delete;

    QXmlStreamReader &reader() { return m_xml; }
    bool atEnd() const { return m_entities || m_xml.atEnd(); }
    QXmlStreamReader::TokenType readNext();
    // The reading ended at declared entities.
    bool declaresEntities() const { return m_entities; }

private:
    QBuffer m_buffer;
    QXmlStreamReader m_xml;
    bool m_entities = false;
};

} // namespace kvz
