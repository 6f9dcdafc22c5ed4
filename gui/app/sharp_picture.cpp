/*
 * Keeps a label's pixmap matched to the label's current size and screen. The constructors store
 * the label, the natural size and a drawing, render once, then watch the label with an event
 * filter. On show, resize or screen change the filter compares the shown pixmap's ratio and size
 * with what deviceSize() gives now, and calls render() only when they differ, so repeated events
 * with nothing changed paint nothing.
 */
#include "app/sharp_picture.h"

#include <QEvent>
#include <QLabel>

namespace kvz {

SharpPicture::SharpPicture(QLabel *label, const QPixmap &source)
    : SharpPicture(label, source.size(), [source](const QSize &size) {
        return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage();
    })
{
}

SharpPicture::SharpPicture(QLabel *label, QSizeF naturalSize, Drawing drawing)
    : QObject(label)
    , m_label(label)
    , m_naturalSize(naturalSize)
    , m_drawing(std::move(drawing))
{
    render();
    label->installEventFilter(this);
}

QSize SharpPicture::deviceSize(qreal ratio) const
{
    // Fits the natural proportions inside the label's device pixels: a 200x100 picture in a 50x50
    // label at ratio 2 fits into 100x100 and becomes 100x50.
    return m_naturalSize.scaled(QSizeF(m_label->size()) * ratio, Qt::KeepAspectRatio).toSize();
}

bool SharpPicture::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::ScreenChangeInternal:
        case QEvent::Resize: {
            const qreal ratio = m_label->devicePixelRatioF();
            const QPixmap shown = m_label->pixmap();
            if (shown.devicePixelRatio() != ratio || shown.size() != deviceSize(ratio))
                render();
            break;
        }
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SharpPicture::render()
{
    // A label not yet laid out, or one so thin that the fitted picture rounds to zero pixels,
    // keeps the pixmap it already has.
    if (m_label->size().isEmpty())
        return;
    const qreal ratio = m_label->devicePixelRatioF();
    const QSize size = deviceSize(ratio);
    if (size.isEmpty())
        return;
    QPixmap picture = QPixmap::fromImage(m_drawing(size));
    picture.setDevicePixelRatio(ratio);
    m_label->setPixmap(picture);
}

} // namespace kvz
