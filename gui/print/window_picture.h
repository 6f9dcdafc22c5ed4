#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

class QPrinter;
class QWidget;

namespace kvz {

// The window as it shows now, with all its controls (menu bar, tool bar and
// status bar of a main window included) and without the frame.
QPixmap windowPicture(QWidget &window);

// Where a picture goes on a page: as large as fits with its proportions kept,
// centred.
QRect pictureRectOnPage(QSize picture, QSize page);

// Prints `picture` on one page, as large as the sheet allows with the window's
// proportions kept, centred (see pictureRectOnPage()). The page is measured
// from the paper's corner rather than from the printable area; the printer's
// full-page setting is restored afterwards. The
// job is ended on every path; on failure returns false and puts the reason into
// `error`.
bool printWindowPicture(QPrinter &printer, const QPixmap &picture, QString *error);

} // namespace kvz
