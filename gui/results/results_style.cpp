#include "results/results_style.h"

#include <QPalette>
#include <QWidget>

namespace kvz::results_style {

namespace {
const QString kArial = QStringLiteral("Arial");
const QString kArialNarrow = QStringLiteral("Arial Narrow");
} // namespace

QFont bandCaptionFont() { return style::pixelFont(kArial, 15, true); }
QFont numberFont() { return style::pixelFont(kArial, 40, true); }
QFont resultsMemoFont() { return style::pixelFont(kArialNarrow, 16, true); }
QFont editorMemoFont() { return style::pixelFont(kArial, 13); }
QFont confirmFont() { return style::pixelFont(kArial, 16, true); }

void setMemoColours(QWidget *memo, const QColor &background, const QColor &text)
{
    QPalette p = memo->palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Text, text);
    memo->setPalette(p);
}

void makeSecondaryWindow(QWidget *window, QSize clientSize, const QString &caption)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(caption);
    window->setFixedSize(clientSize);
    QPalette p = window->palette();
    p.setColor(QPalette::Window, kMoneyGreen);
    window->setPalette(p);
    window->setAutoFillBackground(true);
}

void centreOn(QWidget *window, const QWidget *mainWindow)
{
    QRect area(QPoint(0, 0), window->size());
    area.moveCenter(mainWindow->window()->frameGeometry().center());
    window->move(area.topLeft());
}

} // namespace kvz::results_style
