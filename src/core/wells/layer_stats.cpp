/*
 * Computes the mean, standard deviation and correlation of log samples over an inclusive index
 * range, and finds the sample for a depth. Each statistic checks the range first and sums the
 * present samples. It throws Error when no sample is present (or, for the deviation, only one),
 * when a sum leaves the range of a double, or, for the correlation, when a curve is constant.
 * LayerStdDev takes its mean from the caller, such as LayerMean's result over the same range.
 */
#include "core/wells/layer_stats.h"

#include "core/base/layer_samples.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/base/error.h"

namespace brimel {

namespace {

std::string RangeText(const char* statistic, int from, int to) {
    return std::string(statistic) + " over samples " + std::to_string(from) + ".." + std::to_string(to);
}

void RequireRange(const char* statistic, int from, int to, const TVector& curve) {
    // Both ends must lie inside the curve: for a 10-sample curve, 0..9 passes and 3..10 throws,
    // with a message naming samples 0..9.
    if (from < 0 || to < from || to >= static_cast<int>(curve.size()))
        throw Error(RangeText(statistic, from, to) + ": the range is not within samples 0.." +
                    std::to_string(static_cast<int>(curve.size()) - 1));
}

// Values near the largest double add up past it: an error naming the sum,
// never an infinite mean or a zero deviation.
void RequireFinite(double sum, const char* statistic, int from, int to, const char* what) {
    if (!std::isfinite(sum))
        throw Error(RangeText(statistic, from, to) + ": the " + what +
                    " of the samples overflows (it is beyond the range of a double)");
}

} // namespace

double LayerMean(const TVector& curve, int from, int to) {
    RequireRange("mean", from, to, curve);
    double sum = 0;
    int skipped = 0;
    for (int i = from; i <= to; ++i) {
        // The mean always skips kNullValue, while the correlation takes its missing value as a
        // parameter.
        if (curve[i] == kNullValue) {
            ++skipped;
            continue;
        }
        sum += curve[i];
    }
    // Over 2..5 with one missing sample, count is 4 - 1 = 3.
    const int count = (to - from + 1) - skipped;
    if (count == 0) throw Error(RangeText("mean", from, to) + ": every sample is missing");
    RequireFinite(sum, "mean", from, to, "sum");
    return sum / count;
}

double LayerStdDev(const TVector& curve, int from, int to, double mean) {
    RequireRange("standard deviation", from, to, curve);
    double sumSquares = 0, sum = 0;
    int count = 0;
    for (int i = from; i <= to; ++i) {
        if (curve[i] == kNullValue) continue;
        // Deviations are taken from the given mean. If that is not the exact mean, their sum is
        // not zero, and subtracting sum * sum / count below removes the error. For 1 and 3 with
        // mean 1, the deviations are 0 and 2, the squares sum to 4 and the deviations to 2, so (4
        // - 4/2) / 1 = 2 and the result is sqrt 2, the same as with the exact mean 2.
        const double d = curve[i] - mean;
        sumSquares += d * d;
        sum += d;
        ++count;
    }
    if (count == 0) throw Error(RangeText("standard deviation", from, to) + ": every sample is missing");
    // The divisor count - 1 needs at least two samples.
    if (count == 1)
        throw Error(RangeText("standard deviation", from, to) +
                    ": only one sample is present, at least two are needed");
    RequireFinite(sum, "standard deviation", from, to, "sum of the deviations");
    RequireFinite(sumSquares, "standard deviation", from, to, "sum of the squared deviations");
    // The corrected two-pass form cannot be negative except by rounding.
    const double variance = std::max(0.0, (sumSquares - sum * sum / count) / (count - 1));
    return std::sqrt(variance);
}

double LayerCorrelation(int from, int to, const TVector& x, const TVector& y, double missing) {
    RequireRange("correlation", from, to, x);
    RequireRange("correlation", from, to, y);
    double sumX = 0, sumY = 0;
    int excluded = 0;
    for (int i = from; i <= to; ++i) {
        // A sample counts only when both curves hold a value there, and both curves must reach
        // index to.
        if (x[i] == missing || y[i] == missing) {
            ++excluded;
            continue;
        }
        sumX += x[i];
        sumY += y[i];
    }
    const int count = (to - from + 1) - excluded;
    if (count == 0) throw Error(RangeText("correlation", from, to) + ": no sample has both values present");
    RequireFinite(sumX, "correlation", from, to, "sum of the first curve");
    RequireFinite(sumY, "correlation", from, to, "sum of the second curve");
    // A second pass over the same samples sums the squares and products of the deviations from
    // these means.
    const double meanX = sumX / count, meanY = sumY / count;
    double sxx = 0, syy = 0, sxy = 0;
    for (int i = from; i <= to; ++i) {
        if (x[i] == missing || y[i] == missing) continue;
        const double dx = x[i] - meanX, dy = y[i] - meanY;
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
    }
    RequireFinite(sxx, "correlation", from, to, "sum of the squared deviations of the first curve");
    RequireFinite(syy, "correlation", from, to, "sum of the squared deviations of the second curve");
    RequireFinite(sxy, "correlation", from, to, "sum of the products of the deviations");
    if (sxx == 0 || syy == 0) {
        const char* which = sxx == 0 && syy == 0 ? "both curves are"
                            : sxx == 0           ? "the first curve is"
                                                 : "the second curve is";
        throw Error(RangeText("correlation", from, to) + ": " + which + " constant there");
    }
    return CheckedDivide(sxy, std::sqrt(syy * sxx), "a correlation");
}

int SampleIndexForDepth(const TVector& depth, double z) {
    return SampleAtOrAbove(depth, z);
}

} // namespace brimel
