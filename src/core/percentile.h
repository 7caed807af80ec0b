#pragma once
// Percentiles of a set of interfaces: for a level P, the value below which
// P % of the values lie, interpolated linearly between the two closest ranks
// (rank h = (n - 1) P / 100, the usual "linear" definition).
#include <array>
#include <optional>
#include <vector>

#include "reflectivity.h"

namespace brimel {

// The values at the given levels (each 0 <= P <= 100), in the order asked.
// `values` is reordered, not sorted. Throws Error when it is empty or a level
// is outside 0 .. 100.
std::vector<double> Percentiles(std::vector<double>& values, const std::vector<double>& levels);
double Percentile(std::vector<double> values, double level);

// What the percentiles are taken over: at each angle the Rpp of every
// interface that reaches it, and each interface's intercept and gradient.
struct InterfaceSamples {
    std::array<std::vector<double>, kAngleCount> rppByAngle;
    std::vector<double> intercept, gradient;
    int count = 0;

    void reserve(int interfaces);
    // An Rpp curve that stops before 45 degrees (past a critical angle)
    // contributes only the angles it has.
    void add(const double* rpp, int angles, double intercept, double gradient);
    void add(const RppCurve& rpp, double intercept, double gradient) { add(rpp.data(), kAngleCount, intercept, gradient); }
};

// Computes each interface's Rpp up to its first failing angle and its
// intercept and gradient. Throws Error (naming the interface by its position)
// when the intercept and gradient cannot be computed.
InterfaceSamples SampleInterfaces(const std::vector<ElasticPair>& interfaces);

struct PercentileCurve {
    double level = 0;
    std::array<std::optional<double>, kAngleCount> rpp; // none where fewer than 2 values
    double intercept = 0, gradient = 0;                 // each taken on its own
};

// One curve per level over the samples (reordered, not sorted). Throws
// Error unless there are at least 2 interfaces and every level is
// strictly between 0 and 100.
std::vector<PercentileCurve> PercentileCurves(InterfaceSamples& samples, const std::vector<double>& levels);

// Throws Error with a readable message unless 0 < level < 100.
void CheckPercentileLevel(double level);

} // namespace brimel
