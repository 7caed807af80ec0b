#include "core/base/axis_fit.h"

#include <algorithm>
#include <cmath>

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
    if (values.empty()) return std::nullopt;
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    double lower = *lowest, upper = *highest;
    const double span = upper - lower;
    const double margin = span > 0 ? kFitMargin * span : lower != 0 ? kFitMargin * std::fabs(lower) : kZeroFitMargin;
    lower -= margin;
    upper += margin;
    const int power = static_cast<int>(std::floor(std::log10(upper - lower))) - 1;
    const double step = std::pow(10.0, power);
    return AxisRange{stepsOf(std::floor(lower / step + kStepTolerance), power),
                     stepsOf(std::ceil(upper / step - kStepTolerance), power)};
}

} // namespace brimel
