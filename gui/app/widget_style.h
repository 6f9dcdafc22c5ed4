#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// The helpers every window of the program dresses its widgets with. The
// colours, fonts and geometry themselves stay in each window's own style table.
namespace kvz::widget_style {

// A font of the family at a size in pixels.
QFont pixelFont(const QString &family, int pixels, bool bold = false);

// Fills the widget's background (the Window role).
void fillBackground(QWidget *widget, const QColor &colour);
// Fills the background as fillBackground does and gives the buttons inside the
// widget the same face (the Button role).
void fillBackgroundAndButtons(QWidget *widget, const QColor &colour);

// Text colour of a label, edit, button or status bar while it is enabled; a
// disabled control keeps the style's greyed text, so the operator sees what is off.
void setTextColour(QWidget *widget, const QColor &colour);

// Background and text colours of a memo's text area.
void setMemoColours(QWidget *memo, const QColor &background, const QColor &text);

// A dialog frame with a title bar holding only the close box, kept above the
// program's other windows, of a fixed client size; it is destroyed when closed.
void makeFixedDialog(QWidget *window, QSize clientSize, const QString &caption);

// A rectangle of `size` whose centre is that of the frame of `owner`'s window.
QRect centredOver(QSize size, const QWidget *owner);

} // namespace kvz::widget_style
