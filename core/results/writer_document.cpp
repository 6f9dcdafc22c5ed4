/*
 * Extracts the paragraph text of an .odt body into a DocumentLines collector. readListStyles first
 * gathers, from styles.xml and then content.xml, whether each level of each named list style
 * numbers. The main pass over content.xml keeps a stack of open lists, a per-element flag telling
 * whether its character data is text, and a BlankCollapser that merges blanks. Paragraphs, table
 * rows and cells, spaces, tabs and line breaks go to the collector, and the first paragraph of a
 * top-level list item is marked numbered when its style numbers at level 1.
 */
#include "results/writer_document.h"

#include "results/document_xml.h"

#include <QHash>
#include <QXmlStreamReader>

namespace kvz {

namespace {

constexpr QStringView kTextNamespace = u"urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr QStringView kTableNamespace = u"urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr QStringView kOfficeNamespace = u"urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr QStringView kStyleNamespace = u"urn:oasis:names:tc:opendocument:xmlns:style:1.0";

// Unlike the Word reader, this one matches the attribute's namespace as well as its local name.
QString attribute(const QXmlStreamReader &xml, QStringView ns, QStringView local)
{
    for (const QXmlStreamAttribute &a : xml.attributes()) {
        if (a.namespaceUri() == ns && a.name() == local)
            return a.value().toString();
    }
    return {};
}

// Which levels of which list styles number their paragraphs.
using ListStyles = QHash<QString, QHash<int, bool>>;

// A level numbers only for list-level-style-number with a non-empty num-format, so bullets and
// images do not. A later read of the same style and level overwrites the earlier one, and levels
// before any list-style go under the empty style name.
void readListStyles(const QByteArray &xmlBytes, ListStyles &styles)
{
    DocumentXml part(xmlBytes);
    QXmlStreamReader &xml = part.reader();
    QString style;
    while (!part.atEnd()) {
        if (part.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.namespaceUri() == kOfficeNamespace && xml.name() == u"body")
            break;   // the styles come before the text
        if (xml.namespaceUri() != kTextNamespace)
            continue;
        const QStringView name = xml.name();
        if (name == u"list-style") {
            style = attribute(xml, kStyleNamespace, u"name");
        } else if (name.startsWith(u"list-level-style-")) {
            const int level = attribute(xml, kTextNamespace, u"level").toInt();
            const bool numbers = name == u"list-level-style-number"
                && !attribute(xml, kStyleNamespace, u"num-format").isEmpty();
            styles[style].insert(level, numbers);
        }
    }
}

// An open list: its style (inherited by nested lists without one of their own)
// and whether its current item still waits for its first paragraph.
struct OpenList
{
    QString style;
    bool itemWaiting = false;
};

// Character data of a paragraph: every run of blanks and line ends counts as
// one blank, and blanks at the paragraph's start count for nothing.
class BlankCollapser
{
public:
    void startParagraph() { m_blankBefore = true; }
    void keptCharacter() { m_blankBefore = false; }
    QString collapse(QStringView text)
    {
        QString out;
        out.reserve(text.size());
        for (QChar c : text) {
            const bool blank = c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
            // A blank after a blank, or at the start, is dropped: "  a \n b" gives "a b". A
            // trailing blank is kept.
            if (blank && m_blankBefore)
                continue;
            out += blank ? QChar(u' ') : c;
            m_blankBefore = blank;
        }
        return out;
    }

private:
    bool m_blankBefore = true;
};

} // namespace

DocumentText writerDocumentText(const QByteArray &contentXml, const QByteArray &stylesXml)
{
    ListStyles styles;
    // Read in this order so that content.xml's styles replace same-named ones from styles.xml.
    readListStyles(stylesXml, styles);
    readListStyles(contentXml, styles);

    DocumentLines lines;
    BlankCollapser blanks;
    QList<OpenList> lists;
    QList<bool> textElements;   // for each open element: whether its characters are text
    DocumentXml part(contentXml);
    QXmlStreamReader &xml = part.reader();
    while (!part.atEnd() && !lines.full()) {
        const auto token = part.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView ns = xml.namespaceUri();
            const QStringView name = xml.name();
            // Skipping these elements whole keeps their paragraphs out of the lines. Because
            // skipCurrentElement consumes their end tag, they push no textElements entry and the
            // stack stays balanced.
            if ((ns == kTextNamespace && (name == u"note" || name == u"tracked-changes"))
                || (ns == kOfficeNamespace && name == u"annotation")) {
                xml.skipCurrentElement();   // footnotes, comments and deleted text are not the list
                continue;
            }
            // One entry is pushed for every other start element, in any namespace, to match the
            // pop on each end element.
            textElements.append(ns == kTextNamespace);
            if (ns == kTableNamespace) {
                if (name == u"table-row")
                    lines.beginRow();
                else if (name == u"table-cell" || name == u"covered-table-cell")
                    lines.beginCell();
                continue;
            }
            if (ns != kTextNamespace)
                continue;
            if (name == u"list") {
                QString style = attribute(xml, kTextNamespace, u"style-name");
                // A nested list without its own style-name inherits the enclosing list's style.
                if (style.isEmpty() && !lists.isEmpty())
                    style = lists.last().style;
                lists.append({style, false});
            } else if (name == u"list-item" && !lists.isEmpty()) {
                lists.last().itemWaiting = true;
            } else if (name == u"list-header" && !lists.isEmpty()) {
                lists.last().itemWaiting = false;
            } else if (name == u"p" || name == u"h") {
                lines.beginParagraph();
                blanks.startParagraph();
                if (!lists.isEmpty() && lists.last().itemWaiting) {
                    lists.last().itemWaiting = false;
                    // The nesting depth is the level, so only an item of a top-level list can be
                    // marked, and only on its first paragraph.
                    const int level = static_cast<int>(lists.size());
                    if (level == 1 && styles.value(lists.last().style).value(level))
                        lines.markNumbered();
                }
            } else if (name == u"s") {
                const QString count = attribute(xml, kTextNamespace, u"c");
                // text:s stands for c spaces, 1 by default. An invalid c reads as 0 and becomes 1,
                // and a huge one is held to 1000.
                lines.append(QString(count.isEmpty() ? 1 : qBound(1, count.toInt(), 1000), u' '));
                // These spaces are kept as written, so a blank at the start of the next character
                // data is not dropped.
                blanks.keptCharacter();
            } else if (name == u"tab") {
                lines.append(u"\t");
                blanks.keptCharacter();
            } else if (name == u"line-break") {
                lines.append(u"\n");
                // After a line break, blanks are dropped just as at a paragraph's start.
                blanks.startParagraph();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (!textElements.isEmpty())
                textElements.removeLast();
            const QStringView ns = xml.namespaceUri();
            const QStringView name = xml.name();
            if (ns == kTableNamespace && name == u"table-row")
                lines.endRow();
            else if (ns == kTextNamespace && (name == u"p" || name == u"h"))
                lines.endParagraph();
            else if (ns == kTextNamespace && name == u"list" && !lists.isEmpty())
                lists.removeLast();
        } else if (token == QXmlStreamReader::Characters && !textElements.isEmpty() && textElements.last()) {
            // Only character data whose innermost open element is in the text namespace is kept;
            // characters directly inside office or table elements are dropped.
            lines.append(blanks.collapse(xml.text()));
        }
    }
    // Declared entities or a full collector give the same fixed result, and win over a parse
    // error.
    if (part.declaresEntities() || lines.full())
        return {true, true, {}, 0};
    // Any other parse error gives a default DocumentText.
    if (xml.hasError())
        return {};
    return lines.text();
}

} // namespace kvz
