#pragma once

#include <QPixmap>
#include <QString>

class QPrinter;
class QWidget;

namespace kvz {

// The window as it shows now, with all its controls (menu bar, tool bar and
// status bar of a main window included) and without the frame.
QPixmap windowPicture(QWidget &window);

// Prints `picture` on one page, stretched over the whole sheet: its width to the
// paper's width and its height to the paper's height, each scale on its own, no
// margin. The page is measured from the paper's corner rather than from the
// printable area; the printer's full-page setting is restored afterwards. The
// job is ended on every path; on failure returns false and puts the reason into
// `error`.
bool printWindowPicture(QPrinter &printer, const QPixmap &picture, QString *error);

} // namespace kvz
