#include "app/sharp_picture.h"

#include <QEvent>
#include <QLabel>

namespace kvz {

SharpPicture::SharpPicture(QLabel *label, QPixmap source)
    : QObject(label)
    , m_label(label)
    , m_source(std::move(source))
{
    render();
    label->installEventFilter(this);
}

bool SharpPicture::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label) {
        const qreal ratio = m_label->devicePixelRatioF();
        const QPixmap shown = m_label->pixmap();
        const bool stale = shown.devicePixelRatio() != ratio
            || shown.size() != m_source.size().scaled(m_label->size() * ratio, Qt::KeepAspectRatio);
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::ScreenChangeInternal:
        case QEvent::Resize:
            if (stale)
                render();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SharpPicture::render()
{
    if (m_label->size().isEmpty())
        return;
    const qreal ratio = m_label->devicePixelRatioF();
    QPixmap scaled = m_source.scaled(m_label->size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    m_label->setPixmap(scaled);
}

} // namespace kvz
