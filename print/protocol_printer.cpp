#include "print/protocol_printer.h"

#include "print/print_job.h"
#include "print/print_style.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <cstdlib>

namespace kvz {

bool printProtocol(QPrinter &printer, const QList<ProtocolLine> &lines, QString *error)
{
    QPainter painter;
    if (!beginPrintJob(painter, printer, error))
        return false;

    const QFont font(print_style::kProtocolFontFamily, print_style::kProtocolPointSize);
    painter.setFont(font);
    painter.setPen(print_style::kProtocolColour);

    // Lines follow each other at the height of a text in this font, without spacing.
    const QFontMetrics metrics(font, &printer);
    const int lineHeight = std::abs(metrics.size(Qt::TextSingleLine, QStringLiteral("I")).height());
    const int firstTop = lineHeight + print_style::kTopMargin;

    for (const ProtocolLine &line : lines) {
        if (printJobFailed(printer))
            break;
        // drawText() takes the baseline; the slot gives the text's top edge.
        const int top = firstTop + line.slot * lineHeight;
        painter.drawText(print_style::kLeftMargin, top + metrics.ascent(), line.text);
    }
    return endPrintJob(painter, printer, error);
}

} // namespace kvz
