#include "app/layout_scale.h"

#include <algorithm>
#include <array>

namespace kvz::layout_scale {

namespace {

// Nothing above the fitting zoom: a larger layout would not fit on the screen.
constexpr std::array<int, 6> kSteps = {50, 60, 70, 80, 90, kFitPercent};

} // namespace

double fitting(QSize available, QSize design)
{
    if (design.isEmpty() || available.isEmpty())
        return 1.0;
    const double across = double(available.width()) / design.width();
    const double down = double(available.height()) / design.height();
    return std::max(1.0, std::min(across, down));
}

double scale(QSize available, QSize design, int zoomPercent)
{
    return std::max(1.0, fitting(available, design) * validZoom(zoomPercent) / 100.0);
}

int zoomIn(int zoomPercent)
{
    const auto next = std::upper_bound(kSteps.begin(), kSteps.end(), zoomPercent);
    return next == kSteps.end() ? kSteps.back() : *next;
}

int zoomOut(int zoomPercent, double fittingFactor)
{
    // Below the step at which the layout is drawn at its designed size, a
    // smaller step would change nothing on the screen.
    if (fittingFactor * zoomPercent / 100.0 <= 1.0)
        return zoomPercent;
    const auto at = std::lower_bound(kSteps.begin(), kSteps.end(), zoomPercent);
    return at == kSteps.begin() ? kSteps.front() : *(at - 1);
}

int validZoom(int zoomPercent)
{
    return std::find(kSteps.begin(), kSteps.end(), zoomPercent) != kSteps.end() ? zoomPercent : kFitPercent;
}

} // namespace kvz::layout_scale
