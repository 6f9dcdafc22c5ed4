#include "results/results_fill.h"

#include "results/band_sizes.h"

#include <algorithm>
#include <cmath>

namespace kvz {

ResultsFill resultsFill(QSize client, QSize design, int visibleBands)
{
    ResultsFill fill;
    if (design.isEmpty() || client.isEmpty())
        return fill;
    fill.across = double(client.width()) / design.width();
    fill.down = double(client.height()) / design.height();
    fill.uniform = std::min(fill.across, fill.down);
    fill.textGrowth = fill.uniform * std::max(1.0, fill.uniform);
    if (const auto size = bandSizeFor(visibleBands)) {
        // Rounded down, so that ten bands of the table's 60 pixels still fit.
        fill.bandHeight = static_cast<int>(std::floor(size->height * fill.down));
        fill.numberPoints = size->numberPoints * fill.uniform;
    }
    return fill;
}

} // namespace kvz
