#pragma once

#include "app/generator_constants.h"
#include "results/band_sizes.h"

#include <array>
#include <optional>

namespace kvz {

// Which bands of the results window show, and how, for one draw.
struct ResultsBands
{
    enum class Colour { Green, White };

    struct Band
    {
        bool visible = false;
        Colour colour = Colour::Green;   // meaningful for visible bands only
    };

    std::array<Band, kSubjects> bands{};   // band j is bands[j - 1]
    int visible = 0;
    // Size of bands 1..count; none when no band is visible (the laid-out sizes stay).
    std::optional<BandSize> size;

    const Band &band(int j) const { return bands[static_cast<size_t>(j - 1)]; }
};

// Band j shows when subject j is in use (j <= count) and active. Visible bands
// alternate green and white from the top, counting visible bands only.
ResultsBands planResultsBands(int count, const std::array<bool, kSubjects> &active);

} // namespace kvz
