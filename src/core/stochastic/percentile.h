#pragma once
// Percentiles of a set of interfaces: for a level P, the value below which
// P % of the values lie, interpolated linearly between the two closest ranks
// (rank h = (n - 1) P / 100, the usual "linear" definition).
#include <array>
#include <vector>

#include "core/rock/reflectivity.h"
#include "core/stochastic/percentile_curve.h"

namespace brimel {

// The values at the given levels (each 0 <= P <= 100), in the order asked.
// `values` may be reordered, never sorted. Throws Error when it is empty or a
// level is outside 0 .. 100.
std::vector<double> Percentiles(std::vector<double>& values, const std::vector<double>& levels);
double Percentile(std::vector<double> values, double level);

// What the percentiles are taken over: each interface's Rpp angle by angle,
// how many of its leading angles it has (fewer than 46 past a critical
// angle), and its intercept and gradient.
struct InterfaceSamples {
    // columns[a][i]: interface i's Rpp at angle a; 0 from angles[i] on.
    std::array<std::vector<double>, kAngleCount> columns;
    std::vector<int> angles;
    std::vector<std::array<double, 2>> interceptGradient;

    int count() const { return static_cast<int>(angles.size()); }
    double rpp(int i, int angle) const { return columns[angle][i]; }
    void reserve(int interfaces);
    void add(const double* curve, int angleCount, double intercept, double gradient);
};

// Computes each interface's Rpp up to its first failing angle (all of them
// together, see rpp_batch.h) and its intercept and gradient. Throws Error (naming the interface by its position)
// when the intercept and gradient cannot be computed.
InterfaceSamples SampleInterfaces(const std::vector<ElasticPair>& interfaces);

// One curve per level: at each angle the percentile of the interfaces that
// reach it (none with fewer than 2), and the percentiles of the intercepts
// and of the gradients. Throws Error unless there are at least 2 interfaces
// and every level is strictly between 0 and 100.
std::vector<PercentileCurve> PercentileCurves(const InterfaceSamples& samples, const std::vector<double>& levels);
// The same over whole curves kept elsewhere (a simulation's realizations),
// curve i with intercept/gradient pair i, without copying them.
std::vector<PercentileCurve> PercentileCurves(const std::vector<RppCurve>& rpp,
                                              const std::vector<std::array<double, 2>>& interceptGradient,
                                              const std::vector<double>& levels);

// Throws Error with a readable message unless 0 < level < 100.
void CheckPercentileLevel(double level);

} // namespace brimel
