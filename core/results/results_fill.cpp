#include "results/results_fill.h"

#include "results/band_sizes.h"

#include <algorithm>
#include <cmath>

namespace kvz {

ResultsFill resultsFill(QSize client, QSize design, int visibleBands, BandRoom room)
{
    ResultsFill fill;
    if (design.isEmpty() || client.isEmpty())
        return fill;
    fill.across = double(client.width()) / design.width();
    fill.down = double(client.height()) / design.height();
    fill.uniform = std::min(fill.across, fill.down);
    fill.textGrowth = fill.uniform * std::max(1.0, fill.uniform);
    if (const auto size = bandSizeFor(visibleBands)) {
        // Rounded down, so that the stacked bands never exceed the room.
        const int share = std::max(1, (client.height() - std::max(0, room.reserved)) / visibleBands);
        fill.bandHeight = room.fillHeight ? share
                                          : std::min(share, static_cast<int>(std::floor(size->height * fill.down)));
        // The number grows with its band, as far as the width lets it.
        const double taller = double(fill.bandHeight) / size->height;
        fill.numberPoints = size->numberPoints * std::min(fill.across, std::max(fill.uniform, taller));
        // Two lines of a question fill its band; the longest question decides.
        if (room.fillHeight)
            fill.largestTextPixels = fill.bandHeight / 2;
    }
    return fill;
}

} // namespace kvz
