#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>

class QPainter;

// The program's logo, the top hat with two drawn slips, drawn from shapes so
// that it is sharp at any size: in the main window, the dialogs, the window
// icon and the icons of the desktop package.
namespace kvz::logo {

// The logo's own proportions: 264 wide, 300 high.
inline constexpr QSizeF kNaturalSize{264.0, 300.0};

// Draws the logo as large as fits into `target`, in proportion and centred.
void paint(QPainter &painter, const QRectF &target);

// The logo as an image of `size` device pixels (transparent around it).
QImage image(const QSize &size);

// The logo centred on a transparent square of size × size pixels.
QImage square(int size);

} // namespace kvz::logo
