#include "app/number_label.h"

#include <QEvent>
#include <QPainter>

namespace kvz {

NumberLabel::NumberLabel(QWidget *panel)
    : QLabel(panel)
{
    // Every pixel is painted here, from the picture of the panel and the text.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void NumberLabel::takeBackground()
{
    const qreal ratio = devicePixelRatioF();
    m_background = QPixmap(size() * ratio);
    m_background.setDevicePixelRatio(ratio);
    // The panel's own background covers the whole picture, so it can stay opaque
    // and is copied onto the window instead of blended every pass.
    m_background.fill(parentWidget()->palette().color(parentWidget()->backgroundRole()));
    // The panel alone (its background, frame and caption), not its children.
    parentWidget()->render(&m_background, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
}

void NumberLabel::paintEvent(QPaintEvent *event)
{
    if (m_background.isNull() || m_background.deviceIndependentSize().toSize() != size())
        takeBackground();
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_background);
    }
    QLabel::paintEvent(event);
}

void NumberLabel::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ActivationChange:
        m_background = QPixmap();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

bool NumberLabel::event(QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::ParentChange)
        m_background = QPixmap();
    return QLabel::event(event);
}

} // namespace kvz
