#include "core/wells/depth_curve.h"

#include <cmath>

#include "core/base/format.h"

namespace brimel {

namespace {

bool Present(double depth) {
    return !std::isnan(depth) && depth != kNullValue;
}

std::string Depth(double depth) {
    return FormatGeneral(depth, 15);
}

DepthFault AtSample(std::size_t sample, std::string what) {
    return DepthFault{sample, std::move(what)};
}

} // namespace

std::optional<DepthFault> FindDepthFault(const TVector& depth) {
    if (depth.empty()) return std::nullopt;
    std::size_t first = depth.size(), last = 0;
    int direction = 0; // +1 downward (increasing), -1 upward, 0 not yet known
    for (std::size_t i = 0; i < depth.size(); ++i) {
        if (!Present(depth[i])) continue;
        if (!std::isfinite(depth[i])) return AtSample(i, Depth(depth[i]) + " is not a finite depth");
        if (first == depth.size()) {
            first = last = i;
            continue;
        }
        const int step = depth[i] > depth[last] ? 1 : depth[i] < depth[last] ? -1 : 0;
        if (direction == 0) direction = step;
        if (step != 0 && step != direction)
            return AtSample(i, "the depth " + Depth(depth[i]) + " turns back after " + Depth(depth[last]) +
                                   " (sample " + std::to_string(last) + "); the depths must run one way");
        last = i;
    }
    if (first == depth.size()) return DepthFault{std::nullopt, "no depth is present (every one is NaN or missing)"};
    if (first != last && direction == 0)
        return DepthFault{std::nullopt, "every depth is " + Depth(depth[first]) + ": the depth curve is constant"};
    return std::nullopt;
}

} // namespace brimel
