#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

class QWidget;

namespace kvz {

// Gives the main window's controls their geometry and font sizes. Every control
// is entered once, with its place, size and font in design pixels from the
// style table; the layout draws all of them at one scale, and setScale() moves,
// resizes and re-fonts them together. A control added to the window later is
// entered here the same way and grows with the rest.
class ScaledLayout
{
public:
    ScaledLayout();
    ~ScaledLayout();

    double scale() const { return m_scale; }
    // Draws every entered control at `scale` (1 = as designed).
    void setScale(double scale);

    // Every control placed here grows with the scale, the boxes of check boxes
    // and radio buttons too. `design` is relative to the parent widget.
    void place(QWidget *widget, QRect design);
    // As place(), and the widget keeps that size whatever it shows.
    void placeFixed(QWidget *widget, QRect design);
    // At `design` relative to the parent, at the natural size of its contents.
    void placeAt(QWidget *widget, QPoint design);
    // Children of a group box: positions count from the box's client area,
    // which starts below the frame caption.
    void placeInGroupBox(QWidget *child, QRect clientDesign);
    void placeInGroupBox(QWidget *child, QPoint clientDesign);
    void fixWidth(QWidget *widget, int design);
    void fixHeight(QWidget *widget, int design);
    void minimumWidth(QWidget *widget, int design);
    void minimumSize(QWidget *widget, QSize design);
    // A font whose size counts design pixels (or points); the widget gets it scaled.
    void setFont(QWidget *widget, const QFont &design);
    // Anything else that depends on the scale (icon sizes, pictures): run now
    // and at every change of scale.
    void onScale(QObject *owner, std::function<void(double)> apply);

    // A design measure at the current scale.
    int scaled(int design) const;
    QPoint scaled(QPoint design) const;
    QSize scaled(QSize design) const;
    QRect scaled(QRect design) const;
    QFont scaled(const QFont &design) const;

private:
    enum class Kind { Place, PlaceFixed, PlaceAt, FixWidth, FixHeight, MinimumWidth, MinimumSize };
    struct Entry
    {
        QPointer<QWidget> widget;
        Kind kind;
        QRect design;
    };
    struct FontEntry
    {
        QPointer<QWidget> widget;
        QFont design;
    };
    struct Hook
    {
        QPointer<QObject> owner;
        std::function<void(double)> apply;
    };

    void add(QWidget *widget, Kind kind, QRect design);
    void apply(const Entry &entry) const;
    void apply(const FontEntry &entry) const;

    class IndicatorStyle;

    double m_scale = 1.0;
    // Check boxes and radio buttons draw their boxes through it, grown with the scale.
    // Controls keep using it until they are destroyed, after the layout: it goes
    // once the events of their destruction are done.
    IndicatorStyle *m_indicators;
    std::vector<Entry> m_entries;
    std::vector<FontEntry> m_fonts;
    std::vector<Hook> m_hooks;
};

} // namespace kvz
