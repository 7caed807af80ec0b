/*
 * Turns a gamma-ray curve into a shale fraction over a depth interval by scaling linearly between
 * a clean reading and a shale reading. Either reading the caller leaves unset is taken from the
 * curve's present samples inside the interval. Quantile supplies it: the 5th percentile for clean
 * and the 95th for shale. Samples outside the interval, or missing, stay kMissingSample in the
 * output.
 */
#include "core/rockphysics/shear_fraction.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/base/error.h"
#include "core/base/format.h"

namespace brimel {

namespace {

constexpr double kCleanQuantile = 0.05;
constexpr double kShaleQuantile = 0.95;

std::vector<double> ValuesInside(const std::vector<double>& depth, const std::vector<double>& curve,
                                 const DepthInterval& interval) {
    std::vector<double> values;
    // Keeps only the samples that are inside the interval and not missing; the depth vector sets
    // the count.
    for (size_t i = 0; i < depth.size(); ++i)
        if (InInterval(depth[i], interval) && !IsMissingSample(curve[i])) values.push_back(curve[i]);
    return values;
}

} // namespace

// The vector is taken by value, so nth_element reorders a copy. The result interpolates linearly
// between order statistics. With 5 values and p = 0.95, rank is 3.8, so the result is the 4th
// smallest plus 0.8 of the gap to the 5th.
double Quantile(std::vector<double> values, double p) {
    if (values.empty()) throw Error("No value to take a percentile of");
    const double rank = p * static_cast<double>(values.size() - 1);
    const auto below = static_cast<size_t>(std::floor(rank));
    const size_t above = std::min(below + 1, values.size() - 1);
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(below), values.end());
    const double low = values[below];
    if (above == below) return low;
    // After nth_element every element from above onward is at least low, so their minimum is the
    // next order statistic.
    const double high = *std::min_element(values.begin() + static_cast<std::ptrdiff_t>(above), values.end());
    return low + (rank - static_cast<double>(below)) * (high - low);
}

ShaleFraction ShaleFromGammaRay(const std::vector<double>& depth, const std::vector<double>& gammaRay,
                                const DepthInterval& interval, const GammaRayLimits& limits) {
    CheckInterval(interval);
    CheckCurveLength("gamma-ray", gammaRay.size(), depth.size());
    ShaleFraction out;
    if (!limits.clean || !limits.shale) {
        const std::vector<double> values = ValuesInside(depth, gammaRay, interval);
        if (values.empty()) throw Error("The gamma-ray curve has no sample in the interval");
        out.grClean = limits.clean ? *limits.clean : Quantile(values, kCleanQuantile);
        out.grShale = limits.shale ? *limits.shale : Quantile(values, kShaleQuantile);
    } else {
        out.grClean = *limits.clean;
        out.grShale = *limits.shale;
    }
    // Equal or reversed readings would make the span zero or negative, so they are refused; a NaN
    // reading also fails this test.
    if (!(out.grShale > out.grClean))
        throw Error("GR shale " + FormatGeneral(out.grShale, 6) + " is not above GR clean " +
                    FormatGeneral(out.grClean, 6));
    const double span = out.grShale - out.grClean;
    out.fraction.assign(depth.size(), kMissingSample);
    for (size_t i = 0; i < depth.size(); ++i) {
        if (!InInterval(depth[i], interval) || IsMissingSample(gammaRay[i])) continue;
        // With clean 30 and shale 130, a GR of 80 gives 0.5, and a GR of 150 clamps to 1.
        out.fraction[i] = std::clamp((gammaRay[i] - out.grClean) / span, 0.0, 1.0);
    }
    return out;
}

} // namespace brimel
