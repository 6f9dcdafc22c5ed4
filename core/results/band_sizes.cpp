#include "results/band_sizes.h"

#include <array>

namespace kvz {

namespace {

// Visible bands -> band height and number size.
//   1..4 -> 150 px, 50 pt     7 -> 85 px, 50 pt     9 -> 66 px, 36 pt
//   5    -> 120 px, 50 pt     8 -> 75 px, 43 pt    10 -> 60 px, 30 pt
//   6    -> 100 px, 50 pt
constexpr std::array<BandSize, 10> kSizes = {{
    {150, 50}, {150, 50}, {150, 50}, {150, 50}, {120, 50},
    {100, 50}, {85, 50}, {75, 43}, {66, 36}, {60, 30},
}};

} // namespace

std::optional<BandSize> bandSizeFor(int visibleBands)
{
    if (visibleBands < 1 || visibleBands > static_cast<int>(kSizes.size()))
        return std::nullopt;
    return kSizes[static_cast<size_t>(visibleBands - 1)];
}

} // namespace kvz
