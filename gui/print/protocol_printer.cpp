/*
 * Prints the text protocol line by line. The font is measured against the printer, and the page
 * height gives a number of line slots per page. protocolPages shares the lines out on pages of
 * that many slots, and each line is drawn at its slot. protocolLineFits gives the width test used
 * to lay out the lines beforehand.
 */
#include "print/protocol_printer.h"

#include "print/print_job.h"
#include "print/print_style.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cstdlib>

namespace kvz {

namespace {

QFont protocolFont()
{
    return QFont(print_style::kProtocolFontFamily, print_style::kProtocolPointSize);
}

// Lines follow each other at the height of a text in this font, without spacing.
int lineHeightOf(const QFontMetrics &metrics)
{
    // The height of one line of "I" in the font, taken as an absolute value.
    return std::abs(metrics.size(Qt::TextSingleLine, QStringLiteral("I")).height());
}

} // namespace

LineFits protocolLineFits(const QPrinter &printer)
{
    const QFontMetrics metrics(protocolFont(), &printer);
    // A printable width of 4800 pixels leaves 4800 − 100 − 100 = 4600 pixels for a line.
    const int room = printer.pageRect(QPrinter::DevicePixel).toRect().width() - print_style::kLeftMargin
                     - print_style::kRightMargin;
    return [metrics, room](const QString &line) { return metrics.horizontalAdvance(line) <= room; };
}

bool printProtocol(QPrinter &printer, const QList<ProtocolLine> &lines, QString *error)
{
    QPainter painter;
    if (!beginPrintJob(painter, printer, error))
        return false;

    const QFont font = protocolFont();
    painter.setFont(font);
    painter.setPen(print_style::kProtocolColour);

    const QFontMetrics metrics(font, &printer);
    // At least 1, so the slot count below never divides by zero.
    const int lineHeight = std::max(lineHeightOf(metrics), 1);
    const int firstTop = lineHeight + print_style::kTopMargin;
    const int pageHeight = printer.pageRect(QPrinter::DevicePixel).toRect().height();
    const int slotsPerPage = (pageHeight - print_style::kBottomMargin - firstTop) / lineHeight;

    const QList<QList<ProtocolLine>> pages = protocolPages(lines, slotsPerPage);
    // Painting stops at a failed or aborted state or a failed page break, but the job is still
    // ended below.
    for (qsizetype p = 0; p < pages.size() && !printJobFailed(printer); ++p) {
        if (p > 0 && !printer.newPage())
            break;
        for (const ProtocolLine &line : pages.at(p)) {
            if (printJobFailed(printer))
                break;
            // drawText() takes the baseline; the slot gives the text's top edge.
            const int top = firstTop + line.slot * lineHeight;
            painter.drawText(print_style::kLeftMargin, top + metrics.ascent(), line.text);
        }
    }
    return endPrintJob(painter, printer, error);
}

} // namespace kvz
