/*
 * Lays out the exam protocol as a list of blocks, each with a measured height and a painting
 * function. Only after all blocks exist are they shared out on pages and painted, so every page
 * footer can give the total page count. paintExamProtocol fills a ProtocolPages with the header
 * paragraphs, the draw table and a closing group. It joins each draw's rows, and the closing
 * group, with keepTogether so no page break falls inside them. printExamProtocol paints through a
 * print job begun and ended by the print_job functions; saveExamProtocolPdf paints into a PDF
 * writer and then checks the written file for its end marker.
 */
#include "print/exam_protocol_printer.h"

#include "journal/protocol_texts.h"
#include "print/print_job.h"
#include "print/print_style.h"
#include "print/print_texts.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextOption>
#include <algorithm>
#include <functional>

namespace kvz {

namespace {

namespace tx = protocol_text;
namespace ps = print_style;

// A piece of the protocol that stays on one page: its height, and how it paints
// itself at a given top.
struct Block
{
    // Height in device pixels, including any space kept after the content; the pager moves down by
    // exactly this amount after the block.
    qreal height = 0;
    // Paints with its top at the given y in device pixels; the block's x positions are fixed when
    // it is built.
    std::function<void(qreal top)> paint;
};

// Without ligatures: a PDF would keep "fi" of "Žofia" as one sign, and a
// search for the name in it would not find it.
QFont withoutLigatures(QFont font)
{
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Sizes are in points; like every font of the protocol, it leaves ligatures off.
QFont fontOf(int points, bool bold = false, bool italic = false)
{
    QFont font(ps::kExamFontFamily, points);
    font.setBold(bold);
    font.setItalic(italic);
    return withoutLigatures(font);
}

// Lays out and paints the protocol; everything is measured before anything is
// painted, so that every page knows how many pages there are.
class ProtocolPages
{
public:
    // All geometry is taken from the device once: width and height in device pixels, and m_unit to
    // turn points into pixels (300 dpi gives 300 / 72 ≈ 4.17 pixels per point). Measurements go
    // through the painter's font metrics, so this is built after the painter has begun on the
    // device.
    ProtocolPages(QPainter &painter, QPagedPaintDevice &device)
        : m_painter(painter)
        , m_device(device)
        , m_width(device.width())
        , m_pageHeight(device.height())
        , m_unit(device.logicalDpiY() / 72.0)
    {
        // The five table columns as shares of the full width, summing to 1. With a width of 2000
        // pixels they start at 0, 200, 600, 1000 and 1140 and are 200, 400, 400, 140 and 860 wide.
        const qreal columnShares[5] = {0.10, 0.20, 0.20, 0.07, 0.43};
        qreal x = 0;
        for (int i = 0; i < 5; ++i) {
            m_columnX[i] = x;
            m_columnWidth[i] = m_width * columnShares[i];
            x += m_columnWidth[i];
        }
        // Two small-font lines are kept free at the bottom of every page; the page number is drawn
        // in the lower of them.
        m_footerHeight = lineHeight(fontOf(ps::kExamSmallPoints)) * 2;
    }

    // Converts points to device pixels; points(2) at 300 dpi is about 8.3 pixels.
    qreal points(qreal pt) const { return pt * m_unit; }

    // Sets the painter's font as a side effect even though the method is const; drawText sets its
    // own font again before painting.
    qreal lineHeight(const QFont &font) const
    {
        m_painter.setFont(font);
        return m_painter.fontMetrics().lineSpacing();
    }

    // Wraps the same way as drawText, at word boundaries or inside an overlong word, so the
    // measured height matches what is painted. The 1e9 height keeps the box from cutting the text.
    qreal textHeight(const QFont &font, qreal width, const QString &text) const
    {
        m_painter.setFont(font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        return m_painter.boundingRect(QRectF(0, 0, width, 1e9), text, option).height();
    }

    // The alignment applies inside `rect`; no clipping flag is passed, so text taller than the
    // rectangle is not cut off here.
    void drawText(const QFont &font, const QRectF &rect, const QString &text, Qt::Alignment align = Qt::AlignLeft)
    {
        m_painter.setFont(font);
        QTextOption option(align);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_painter.drawText(rect, text, option);
    }

    // A paragraph over the whole width.
    void addParagraph(const QFont &font, const QString &text, qreal spaceAfter = 0, Qt::Alignment align = Qt::AlignLeft)
    {
        // Measured once here; the lambda captures the text and h by value, so the block paints
        // exactly what was measured.
        const qreal h = textHeight(font, m_width, text);
        m_blocks.append({h + spaceAfter, [this, font, text, h, align](qreal top) {
                             drawText(font, QRectF(0, top, m_width, h), text, align);
                         }});
    }

    // A signer's name on the left, the line to sign on from the middle of the page.
    void addSignature(const QFont &font, const QString &signer, const QString &line, qreal spaceAfter)
    {
        const qreal half = m_width / 2;
        // The row is as tall as the taller half, so a long name that wraps pushes the next
        // signature down.
        const qreal h = std::max(textHeight(font, half, signer), textHeight(font, half, line));
        m_blocks.append({h + spaceAfter, [this, font, signer, line, h, half](qreal top) {
                             drawText(font, QRectF(0, top, half, h), signer);
                             drawText(font, QRectF(half, top, half, h), line);
                         }});
    }

    // A block that only takes vertical room, such as the gap before the closing group.
    void addSpace(qreal height) { m_blocks.append({height, [](qreal) {}}); }

    // One line of the table: its cells from the left; the top rule when `rule`.
    void addRow(const QStringList &cells, const QFont &font, bool rule)
    {
        // Cells are padded by 2 points on each side, and the row is as tall as its tallest wrapped
        // cell plus top and bottom padding. Cells are matched to columns by index, so at most five
        // may be passed.
        const qreal pad = points(2);
        qreal h = 0;
        for (int i = 0; i < cells.size(); ++i)
            h = std::max(h, textHeight(font, m_columnWidth[i] - 2 * pad, cells.at(i)));
        h += 2 * pad;
        m_blocks.append({h, [this, cells, font, h, pad, rule](qreal top) {
                             if (rule) {
                                 // The rule is half a point wide across the full width; the pen is
                                 // then set back to plain black for the text.
                                 m_painter.setPen(QPen(Qt::black, points(0.5)));
                                 m_painter.drawLine(QPointF(0, top), QPointF(m_width, top));
                             }
                             m_painter.setPen(Qt::black);
                             for (int i = 0; i < cells.size(); ++i) {
                                 drawText(font, QRectF(m_columnX[i] + pad, top + pad, m_columnWidth[i] - 2 * pad, h),
                                          cells.at(i));
                             }
                         }});
    }

    // Bold column titles with a rule above. paint() copies this block to the top of each page that
    // continues the table.
    void addTableHead()
    {
        addRow({tx::kColumnTime, tx::kColumnCandidate, tx::kColumnSubject, tx::kColumnNumber, tx::kColumnQuestion},
               fontOf(ps::kExamTablePoints, true), true);
    }

    // An event told in words, across the table.
    void addEvent(const QString &time, const QString &event)
    {
        // Events are italic so they stand apart from draw rows. The time sits in the first column
        // and the text runs from the second column to the right edge.
        const QFont font = fontOf(ps::kExamTablePoints, false, true);
        const qreal pad = points(2);
        // The measured width is the painted one, because m_columnX[1] equals m_columnWidth[0].
        const qreal h = textHeight(font, m_width - m_columnWidth[0] - 2 * pad, event) + 2 * pad;
        m_blocks.append({h, [this, font, time, event, h, pad](qreal top) {
                             m_painter.setPen(QPen(Qt::black, points(0.5)));
                             m_painter.drawLine(QPointF(0, top), QPointF(m_width, top));
                             drawText(font, QRectF(pad, top + pad, m_columnWidth[0] - 2 * pad, h), time);
                             drawText(font, QRectF(m_columnX[1] + pad, top + pad, m_width - m_columnX[1] - 2 * pad, h),
                                      event);
                         }});
    }

    // Blocks that stay together on one page.
    void keepTogether(qsizetype from)
    {
        // Replaces the blocks from index `from` to the end with one block whose height is their
        // sum and which paints each part one below the other, so the pager can break only before
        // or after the group. Three rows of 20, 30 and 25 pixels become one 75-pixel block
        // painting at top, top + 20 and top + 50.
        Block joined;
        QList<Block> parts = m_blocks.mid(from);
        m_blocks.resize(from);
        for (const Block &b : parts)
            joined.height += b.height;
        joined.paint = [parts](qreal top) {
            for (const Block &b : parts) {
                b.paint(top);
                top += b.height;
            }
        };
        m_blocks.append(joined);
    }

    // Callers record this index before adding blocks, to pass it later to keepTogether or paint.
    qsizetype blockCount() const { return m_blocks.size(); }

    // Shares the blocks out on pages; the table's head comes again on every page
    // that continues the table (from `tableFrom` to `tableTo`).
    int paint(qsizetype tableFrom, qsizetype tableTo)
    {
        // A new page starts when a block would reach into the footer, but only if something is
        // already on the page. A block taller than the room is placed alone and runs past it.
        const qreal room = m_pageHeight - m_footerHeight;
        // Copied only for its height; the pages point at the head block in m_blocks itself.
        Block head = m_blocks.at(tableFrom);
        // Each page is a list of block tops and pointers into m_blocks. m_blocks no longer changes
        // from here on, so the pointers stay valid while painting.
        QList<QList<std::pair<qreal, const Block *>>> pages(1);
        qreal y = 0;
        for (qsizetype i = 0; i < m_blocks.size(); ++i) {
            const Block &b = m_blocks.at(i);
            if (y > 0 && y + b.height > room) {
                pages.emplaceBack();
                y = 0;
                // Strictly between the head and tableTo, a new page first gets the table head at
                // its top and then the block below it. At the head itself, and from tableTo on,
                // nothing is repeated.
                if (i > tableFrom && i < tableTo) {
                    pages.last().append({y, &m_blocks.at(tableFrom)});
                    y += head.height;
                }
            }
            pages.last().append({y, &b});
            y += b.height;
        }
        // The page count is known before anything is painted, so each footer can state it.
        const int count = int(pages.size());
        for (int p = 0; p < count; ++p) {
            // The device already has its first page; newPage is called only before the second and
            // later ones.
            if (p > 0)
                m_device.newPage();
            for (const auto &[top, block] : pages.at(p))
                block->paint(top);
            // Page number and page count, centred in the lower half of the footer band.
            drawText(fontOf(ps::kExamSmallPoints), QRectF(0, m_pageHeight - m_footerHeight / 2, m_width, m_footerHeight / 2),
                     tx::kPageNumber.arg(p + 1).arg(count), Qt::AlignHCenter);
        }
        return count;
    }

private:
    QPainter &m_painter;
    QPagedPaintDevice &m_device;
    qreal m_width;
    qreal m_pageHeight;
    qreal m_unit;   // device pixels in one point
    qreal m_footerHeight = 0;
    qreal m_columnX[5]{};
    qreal m_columnWidth[5]{};
    QList<Block> m_blocks;
};

// An empty header field prints as a dotted line, to be filled in by hand.
QString orBlank(const QString &value)
{
    return value.isEmpty() ? ps::kExamBlank : value;
}

} // namespace

// Builds the blocks in reading order, then pages and paints them, and returns the page count. The
// painter must already be active on `device`.
int paintExamProtocol(QPainter &painter, QPagedPaintDevice &device, const ExamProtocol &protocol,
                      const QString &fileName)
{
    ProtocolPages pages(painter, device);
    const ProtocolHeader &h = protocol.header;
    const QFont body = fontOf(ps::kExamBodyPoints);
    // The title is bold and centred with 8 points below it; the header fields follow without gaps,
    // and the file line ends the header with 6 points below.
    pages.addParagraph(fontOf(ps::kExamTitlePoints, true), tx::kTitle, pages.points(8), Qt::AlignHCenter);
    pages.addParagraph(body, tx::kSchool + QStringLiteral(": ") + orBlank(h.school));
    pages.addParagraph(body, tx::kExam + QStringLiteral(": ") + orBlank(h.exam));
    // Class and date share one line, separated by five spaces.
    pages.addParagraph(body, tx::kClass + QStringLiteral(": ") + orBlank(h.className) + QStringLiteral("     ")
                                 + tx::kDate + QStringLiteral(": ") + orBlank(h.date));
    pages.addParagraph(body, tx::kChair + QStringLiteral(": ") + orBlank(h.chair));
    // Members are listed separated by commas, or as one dotted line when there are none.
    pages.addParagraph(body, tx::kMembers + QStringLiteral(": ")
                                 + (h.members.isEmpty() ? ps::kExamBlank : h.members.join(QStringLiteral(", "))));
    pages.addParagraph(body, tx::kFileLabel + fileName, pages.points(6));
    // The bold warning paragraph appears only when the protocol carries a warning.
    if (!protocol.warning.isEmpty())
        pages.addParagraph(fontOf(ps::kExamBodyPoints, true), tx::kWarningLabel + protocol.warning, pages.points(6));

    // The table runs from here to tableTo; paint() repeats its head on every page the table
    // continues on.
    const qsizetype tableFrom = pages.blockCount();
    pages.addTableHead();
    const QFont cell = fontOf(ps::kExamTablePoints);
    for (const ProtocolRow &row : protocol.rows) {
        // A row with event text prints as an event, whatever else it holds.
        if (!row.event.isEmpty()) {
            pages.addEvent(row.time, row.event);
            continue;
        }
        // A draw without picks gets one row with a dash for the subject and an empty number and
        // question.
        if (row.picks.isEmpty()) {
            pages.addRow({row.time, row.candidate, QStringLiteral("–"), QString(), QString()}, cell, true);
            continue;
        }
        // A draw stays on one page.
        const qsizetype draw = pages.blockCount();
        // Only the first pick row shows the time and candidate and has a rule above it, so the
        // picks of one draw read as one entry.
        for (qsizetype i = 0; i < row.picks.size(); ++i) {
            const ProtocolPick &pick = row.picks.at(i);
            pages.addRow({i == 0 ? row.time : QString(), i == 0 ? row.candidate : QString(), pick.subject,
                          pick.number, pick.question},
                         cell, i == 0);
        }
        // Joins the draw's rows so that no page break splits them.
        pages.keepTogether(draw);
    }
    // With no rows, a note inside the table range says so, below the head.
    if (protocol.rows.isEmpty())
        pages.addParagraph(cell, tx::kNoDraws);
    // Nothing is added between tableTo and closing, so both hold the same index; the closing group
    // lies outside the table and gets no repeated head.
    const qsizetype tableTo = pages.blockCount();

    // The last page: the count, the fingerprint and the signatures, together.
    const qsizetype closing = pages.blockCount();
    // The closing group starts with 10 points of space. As one kept-together block, it moves whole
    // to a new page when it does not fit.
    pages.addSpace(pages.points(10));
    pages.addParagraph(body, tx::kDrawCount.arg(protocol.draws), pages.points(6));
    pages.addParagraph(fontOf(ps::kExamBodyPoints, true),
                       tx::kFingerprintLabel + QStringLiteral(" (") + tx::kEntryLabel.arg(protocol.fingerprintEntry)
                           + u')');
    QFont mono = withoutLigatures(QFont(ps::kExamMonoFamily, ps::kExamFingerprintPoints));
    mono.setStyleHint(QFont::Monospace);
    mono.setBold(true);
    // The first 39 characters go on one line and everything from index 40 on the next; the
    // character at index 39 is not printed.
    const QString grouped = groupedHash(protocol.fingerprint);
    pages.addParagraph(mono, grouped.left(39) + u'\n' + grouped.mid(40), pages.points(4));
    pages.addParagraph(fontOf(ps::kExamSmallPoints), tx::kFingerprintHint, pages.points(18));
    // The chair always gets a signature line, even with an empty name; each member gets one as
    // well.
    QStringList signers{tx::kSignatureChair + QStringLiteral(": ") + h.chair};
    for (const QString &member : h.members)
        signers << tx::kSignatureMember + QStringLiteral(": ") + member;
    // Without members, two unnamed member lines are left for filling in by hand.
    if (h.members.isEmpty())
        signers << tx::kSignatureMember + QStringLiteral(": ") << tx::kSignatureMember + QStringLiteral(": ");
    for (const QString &signer : signers)
        pages.addSignature(body, signer, ps::kExamSignatureLine + u' ' + tx::kSignature, pages.points(14));
    // Joins everything from the space above the count down to the last signature into one block.
    pages.keepTogether(closing);
    return pages.paint(tableFrom, tableTo);
}

bool printExamProtocol(QPrinter &printer, const ExamProtocol &protocol, const QString &fileName, QString *error)
{
    // endPrintJob ends the job whether or not painting went well; the page count is not needed
    // here.
    QPainter painter;
    if (!beginPrintJob(painter, printer, error))
        return false;
    paintExamProtocol(painter, printer, protocol, fileName);
    return endPrintJob(painter, printer, error);
}

bool saveExamProtocolPdf(const QString &path, const ExamProtocol &protocol, const QString &fileName, QString *error)
{
    {
        // The inner scope ends the painter and destroys the writer before the file is read back,
        // so the check sees the finished file.
        QPdfWriter writer(path);
        writer.setResolution(ps::kExamPdfResolution);
        writer.setTitle(tx::kTitle);
        writer.setCreator(QStringLiteral("Zelmaro KVZ"));
        // Letter paper when the system locale uses the US measurement system, A4 otherwise; the
        // margins are 15 mm on every side.
        const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
        writer.setPageLayout(QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        QPainter painter;
        // When painting cannot start on the writer, the error names the file in native separators.
        if (!painter.begin(&writer)) {
            if (error)
                *error = text::kPrintNotStarted + QStringLiteral("\n\n")
                         + text::kPrintFileHint.arg(QDir::toNativeSeparators(path));
            return false;
        }
        paintExamProtocol(painter, writer, protocol, fileName);
        painter.end();
    }
    // A complete PDF has "%%EOF" within its last 64 bytes; a shorter file is searched whole. A
    // file that cannot be opened or is empty counts as incomplete.
    QFile file(path);
    const bool whole = file.open(QIODevice::ReadOnly) && file.size() > 0
                       && (file.seek(std::max<qint64>(0, file.size() - 64)), file.readAll().contains("%%EOF"));
    // The error is set only when the caller passed a place for it.
    if (!whole && error)
        *error = text::kPrintNotFinished + QStringLiteral("\n\n")
                 + text::kPrintFileHint.arg(QDir::toNativeSeparators(path));
    return whole;
}

} // namespace kvz
