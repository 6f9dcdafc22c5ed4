#include "dialogs/dialog_style.h"

#include <QKeySequence>
#include <QPalette>
#include <QShortcut>
#include <QWidget>

namespace kvz::dialog_style {

QFont font(const FontSetting &setting)
{
    QFont f(QString::fromLatin1(setting.family));
    f.setPixelSize(setting.pixels);
    f.setBold(setting.bold);
    f.setUnderline(setting.underline);
    return f;
}

void fillBackground(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    widget->setPalette(p);
}

void setMemoColours(QWidget *memo, const QColor &background, const QColor &text)
{
    QPalette p = memo->palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Text, text);
    memo->setPalette(p);
}

void makeInformationWindow(QWidget *window, QSize clientSize, const QString &caption, const QWidget *owner)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(caption);
    window->setFixedSize(clientSize);
    // Esc closes the window as its close box does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
    if (owner) {
        QRect client(QPoint(0, 0), clientSize);
        client.moveCenter(owner->window()->frameGeometry().center());
        window->setGeometry(client);
    }
}

} // namespace kvz::dialog_style
