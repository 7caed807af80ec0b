#pragma once
// Readable axis ranges: what "Fit to data" shows on a chart.
#include <optional>
#include <vector>

namespace brimel {

struct AxisRange {
    double lower = 0, upper = 0;
};

// The range of `values` widened by 10 % of its span on each side, then
// rounded outward to a step of a tenth of the power of ten at or below the
// widened span (so -0.1194 .. 0.0654, span 0.18, becomes -0.12 .. 0.07). A single
// value is widened by 10 % of its size, zero by 0.01. Values that are not
// finite are left out; nothing when no finite value is left.
std::optional<AxisRange> ReadableFit(const std::vector<double>& values);

} // namespace brimel
