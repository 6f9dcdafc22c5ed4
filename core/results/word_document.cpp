/*
 * Extracts the paragraph text of a .docx body into a DocumentLines collector. A first pass over
 * numbering.xml builds WordNumbering, which maps each list id through its abstract definition to
 * the format of each level. The main pass then streams document.xml, counting open runs and text
 * elements and routing characters, tabs, breaks and no-break hyphens into the collector. It marks
 * a paragraph numbered when its properties close on level 0 of a numbering list, and skips
 * tracked-change content and compatibility fallbacks so that only the current text is read.
 */
#include "results/word_document.h"

#include "results/document_xml.h"

#include <QHash>
#include <QXmlStreamReader>

namespace kvz {

namespace {

bool isWordNamespace(QStringView uri)
{
    // Both the transitional and the strict WordprocessingML namespaces are accepted.
    return uri == u"http://schemas.openxmlformats.org/wordprocessingml/2006/main"
        || uri == u"http://purl.oclc.org/ooxml/wordprocessingml/main";
}

// The value of the attribute `local` ("val", "ilvl", ...) whatever its prefix.
QString attribute(const QXmlStreamReader &xml, QStringView local)
{
    // The first attribute with that local name wins; when there is none, the result is an empty
    // string.
    for (const QXmlStreamAttribute &a : xml.attributes()) {
        if (a.name() == local)
            return a.value().toString();
    }
    return {};
}

// Which list levels number their paragraphs, from word/numbering.xml.
class WordNumbering
{
public:
    explicit WordNumbering(const QByteArray &numberingXml);

    // A paragraph of list `numId` at level `level` shows a number (not a bullet).
    bool numbers(const QString &numId, int level) const;

private:
    QHash<QString, QString> m_abstractOfList;            // numId -> abstractNumId
    QHash<QString, QHash<int, QString>> m_formats;        // abstractNumId -> level -> numFmt
};

// Definitions and list instances are told apart by inList. An abstractNumId child inside num links
// that list to its definition, while lvl and numFmt outside num fill the formats of the most
// recent abstractNum. A numFmt before any lvl is ignored because level starts at -1.
WordNumbering::WordNumbering(const QByteArray &numberingXml)
{
    DocumentXml part(numberingXml);
    QXmlStreamReader &xml = part.reader();
    QString abstractId, listId;
    int level = -1;
    bool inList = false;
    while (!part.atEnd()) {
        const auto token = part.readNext();
        // This is checked before the start-element filter, so leaving num is seen on its end tag.
        if (token == QXmlStreamReader::EndElement && xml.name() == u"num")
            inList = false;
        if (token != QXmlStreamReader::StartElement || !isWordNamespace(xml.namespaceUri()))
            continue;
        const QStringView name = xml.name();
        if (name == u"abstractNum") {
            abstractId = attribute(xml, u"abstractNumId");
        } else if (name == u"num") {
            listId = attribute(xml, u"numId");
            inList = true;
        } else if (name == u"abstractNumId" && inList) {
            m_abstractOfList.insert(listId, attribute(xml, u"val"));
        } else if (name == u"lvl" && !inList) {
            level = attribute(xml, u"ilvl").toInt();
        } else if (name == u"numFmt" && !inList && level >= 0) {
            m_formats[abstractId].insert(level, attribute(xml, u"val"));
        }
    }
}

bool WordNumbering::numbers(const QString &numId, int level) const
{
    if (numId.isEmpty() || numId == u"0")
        return false;   // numbering switched off
    const auto list = m_abstractOfList.constFind(numId);
    if (list == m_abstractOfList.cend())
        return true;    // a list the document does not describe: it still shows numbers
    // A definition that lacks this level gives an empty format, which counts as numbering.
    const QString format = m_formats.value(*list).value(level);
    return format != u"bullet" && format != u"none";
}

} // namespace

DocumentText wordDocumentText(const QByteArray &documentXml, const QByteArray &numberingXml)
{
    const WordNumbering numbering(numberingXml);
    DocumentLines lines;
    DocumentXml part(documentXml);
    QXmlStreamReader &xml = part.reader();
    int runs = 0;   // inside a run, where tabs and breaks are characters
    int texts = 0;  // inside a text element, whose characters are the text
    QString listId;
    int listLevel = 0;
    // Reading stops once the collector is full, and that case is reported below in the same way as
    // declared entities.
    while (!part.atEnd() && !lines.full()) {
        const auto token = part.readNext();
        // Character data counts only inside w:t, so character data of any other element is
        // dropped.
        if (token == QXmlStreamReader::Characters && texts > 0) {
            lines.append(xml.text());
        } else if (token == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            if (xml.namespaceUri() == u"http://schemas.openxmlformats.org/markup-compatibility/2006") {
                if (name == u"Fallback")
                    xml.skipCurrentElement();   // the same content again, for older programs
                continue;
            }
            if (!isWordNamespace(xml.namespaceUri()))
                continue;
            // A new paragraph resets the list id and level, since they come only from its own
            // properties.
            if (name == u"p") {
                lines.beginParagraph();
                listId.clear();
                listLevel = 0;
            } else if (name == u"numId") {
                listId = attribute(xml, u"val");
            } else if (name == u"ilvl") {
                listLevel = attribute(xml, u"val").toInt();
            } else if (name == u"pPrChange" || name == u"rPrChange" || name == u"del" || name == u"moveFrom") {
                xml.skipCurrentElement();   // what the paragraph was before a tracked change
            } else if (name == u"r") {
                ++runs;
            } else if (name == u"t") {
                ++texts;
            } else if (runs > 0 && name == u"tab") {
                lines.append(u"\t");
            } else if (runs > 0 && (name == u"br" || name == u"cr")) {
                lines.append(u"\n");
            } else if (runs > 0 && name == u"noBreakHyphen") {
                lines.append(u"-");
            } else if (name == u"tr") {
                lines.beginRow();
            } else if (name == u"tc") {
                lines.beginCell();
            }
        } else if (token == QXmlStreamReader::EndElement && isWordNamespace(xml.namespaceUri())) {
            const QStringView name = xml.name();
            // A paragraph is marked numbered when its pPr ends, by which point numId and ilvl have
            // been read. Only level 0 counts, so nested list items are not marked.
            if (name == u"p")
                lines.endParagraph();
            else if (name == u"pPr" && listLevel == 0 && numbering.numbers(listId, listLevel))
                lines.markNumbered();
            else if (name == u"r")
                --runs;
            else if (name == u"t" && texts > 0)
                --texts;
            else if (name == u"tr")
                lines.endRow();
        }
    }
    // Declared entities or a full collector give the same fixed result, and are checked first so
    // that they win over a parse error.
    if (part.declaresEntities() || lines.full())
        return {true, true, {}, 0};
    // Any other parse error gives a default DocumentText.
    if (xml.hasError())
        return {};
    return lines.text();
}

} // namespace kvz
