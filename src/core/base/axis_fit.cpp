#include "core/base/axis_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brimel {

namespace {

constexpr double kFitMargin = 0.1;
constexpr double kZeroFitMargin = 0.01;
constexpr double kStepTolerance = 1e-9; // a value on a step stays on it

// n * 10^power without the error of multiplying by an inexact 10^power.
double stepsOf(double n, int power) {
    return power < 0 ? n / std::pow(10.0, -power) : n * std::pow(10.0, power);
}

} // namespace

std::optional<AxisRange> ReadableFit(const std::vector<double>& values) {
    double lower = std::numeric_limits<double>::infinity(), upper = -lower;
    for (double value : values)
        if (std::isfinite(value)) {
            lower = std::min(lower, value);
            upper = std::max(upper, value);
        }
    if (lower > upper) return std::nullopt; // no finite value
    const double span = upper - lower;
    const double margin = span > 0 ? kFitMargin * span : lower != 0 ? kFitMargin * std::fabs(lower) : kZeroFitMargin;
    // Near the largest doubles the widened range would overflow: show the values as they are.
    if (!std::isfinite(span) || !std::isfinite(lower - margin) || !std::isfinite(upper + margin))
        return AxisRange{lower, upper};
    lower -= margin;
    upper += margin;
    const int power = static_cast<int>(std::floor(std::log10(upper - lower))) - 1;
    const double step = std::pow(10.0, power);
    return AxisRange{stepsOf(std::floor(lower / step + kStepTolerance), power),
                     stepsOf(std::ceil(upper / step - kStepTolerance), power)};
}

AxisRange RoundedOutward(AxisRange range) {
    const double span = range.upper - range.lower;
    if (!std::isfinite(span) || !(span > 0)) return range;
    const int power = static_cast<int>(std::floor(std::log10(span))) - 2;
    const double step = std::pow(10.0, power);
    return AxisRange{stepsOf(std::floor(range.lower / step + kStepTolerance), power),
                     stepsOf(std::ceil(range.upper / step - kStepTolerance), power)};
}

} // namespace brimel
