#pragma once
// Two-way time from the Vp log, from the top of a window down:
// t(z_{i+1}) = t(z_i) + 2 (z_{i+1} - z_i) / (0.5 (Vp_i + Vp_{i+1})).
#include <vector>

namespace brimel {

struct TimeDepth {
    std::vector<double> depth, time, vp; // the samples used; time in s from the window's top
};

// `depth` must increase and every Vp be above 0 (Error naming the depth
// otherwise). Above the first sample the first Vp holds, so t(z_0) =
// 2 (z_0 - top) / Vp_0; top must not lie below z_0.
TimeDepth TwoWayTimes(const std::vector<double>& depth, const std::vector<double>& vp, double top);

// Linear between the samples; beyond them the edge sample's Vp holds.
double TimeAtDepth(const TimeDepth& table, double depth);
double DepthAtTime(const TimeDepth& table, double time);

} // namespace brimel
