/*
 * Wraps a standard icon of the style in an icon engine that asks the application's style for it
 * only at its first paint, pixmap, size or null query, then forwards every later request to the
 * stored icon. It also narrows the icon theme search paths when Qt's fallback theme is in use.
 */
#include "app/style_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>

namespace kvz {

namespace {

class StyleIconEngine : public QIconEngine
{
public:
    explicit StyleIconEngine(QStyle::StandardPixmap which)
        : m_which(which)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("kvz-style-icon"); }
    // A copy carries m_read and any icon already read, so a clone of an icon that has been drawn
    // does not ask the style again.
    QIconEngine *clone() const override { return new StyleIconEngine(*this); }

private:
    // The m_read flag, not a null check, marks the read, so a style that returns a null icon is
    // asked only once.
    const QIcon &icon()
    {
        if (!m_read) {
            m_icon = QApplication::style()->standardIcon(m_which);
            m_read = true;
        }
        return m_icon;
    }

    QStyle::StandardPixmap m_which;
    bool m_read = false;
    QIcon m_icon;
};

} // namespace

QIcon styleIcon(QStyle::StandardPixmap which)
{
    return QIcon(new StyleIconEngine(which));
}

void skipFallbackIconTheme()
{
    // An empty list would bring the system's folders back: the resources'
    // folder, which Qt always searches, stays alone.
    if (QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
}

} // namespace kvz
