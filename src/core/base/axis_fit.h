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

// `range` rounded outward to three significant digits of its span, for a
// field that shows it (-0.347821 .. 0.151234 becomes -0.348 .. 0.152). An
// empty, reversed or non-finite range is returned as it is.
AxisRange RoundedOutward(AxisRange range);

} // namespace brimel
