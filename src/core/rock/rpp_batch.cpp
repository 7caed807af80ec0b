#include "core/rock/rpp_batch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/base/error.h"
#include "core/rock/internal/angle_table.h"

namespace brimel {

void ElasticColumns::reserve(std::size_t count) {
    for (std::vector<double>* column : {&VpUpper, &VsUpper, &DenUpper, &VpLower, &VsLower, &DenLower})
        column->reserve(count);
}

void ElasticColumns::push_back(const ElasticPair& layers) {
    VpUpper.push_back(layers.VpUpper);
    VsUpper.push_back(layers.VsUpper);
    DenUpper.push_back(layers.DenUpper);
    VpLower.push_back(layers.VpLower);
    VsLower.push_back(layers.VsLower);
    DenLower.push_back(layers.DenLower);
}

ElasticPair ElasticColumns::at(std::size_t i) const {
    return {VpUpper[i], VsUpper[i], DenUpper[i], VpLower[i], VsLower[i], DenLower[i]};
}

ElasticColumns ColumnsOf(const std::vector<ElasticPair>& layers) {
    ElasticColumns columns;
    columns.reserve(layers.size());
    for (const ElasticPair& m : layers) columns.push_back(m);
    return columns;
}

namespace {

// The columns of one call, read without aliasing so that the loops below can
// take several realizations per instruction.
struct Inputs {
    const double* __restrict a1;
    const double* __restrict b1;
    const double* __restrict r1;
    const double* __restrict a2;
    const double* __restrict b2;
    const double* __restrict r2;
};

Inputs InputsOf(const ElasticColumns& m) {
    return {m.VpUpper.data(), m.VsUpper.data(), m.DenUpper.data(),
            m.VpLower.data(), m.VsLower.data(), m.DenLower.data()};
}

Inputs Advanced(Inputs in, std::size_t first) {
    return {in.a1 + first, in.b1 + first, in.r1 + first, in.a2 + first, in.b2 + first, in.r2 + first};
}

// Where the results of a run of angles go: the value of angle number j of
// realization i at columns[j][i], and in reached[i] the number of the first
// angle of the run at which the realization fails (the run's length when it
// never does).
struct Outputs {
    double* const* columns;
    int* reached;
};

// Realizations taken together across all angles: their columns and what is
// kept of them stay in the first-level cache while the angles go by.
constexpr std::size_t kBlock = 256;

// The parts of ZoeppritzRpp that do not depend on the angle, computed once per
// realization instead of once per angle, with the same operations in the same
// order (so with the same bits): the squared velocity ratios under the square
// roots and the products of the velocities and densities.
struct Invariants {
    double kI2[kBlock], kJ1[kBlock], kJ2[kBlock];
    double twoB1Squared[kBlock], twoB2Squared[kBlock];     // 2 b1², 2 b2²
    double twoR1B1Squared[kBlock], twoR2B2Squared[kBlock]; // 2 r1 b1², 2 r2 b2²
    double d[kBlock];
};

[[gnu::always_inline]] inline void InvariantLoop(Inputs in, std::size_t n, Invariants& v) {
    for (std::size_t i = 0; i < n; ++i) {
        const double a1 = in.a1[i], b1 = in.b1[i], r1 = in.r1[i];
        const double a2 = in.a2[i], b2 = in.b2[i], r2 = in.r2[i];
        const double a1Squared = a1 * a1;
        v.kI2[i] = a2 * a2 / a1Squared;
        v.kJ1[i] = b1 * b1 / a1Squared;
        v.kJ2[i] = b2 * b2 / a1Squared;
        const double b1Squared = b1 * b1, b2Squared = b2 * b2;
        v.twoB1Squared[i] = 2 * b1Squared;
        v.twoB2Squared[i] = 2 * b2Squared;
        v.twoR1B1Squared[i] = 2 * r1 * b1Squared;
        v.twoR2B2Squared[i] = 2 * r2 * b2Squared;
        v.d[i] = 2 * (r2 * b2Squared - r1 * b1Squared);
    }
}

// The arithmetic of ZoeppritzRpp, operation for operation and in the same
// order (the file is built without contraction into fused multiply-adds), so
// the results are the same bits. Its checks become one flag per realization,
// without branches: a failed lane may compute NaN or infinity, which the flag
// then covers.
[[gnu::always_inline]] inline void RppLoop(double s, double cosI1, Inputs in, const Invariants& v, std::size_t n,
                                           double* __restrict out, std::uint8_t* __restrict failed) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    const double sSquared = s * s;
    for (std::size_t i = 0; i < n; ++i) {
        const double a1 = in.a1[i], b1 = in.b1[i], r1 = in.r1[i];
        const double a2 = in.a2[i], b2 = in.b2[i], r2 = in.r2[i];
        const bool zeroVelocity = (a1 == 0) | (b1 == 0) | (a2 == 0) | (b2 == 0);

        const double p = s / a1;
        const double radicandI2 = 1 - v.kI2[i] * sSquared;
        const double radicandJ1 = 1 - v.kJ1[i] * sSquared;
        const double radicandJ2 = 1 - v.kJ2[i] * sSquared;
        const bool pastCritical = (radicandI2 < 0) | (radicandJ1 < 0) | (radicandJ2 < 0);
        const double cosI2 = std::sqrt(radicandI2);
        const double cosJ1 = std::sqrt(radicandJ1);
        const double cosJ2 = std::sqrt(radicandJ2);

        const double p2 = p * p;
        const double upperTerm = 1 - v.twoB1Squared[i] * p2, lowerTerm = 1 - v.twoB2Squared[i] * p2;
        const double a = r2 * lowerTerm - r1 * upperTerm;
        const double b = r2 * lowerTerm + v.twoR1B1Squared[i] * p2;
        const double c = r1 * upperTerm + v.twoR2B2Squared[i] * p2;
        const double d = v.d[i];

        const double E = b * cosI1 / a1 + c * cosI2 / a2;
        const double F = b * cosJ1 / b1 + c * cosJ2 / b2;
        const double G = a - d * (cosI1 / a1) * (cosJ2 / b2);
        const double H = a - d * (cosI2 / a2) * (cosJ1 / b1);
        const double D = E * F + G * H * p2;

        const double rpp = ((b * cosI1 / a1 - c * cosI2 / a2) * F - (a + d * (cosI1 / a1) * (cosJ2 / b2)) * H * p2) / D;
        const bool notFinite = !(std::fabs(rpp) <= kLargest);
        out[i] = rpp;
        failed[i] = zeroVelocity | pastCritical | (D == 0) | notFinite;
    }
}

// Angles come in rising order, so the smallest failing one is the first.
[[gnu::always_inline]] inline void NoteFailures(int angle, const std::uint8_t* __restrict failed, std::size_t n,
                                                int* __restrict reached) {
    for (std::size_t i = 0; i < n; ++i) reached[i] = std::min(reached[i], failed[i] ? angle : reached[i]);
}

// The sines and cosines of the angles of one call.
struct AngleRun {
    int count;
    const double* sine;
    const double* cosine;
};

[[gnu::always_inline]] inline void RppBlocks(const AngleRun& run, Inputs in, std::size_t n, Outputs out) {
    Invariants invariants;
    std::uint8_t failed[kBlock];
    for (std::size_t first = 0; first < n; first += kBlock) {
        const std::size_t size = std::min(kBlock, n - first);
        const Inputs block = Advanced(in, first);
        InvariantLoop(block, size, invariants);
        int* reached = out.reached + first;
        std::fill(reached, reached + size, run.count);
        for (int j = 0; j < run.count; ++j) {
            RppLoop(run.sine[j], run.cosine[j], block, invariants, size, out.columns[j] + first, failed);
            NoteFailures(j, failed, size, reached);
        }
    }
}

// Two realizations per instruction: SSE2, which every x86-64 processor has.
void RppPortable(const AngleRun& run, Inputs in, std::size_t n, Outputs out) {
    RppBlocks(run, in, n, out);
}

#if defined(__x86_64__)
// Four realizations per instruction, on processors that have AVX2.
[[gnu::target("avx2")]] void RppAvx2(const AngleRun& run, Inputs in, std::size_t n, Outputs out) {
    RppBlocks(run, in, n, out);
}
#else
void RppAvx2(const AngleRun& run, Inputs in, std::size_t n, Outputs out) {
    RppPortable(run, in, n, out);
}
#endif

void RppOfAngles(const std::vector<int>& angles, const ElasticColumns& layers, Outputs out,
                 RppInstructions instructions) {
    std::vector<double> sine(angles.size()), cosine(angles.size());
    for (std::size_t j = 0; j < angles.size(); ++j) SineCosine(angles[j], sine[j], cosine[j]);
    const AngleRun run{static_cast<int>(angles.size()), sine.data(), cosine.data()};
    if (instructions == RppInstructions::Best && RppBatchHasAvx2())
        RppAvx2(run, InputsOf(layers), layers.size(), out);
    else
        RppPortable(run, InputsOf(layers), layers.size(), out);
}

} // namespace

bool RppBatchHasAvx2() {
#if defined(__x86_64__)
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
#else
    return false;
#endif
}

// NOLINTNEXTLINE(readability-non-const-parameter): written through the row pointer handed on
void ZoeppritzRppBatch(int angle, const ElasticColumns& layers, double* rpp, std::uint8_t* failed,
                       RppInstructions instructions) {
    std::vector<int> reached(layers.size());
    RppOfAngles({angle}, layers, {&rpp, reached.data()}, instructions);
    for (std::size_t i = 0; i < layers.size(); ++i) failed[i] = reached[i] == 0;
}

RppCurve RppGrid::curve(std::size_t i) const {
    RppCurve result{};
    for (int angle = 0; angle < reached[i]; ++angle) result[angle] = at(i, angle);
    return result;
}

RppGrid ZoeppritzRppGrid(const ElasticColumns& layers, RppInstructions instructions) {
    RppGrid grid;
    grid.count = layers.size();
    // Every value is written below: the grid is not cleared first.
    grid.values.reset(new double[grid.count * kAngleCount]);
    grid.reached.resize(grid.count);
    std::array<double*, kAngleCount> columns;
    std::vector<int> angles(kAngleCount);
    for (int angle = 0; angle < kAngleCount; ++angle) {
        columns[angle] = grid.values.get() + static_cast<std::size_t>(angle) * grid.count;
        angles[angle] = angle;
    }
    RppOfAngles(angles, layers, {columns.data(), grid.reached.data()}, instructions);
    return grid;
}

std::vector<RppCurve> ComputeRppCurves(const ElasticColumns& layers) {
    const RppGrid grid = ZoeppritzRppGrid(layers);
    std::vector<RppCurve> curves;
    curves.reserve(grid.count);
    for (std::size_t i = 0; i < grid.count; ++i) {
        if (!grid.complete(i)) throw Error(RppFailure(grid.reached[i], layers.at(i)));
        curves.push_back(grid.curve(i));
    }
    return curves;
}

std::string RppFailure(int angle, const ElasticPair& layers) {
    try {
        ZoeppritzRpp(angle, layers);
    } catch (const Error& failure) {
        return failure.what();
    }
    throw Error("Rpp at " + std::to_string(angle) + " degrees: no failure to report");
}

} // namespace brimel
