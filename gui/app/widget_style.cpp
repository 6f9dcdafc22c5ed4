/*
 * Small helpers that change one widget's font, palette or window frame. The palette helpers copy
 * the widget's palette, change only the named roles and set it back, so every other role keeps its
 * earlier value. fillBackground and fillBackgroundAndButtons share fillRoles.
 */
#include "app/widget_style.h"

#include <QPalette>
#include <QWidget>

namespace kvz::widget_style {

QFont pixelFont(const QString &family, int pixels, bool bold)
{
    QFont f(family);
    // A family the system lacks falls back to a sans serif face, never to
    // whatever font the system lists first.
    f.setStyleHint(QFont::SansSerif);
    // Pixels rather than points: the text height follows the fixed pixel geometry of the style
    // tables, not the system's logical DPI.
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

namespace {

void fillRoles(QWidget *widget, const QColor &colour, std::initializer_list<QPalette::ColorRole> roles)
{
    QPalette p = widget->palette();
    for (QPalette::ColorRole role : roles)
        p.setColor(role, colour);
    widget->setPalette(p);
    // Without this, a child widget would not paint its Window colour.
    widget->setAutoFillBackground(true);
}

} // namespace

void fillBackground(QWidget *widget, const QColor &colour)
{
    fillRoles(widget, colour, {QPalette::Window});
}

void fillBackgroundAndButtons(QWidget *widget, const QColor &colour)
{
    fillRoles(widget, colour, {QPalette::Window, QPalette::Button});
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    // The Disabled group is left alone, which is why a disabled control keeps its greyed text.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, colour);
        p.setColor(group, QPalette::Text, colour);
        p.setColor(group, QPalette::ButtonText, colour);
    }
    widget->setPalette(p);
}

void setMemoColours(QWidget *memo, const QColor &background, const QColor &text)
{
    QPalette p = memo->palette();
    // Base, not Window, is the role that fills an edit's text area.
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Text, text);
    memo->setPalette(p);
}

void makeFixedDialog(QWidget *window, QSize clientSize, const QString &caption)
{
    // The flags replace all earlier ones, and CustomizeWindowHint leaves only the listed hints, so
    // there are no minimise or maximise boxes.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(caption);
    window->setFixedSize(clientSize);
}

QRect centredOver(QSize size, const QWidget *owner)
{
    QRect area(QPoint(0, 0), size);
    // For example, an owner frame at (100,100) of 400×300 has its centre at (299,249); a size of
    // 200×100 then gives a rectangle at (200,200). The result is not kept inside a screen.
    area.moveCenter(owner->window()->frameGeometry().center());
    return area;
}

} // namespace kvz::widget_style
