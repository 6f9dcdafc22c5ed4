/*
 * Builds the fonts and window setups of the results window and the question editor from the
 * header's constants, each through the shared widget_style helpers. Fonts are sized in pixels. The
 * secondary window gets a fixed client size, while the presentation window is resized to its
 * designed size but can shrink to half of it.
 */
#include "results/results_style.h"

#include "app/widget_style.h"

#include <QWidget>

namespace kvz::results_style {

namespace {
const QString kArial = QStringLiteral("Arial");
const QString kArialNarrow = QStringLiteral("Arial Narrow");
using widget_style::pixelFont;
} // namespace

QFont bandCaptionFont() { return pixelFont(kArial, 15, true); }
QFont numberFont() { return pixelFont(kArial, 40, true); }
QFont resultsMemoFont() { return pixelFont(kArialNarrow, 16, true); }
QFont editorMemoFont() { return pixelFont(kArial, 13); }
QFont confirmFont() { return pixelFont(kArial, 16, true); }

void makeSecondaryWindow(QWidget *window, QSize clientSize, const QString &caption)
{
    widget_style::makeFixedDialog(window, clientSize, caption);
    widget_style::fillBackground(window, kMoneyGreen);
}

void makePresentationWindow(QWidget *window, QSize clientSize, const QString &caption)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinMaxButtonsHint | Qt::WindowStaysOnTopHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(caption);
    // QSize division rounds each side, so the designed 800×629 gives a minimum of 400×315 (314.5
    // rounded up).
    window->setMinimumSize(clientSize / 2);
    window->resize(clientSize);
    widget_style::fillBackground(window, kMoneyGreen);
}

void centreOn(QWidget *window, const QWidget *mainWindow)
{
    window->move(widget_style::centredOver(window->size(), mainWindow).topLeft());
}

} // namespace kvz::results_style
