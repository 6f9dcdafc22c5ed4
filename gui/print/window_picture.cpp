/*
 * Grabs the window as a pixmap and prints it on one page. pictureRectOnPage scales it into the
 * paper size and centres it; printWindowPicture paints it there with the printer in full-page mode
 * for the job.
 */
#include "print/window_picture.h"

#include "print/print_job.h"

#include <QPainter>
#include <QPrinter>
#include <QWidget>

namespace kvz {

QPixmap windowPicture(QWidget &window)
{
    return window.grab();
}

QRect pictureRectOnPage(QSize picture, QSize page)
{
    // An empty picture or page gives an empty rectangle.
    if (picture.isEmpty() || page.isEmpty())
        return {};
    // An 800 × 600 picture on a 4000 × 5000 page becomes 4000 × 3000 at (0, 1000).
    const QSize fitted = picture.scaled(page, Qt::KeepAspectRatio);
    return QRect(QPoint((page.width() - fitted.width()) / 2, (page.height() - fitted.height()) / 2), fitted);
}

bool printWindowPicture(QPrinter &printer, const QPixmap &picture, QString *error)
{
    // With full-page painting the canvas origin is the paper's corner, so the
    // paper rectangle is where the picture goes.
    const bool wasFullPage = printer.fullPage();
    printer.setFullPage(true);
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toAlignedRect();

    QPainter painter;
    bool printed = beginPrintJob(painter, printer, error);
    if (printed) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(pictureRectOnPage(picture.size(), paper.size()), picture);
        printed = endPrintJob(painter, printer, error);
    }
    // Restored whether or not printing worked.
    printer.setFullPage(wasFullPage);
    return printed;
}

} // namespace kvz
