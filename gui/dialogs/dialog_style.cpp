/*
 * Turns the style table's font settings into QFonts and gives information windows their fixed
 * frame, centred over an owner when there is one.
 */
#include "dialogs/dialog_style.h"

#include "app/widget_style.h"

#include <QDialog>

namespace kvz::dialog_style {

QFont font(const FontSetting &setting)
{
    QFont f = widget_style::pixelFont(QString::fromLatin1(setting.family), setting.pixels, setting.bold);
    // pixelFont does not take the underline setting, so it is set here.
    f.setUnderline(setting.underline);
    return f;
}

void makeInformationWindow(QDialog *window, QSize clientSize, const QString &caption, const QWidget *owner)
{
    widget_style::makeFixedDialog(window, clientSize, caption);
    if (owner)
        window->setGeometry(widget_style::centredOver(clientSize, owner));
}

} // namespace kvz::dialog_style
