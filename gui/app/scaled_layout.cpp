/*
 * Keeps widgets laid out at design coordinates and sizes multiplied by one scale factor. add
 * records a widget with how its design rectangle applies and applies it at once; setFont records
 * design fonts, and onScale records callbacks. setScale drops entries whose widget or owner is
 * gone, then reapplies fonts, geometry and hooks in that order. Check boxes and radio buttons
 * share a proxy style whose indicator metrics follow the same scale.
 */
#include "app/scaled_layout.h"

#include "app/style_table.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QProxyStyle>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace kvz {

// Scales only the indicator and label-spacing metrics; every other metric is what the wrapped
// style reports.
class ScaledLayout::IndicatorStyle : public QProxyStyle
{
public:
    double scale = 1.0;

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int designed = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            // Example: a 13-pixel indicator at scale 1.5 gives lround(19.5) = 20.
            return static_cast<int>(std::lround(designed * scale));
        default:
            return designed;
        }
    }
};

ScaledLayout::ScaledLayout()
    : m_indicators(new IndicatorStyle)
{
    // The style is owned by the application object, not by this layout, and the destructor
    // schedules its deletion with deleteLater.
    m_indicators->setParent(QCoreApplication::instance());
}

ScaledLayout::~ScaledLayout()
{
    m_indicators->deleteLater();
}

int ScaledLayout::scaled(int design) const
{
    // lround rounds halves away from zero, so 7 at scale 1.5 gives 10.5, which becomes 11.
    return static_cast<int>(std::lround(design * m_scale));
}

QPoint ScaledLayout::scaled(QPoint design) const
{
    return {scaled(design.x()), scaled(design.y())};
}

QSize ScaledLayout::scaled(QSize design) const
{
    return {scaled(design.width()), scaled(design.height())};
}

// The edges are scaled, not the size, so that controls that meet as designed
// still meet at any scale.
QRect ScaledLayout::scaled(QRect design) const
{
    const int left = scaled(design.x());
    const int top = scaled(design.y());
    // Example at 1.5: x 3 and width 3 give left 5 and right lround(9) = 9, so width 4. A neighbour
    // designed at 6 starts at 9, exactly where this one ends.
    return {left, top, scaled(design.x() + design.width()) - left, scaled(design.y() + design.height()) - top};
}

QFont ScaledLayout::scaled(const QFont &design) const
{
    QFont f = design;
    // Pixel-sized fonts are rounded and kept at least 1 pixel, and point-sized fonts scale
    // fractionally. A font with neither size set stays as given.
    if (design.pixelSize() > 0)
        f.setPixelSize(std::max(1, scaled(design.pixelSize())));
    else if (design.pointSizeF() > 0)
        f.setPointSizeF(design.pointSizeF() * m_scale);
    return f;
}

void ScaledLayout::setScale(double scale)
{
    Q_ASSERT(scale > 0);
    m_scale = scale;
    m_indicators->scale = scale;
    // Entries whose guarded widget or owner has become null are dropped before anything is
    // applied, so no apply reaches a destroyed widget.
    std::erase_if(m_fonts, [](const FontEntry &e) { return e.widget.isNull(); });
    std::erase_if(m_entries, [](const Entry &e) { return e.widget.isNull(); });
    std::erase_if(m_hooks, [](const Hook &h) { return h.owner.isNull(); });
    // Fonts first: the natural sizes of the controls follow them.
    for (const FontEntry &e : m_fonts)
        apply(e);
    for (const Entry &e : m_entries)
        apply(e);
    // Hooks run last, so they see every widget already at the new scale.
    for (const Hook &h : m_hooks)
        h.apply(m_scale);
}

void ScaledLayout::add(QWidget *widget, Kind kind, QRect design)
{
    Q_ASSERT(widget);
    // Only check boxes and radio buttons get the indicator style, and a widget already using it is
    // left alone.
    if ((qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget)) && widget->style() != m_indicators)
        widget->setStyle(m_indicators);
    m_entries.push_back({widget, kind, design});
    // Applied at once at the current scale, so a widget registered after setScale is placed right
    // away.
    apply(m_entries.back());
}

void ScaledLayout::apply(const Entry &e) const
{
    QWidget *w = e.widget;
    switch (e.kind) {
    case Kind::Place:
        w->setGeometry(scaled(e.design));
        break;
    case Kind::PlaceFixed: {
        const QRect r = scaled(e.design);
        w->setFixedSize(r.size());
        w->move(r.topLeft());
        break;
    }
    case Kind::PlaceAt:
        // PlaceAt keeps the widget's natural size, which adjustSize takes from the already scaled
        // font, and scales only the position.
        w->adjustSize();
        w->move(scaled(e.design.topLeft()));
        break;
    case Kind::FixWidth:
        w->setFixedWidth(scaled(e.design.width()));
        break;
    case Kind::FixHeight:
        w->setFixedHeight(scaled(e.design.height()));
        break;
    case Kind::MinimumWidth:
        w->setMinimumWidth(scaled(e.design.width()));
        break;
    case Kind::MinimumSize:
        w->setMinimumSize(scaled(e.design.size()));
        break;
    }
}

void ScaledLayout::apply(const FontEntry &e) const
{
    e.widget->setFont(scaled(e.design));
}

void ScaledLayout::place(QWidget *widget, QRect design) { add(widget, Kind::Place, design); }
void ScaledLayout::placeFixed(QWidget *widget, QRect design) { add(widget, Kind::PlaceFixed, design); }
// The empty size is never read, since PlaceAt uses only topLeft.
void ScaledLayout::placeAt(QWidget *widget, QPoint design) { add(widget, Kind::PlaceAt, QRect(design, QSize())); }

void ScaledLayout::placeInGroupBox(QWidget *child, QRect clientDesign)
{
    // The group box's client origin is added in design units before scaling, so it scales with the
    // rest.
    place(child, clientDesign.translated(style::kGroupBoxClientOrigin));
}

void ScaledLayout::placeInGroupBox(QWidget *child, QPoint clientDesign)
{
    placeAt(child, clientDesign + style::kGroupBoxClientOrigin);
}

void ScaledLayout::fixWidth(QWidget *widget, int design) { add(widget, Kind::FixWidth, QRect(0, 0, design, 0)); }
void ScaledLayout::fixHeight(QWidget *widget, int design) { add(widget, Kind::FixHeight, QRect(0, 0, 0, design)); }
void ScaledLayout::minimumWidth(QWidget *widget, int design)
{
    add(widget, Kind::MinimumWidth, QRect(0, 0, design, 0));
}
void ScaledLayout::minimumSize(QWidget *widget, QSize design) { add(widget, Kind::MinimumSize, QRect(QPoint(), design)); }

void ScaledLayout::setFont(QWidget *widget, const QFont &design)
{
    Q_ASSERT(widget);
    // Setting a font again on the same widget replaces its design font instead of adding a second
    // entry, so setScale applies only the latest.
    const auto same = std::find_if(m_fonts.begin(), m_fonts.end(), [widget](const FontEntry &e) { return e.widget == widget; });
    if (same != m_fonts.end())
        same->design = design;
    else
        m_fonts.push_back({widget, design});
    widget->setFont(scaled(design));
}

void ScaledLayout::onScale(QObject *owner, std::function<void(double)> apply)
{
    // The hook runs once at the current scale before it is kept, so the owner needs no separate
    // first call. After that it runs on every setScale until the owner is destroyed.
    apply(m_scale);
    m_hooks.push_back({owner, std::move(apply)});
}

} // namespace kvz
