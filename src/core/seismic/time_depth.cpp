/*
 * Builds a two-way time table from a Vp log and converts between depth and time with it.
 * TwoWayTimes checks the samples, then sums the travel time over each interval using the mean Vp
 * of its two ends. TimeAtDepth and DepthAtTime read that one table in either direction and
 * extrapolate past its ends with the edge Vp.
 */
#include "core/seismic/time_depth.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/base/error.h"
#include "core/base/format.h"

namespace brimel {

namespace {

std::string Depth(double z) {
    return FormatGeneral(z, 8);
}

// Linear in x between the table's samples, and beyond them along the edge
// slope given.
double Interpolate(const std::vector<double>& xs, const std::vector<double>& ys, double x, double slopeBefore,
                   double slopeAfter) {
    // x exactly at either end is handled here. Any x between the ends has a sample above it, so
    // upper_bound never returns end and below never falls under 0; xs must increase.
    if (x <= xs.front()) return ys.front() + (x - xs.front()) * slopeBefore;
    if (x >= xs.back()) return ys.back() + (x - xs.back()) * slopeAfter;
    const auto above = static_cast<std::size_t>(std::upper_bound(xs.begin(), xs.end(), x) - xs.begin());
    const std::size_t below = above - 1;
    const double fraction = (x - xs[below]) / (xs[above] - xs[below]);
    return ys[below] + fraction * (ys[above] - ys[below]);
}

} // namespace

TimeDepth TwoWayTimes(const std::vector<double>& depth, const std::vector<double>& vp, double top) {
    if (depth.empty() || depth.size() != vp.size()) throw Error("Time from depth: no Vp samples to convert");
    if (top > depth.front())
        throw Error("Time from depth: the top " + Depth(top) + " lies below the first sample " + Depth(depth.front()));
    for (std::size_t i = 0; i < depth.size(); ++i) {
        if (!(vp[i] > 0)) throw Error("Time from depth: Vp at depth " + Depth(depth[i]) + " is not above 0");
        if (i > 0 && !(depth[i] > depth[i - 1]))
            throw Error("Time from depth: the depth " + Depth(depth[i]) + " does not follow " + Depth(depth[i - 1]) +
                        " (depths must increase)");
    }
    TimeDepth table{depth, std::vector<double>(depth.size()), vp};
    // Example: a top of 1000 m and a first sample at 1010 m with Vp 2000 m/s give 2 * 10 / 2000 =
    // 0.01 s.
    table.time[0] = 2 * (depth[0] - top) / vp[0];
    for (std::size_t i = 1; i < depth.size(); ++i)
        table.time[i] = table.time[i - 1] + 2 * (depth[i] - depth[i - 1]) / (0.5 * (vp[i - 1] + vp[i]));
    return table;
}

double TimeAtDepth(const TimeDepth& table, double depth) {
    // The edge slopes are the two-way slowness 2 / Vp in s per m; DepthAtTime uses their inverse,
    // Vp / 2.
    return Interpolate(table.depth, table.time, depth, 2 / table.vp.front(), 2 / table.vp.back());
}

double DepthAtTime(const TimeDepth& table, double time) {
    return Interpolate(table.time, table.depth, time, table.vp.front() / 2, table.vp.back() / 2);
}

} // namespace brimel
