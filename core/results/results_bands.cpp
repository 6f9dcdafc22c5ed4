/*
 * Decides each band's visibility and colour in one pass over the subjects, then sizes every band
 * by how many are visible.
 */
#include "results/results_bands.h"

namespace kvz {

ResultsBands planResultsBands(int count, const std::array<bool, kSubjects> &active)
{
    ResultsBands plan;
    for (int j = 1; j <= kSubjects; ++j) {
        ResultsBands::Band &band = plan.bands[static_cast<size_t>(j - 1)];
        band.visible = j <= count && active[static_cast<size_t>(j - 1)];
        if (band.visible) {
            // Colour counts visible bands so far: with subject 2 hidden, bands 1 and 3 are green
            // and white.
            band.colour = plan.visible % 2 == 0 ? ResultsBands::Colour::Green : ResultsBands::Colour::White;
            ++plan.visible;
        }
    }
    plan.size = bandSizeFor(plan.visible);
    return plan;
}

} // namespace kvz
