#pragma once

#include <QSize>

namespace kvz {

// How large the main window draws its layout. The layout is designed for a
// client area of a fixed size; in a larger window it is drawn uniformly
// enlarged, so that it fills the window in the direction that runs out first,
// and never smaller than designed. The window opens maximized, so that size is
// the largest at which the whole window fits the screen: the user can zoom out
// from there in steps, never beyond it, and the zoom is remembered between
// runs as a percentage of that fitting size.
namespace layout_scale {

// The zoom the program starts with and the largest: the layout just fills the window.
inline constexpr int kFitPercent = 100;

// The factor at which the layout of `design` fills `available`, never below 1.
double fitting(QSize available, QSize design);

// The factor the layout is drawn at: the fitting factor times the zoom, never below 1.
double scale(QSize available, QSize design, int zoomPercent);

// The next zoom step up or down from `zoomPercent`. Zooming out stops at the
// step that draws the layout at its designed size; zooming in stops at the
// fitting zoom (and returns `zoomPercent` there).
int zoomIn(int zoomPercent);
int zoomOut(int zoomPercent, double fittingFactor);

// A remembered zoom made valid: one of the steps, the fitting zoom otherwise.
int validZoom(int zoomPercent);

} // namespace layout_scale
} // namespace kvz
