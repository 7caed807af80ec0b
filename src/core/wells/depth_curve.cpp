/*
 * Checks the depth curve, the first column of a read well file. FindDepthFault makes one pass that
 * skips NaN and missing samples. It reports the first infinite depth with its sample index, or a
 * fault of the whole curve when no depth is present or when all present depths are equal.
 * RequireSoundDepth applies that check to the front curve and turns any fault into an Error
 * prefixed with the file name.
 */
#include "core/wells/depth_curve.h"

#include <cmath>

#include "core/base/error.h"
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
    // first == depth.size() means no depth has been seen yet. For {NaN, 5, 5} the loop ends with
    // first=1, last=2 and varies false.
    std::size_t first = depth.size(), last = 0;
    bool varies = false;
    for (std::size_t i = 0; i < depth.size(); ++i) {
        if (!Present(depth[i])) continue;
        if (!std::isfinite(depth[i])) return AtSample(i, Depth(depth[i]) + " is not a finite depth");
        if (first == depth.size()) first = i;
        varies = varies || depth[i] != depth[first];
        last = i;
    }
    if (first == depth.size()) return DepthFault{std::nullopt, "no depth is present (every one is NaN or missing)"};
    // A single present depth leaves first == last, so it is never called constant.
    if (first != last && !varies)
        return DepthFault{std::nullopt, "every depth is " + Depth(depth[first]) + ": the depth curve is constant"};
    return std::nullopt;
}

void RequireSoundDepth(const LogData& data, const std::string& fileName) {
    if (data.curves.empty()) return;
    const std::optional<DepthFault> fault = FindDepthFault(data.curves.front());
    if (!fault) return;
    // The depths name the place: rows without a depth may have been left out.
    throw Error(fileName + ": the depth curve (the first column): " + fault->what);
}

} // namespace brimel
