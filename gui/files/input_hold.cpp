#include "files/input_hold.h"

#include <QApplication>
#include <QEvent>

namespace kvz {

InputHold::InputHold(bool &busy)
    : m_busy(busy)
    , m_wasBusy(busy)
{
    m_busy = true;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

InputHold::~InputHold()
{
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
    m_busy = m_wasBusy;
}

bool InputHold::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    // Releases pass: without their press they trigger nothing, and a button
    // pressed before the hold began is let up.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace kvz
