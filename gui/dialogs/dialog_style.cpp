#include "dialogs/dialog_style.h"

#include "app/widget_style.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace kvz::dialog_style {

QFont font(const FontSetting &setting)
{
    QFont f = widget_style::pixelFont(QString::fromLatin1(setting.family), setting.pixels, setting.bold);
    f.setUnderline(setting.underline);
    return f;
}

void makeInformationWindow(QWidget *window, QSize clientSize, const QString &caption, const QWidget *owner)
{
    widget_style::makeFixedDialog(window, clientSize, caption);
    // Esc closes the window as its close box does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
    if (owner)
        window->setGeometry(widget_style::centredOver(clientSize, owner));
}

} // namespace kvz::dialog_style
