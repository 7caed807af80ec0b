/*
 * Maps depths to sample indices by the pick's rule. SampleAtOrAbove finds the sample for one
 * depth, and LayerSamples applies it to both ends of a layer.
 */
#include "core/base/layer_samples.h"

#include <algorithm>
#include <cmath>

#include "core/base/error.h"

namespace brimel {

int SampleAtOrAbove(const std::vector<double>& depth, double z) {
    const int count = static_cast<int>(depth.size());
    if (count == 0) throw Error("The depth curve has no sample");
    int found = -1;
    // Every pair is tested and the last match is kept. In {100, 101, 102}, depth 101.5 gives 1,
    // while 102 matches no pair and falls to the nearer end, 2.
    for (int i = 0; i + 1 < count; ++i) {
        const double upper = depth[i], lower = depth[i + 1];
        if (upper <= z && z < lower)
            found = i; // increasing depths
        else if (lower <= z && z < upper)
            found = i + 1; // decreasing: the shallower sample
    }
    if (found >= 0) return found;
    const double toFirst = std::fabs(z - depth[0]);
    const double toLast = std::fabs(z - depth[count - 1]);
    return toLast < toFirst ? count - 1 : 0;
}

SampleRange LayerSamples(const std::vector<double>& depth, double top, double base) {
    if (depth.empty()) return {};
    // The extent is read from the two ends only, so the curve is taken as monotone; min and max
    // order the result whichever way the curve or the layer runs.
    const auto [shallowest, deepest] = std::minmax(depth.front(), depth.back());
    if (base < shallowest || top > deepest) return {};
    const int a = SampleAtOrAbove(depth, top), b = SampleAtOrAbove(depth, base);
    return {std::min(a, b), std::max(a, b)};
}

} // namespace brimel
