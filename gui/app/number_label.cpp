#include "app/number_label.h"

#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

namespace kvz {

namespace {

// Laid-out numbers of every number label; they share one font. A draw from
// 1..999 fills it with at most a thousand short texts.
struct LaidOutNumbers
{
    QFont font;
    QHash<QString, QStaticText> texts;
};

LaidOutNumbers &laidOutNumbers()
{
    static LaidOutNumbers cache;
    return cache;
}

constexpr qsizetype kMostLaidOutNumbers = 2000;

} // namespace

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

// The label as the program sets it up: plain text, left-aligned, no frame, no
// indent, enabled, painted by the Fusion style, whose item text is the text in
// the label's foreground colour where QPainter::drawText puts it.
bool NumberLabel::drawsPlainNumber() const
{
    const QString shown = text();
    return !shown.isEmpty() && isEnabled() && frameWidth() == 0 && indent() <= 0 && !wordWrap()
        && layoutDirection() == Qt::LeftToRight && (alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft
        && (textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(shown)))
        && !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable))
        && qstrcmp(style()->metaObject()->className(), "QFusionStyle") == 0;
}

const QStaticText &NumberLabel::laidOut(const QString &number)
{
    LaidOutNumbers &cache = laidOutNumbers();
    if (cache.font != font() || cache.texts.size() >= kMostLaidOutNumbers) {
        cache.texts.clear();
        cache.font = font();
    }
    auto found = cache.texts.find(number);
    if (found == cache.texts.end()) {
        QStaticText laid(number);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), font());
        found = cache.texts.insert(number, laid);
    }
    return *found;
}

void NumberLabel::drawPlainNumber(QPainter &painter)
{
    // One line in the contents rectangle less the margin: at its left edge,
    // placed vertically as the alignment says, as QPainter::drawText places it.
    QRectF area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QFontMetricsF metrics(font());
    const qreal height = metrics.ascent() + metrics.descent();
    qreal top = 0;
    if (alignment() & Qt::AlignBottom)
        top = area.height() - height;
    else if (alignment() & Qt::AlignVCenter)
        top = (area.height() - height) / 2;
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    painter.drawStaticText(QPointF(area.x(), area.y() + top), laidOut(text()));
}

void NumberLabel::paintEvent(QPaintEvent *event)
{
    if (m_background.isNull() || m_background.deviceIndependentSize().toSize() != size())
        takeBackground();
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_background);
        if (drawsPlainNumber()) {
            drawPlainNumber(painter);
            return;
        }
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
