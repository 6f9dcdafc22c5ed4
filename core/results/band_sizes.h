#pragma once

#include <optional>

namespace kvz {

// Size of the results window's bands, chosen by how many bands are visible, so
// that the stacked bands stay at about 600 pixels.
struct BandSize
{
    int height;         // pixels
    int numberPoints;   // font size of the drawn number, in points
};

// Sizes of the window as laid out, kept while no band is visible.
inline constexpr int kLayoutBandHeight = 60;       // pixels
inline constexpr int kLayoutNumberPixels = 40;     // pixels, not points

// The size for 1..10 visible bands; none for 0 (or anything outside 1..10).
std::optional<BandSize> bandSizeFor(int visibleBands);

} // namespace kvz
