#pragma once
// Which samples of a well lie in a layer: one rule for the statistics of a
// pick, a substitution, the crossplot's depth range and the sweep, so that
// they all rest on the same samples.
//
// The rule is the pick's: each sample stands for the depths from itself down
// to the next sample, so a layer from `top` to `base` holds the sample at or
// just above `top`, the sample at or just above `base`, and every sample
// between, both ends included. The statistics were made with this rule and
// every interface record rests on it; a rule by depth alone (top <= depth <=
// base) would leave out the sample whose depths reach into the layer from
// above, and change the statistics of every pick.
#include <cstddef>
#include <vector>

namespace brimel {

struct SampleRange {
    int from = 0, to = -1; // inclusive; empty when to < from
    bool empty() const { return to < from; }
    int count() const { return empty() ? 0 : to - from + 1; }
    bool contains(std::size_t i) const { return !empty() && static_cast<int>(i) >= from && static_cast<int>(i) <= to; }
};

// The sample at or just above depth z: the last i with depth[i] <= z < depth[i+1]
// (for a decreasing depth curve, the mirror rule). A depth that no pair
// brackets takes the first or last sample, whichever is nearer in depth.
// Throws Error for an empty depth curve.
int SampleAtOrAbove(const std::vector<double>& depth, double z);

// The samples of the layer from `top` to `base` by the rule above. Empty when
// the layer misses the well: its base above the shallowest depth, or its top
// below the deepest one.
SampleRange LayerSamples(const std::vector<double>& depth, double top, double base);

} // namespace brimel
